# Points for the Linux/Windows parity check (tests/win32/win32_check.py): every function, plain
# and scaled, over the whole plane (both half-planes, both real semi-axes, the imaginary axis,
# small and large |z|) and for small, fractional, negative and large orders. The check compares
# the two builds with each other; the reference values supply the envelopes of the measure.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/win32_parity.py tests/data/win32_parity.csv
import math

MODULI = (0.002, 0.4, 1.3, 3.9, 11.0, 38.0, 150.0, 900.0)
ANGLES = tuple(k / 12.0 for k in range(-12, 13))  # in units of pi: -1 .. 1 by 1/12
ORDERS = (0.0, 0.3, 1.0, 2.5, 7.0, -0.5, -1.0, -3.75, 12.0, 60.0, 250.0)


def point(r, a):
    if a == 1.0 or a == -1.0:
        return (-r, 0.0 if a == 1.0 else -1.0 / 1024)  # the negative axis, upper and lower side
    if a == 0.0:
        return (r, 0.0)
    if a == 0.5 or a == -0.5:
        return (0.0, math.copysign(r, a))
    return (r * math.cos(math.pi * a), r * math.sin(math.pi * a))


CASES = []
# The Bessel and Hankel functions: a deterministic walk through (order, modulus, angle).
for f, func in enumerate(("J", "Y", "I", "K", "H1", "H2")):
    for scaled in (0, 1):
        for k in range(72):
            nu = ORDERS[(k + 3 * f) % len(ORDERS)]
            r = MODULI[(k * 5 + f + scaled) % len(MODULI)]
            a = ANGLES[(k * 7 + 2 * f + 3 * scaled) % len(ANGLES)]
            zre, zim = point(r, a)
            CASES.append((func, nu, zre, zim, scaled))
        CASES.append((func, 0.5, 0.0, 0.0, scaled))       # z = 0
        CASES.append((func, 2.0, 0.0, 0.0, scaled))
# The Airy functions and their derivatives.
AIRY_MODULI = (0.01, 0.8, 2.5, 6.0, 17.0, 60.0, 200.0)
for func in ("Ai", "Aip", "Bi", "Bip"):
    for scaled in (0, 1):
        for i, r in enumerate(AIRY_MODULI):
            for a in ANGLES[(i + scaled) % 2::2]:
                zre, zim = point(r, a)
                CASES.append((func, 0, zre, zim, scaled))
        CASES.append((func, 0, 0.0, 0.0, scaled))
# Beyond the partial-loss bound (flag 3): large |z| in several directions, where the values
# rest on the elementary functions at large arguments (sin and cos of the C runtime).
for func in ("J", "Y", "I", "K", "H1", "H2"):
    for scaled in (0, 1):
        for i, r in enumerate((4.0e4, 3.0e5, 2.0e6, 1.5e7, 1.0e8, 5.0e8)):
            nu = (0.0, 0.5, 1.0, 2.25, 7.0, -1.5)[i]
            for a in (0.0, 1.0 / 12, 5.0 / 12, 1.0)[(i + scaled) % 2::2]:
                zre, zim = point(r, a)
                CASES.append((func, nu, zre, zim, scaled))
for func in ("Ai", "Aip", "Bi", "Bip"):
    for scaled in (0, 1):
        for r in (2.0e3, 3.0e4, 4.0e5):
            for a in (-1.0, -5.0 / 12, 1.0 / 3, 1.0):
                zre, zim = point(r, a)
                CASES.append((func, 0, zre, zim, scaled))
