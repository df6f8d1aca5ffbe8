# Airy functions Ai, Ai', Bi, Bi' where the drivers take the large-|zeta| expansions
# (|z|^3 >= 900, |z| >= 9.655) and across its edge, at every phase.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/airy_asymptotic.py tests/data/airy_asymptotic.csv
#
# - radii on both sides of the region's edge (9.6 ... 9.7, and the edge itself 900^(1/3) with
#   its neighbours), then out to 1e6 (beyond |z| = 1024 the flag is 3), plain and scaled;
# - at each radius 32 directions (multiples of pi/16 moved by an offset that changes with the
#   radius) and the lines where the expansions change form or size: the Stokes lines
#   arg z = 0 (Bi), +-2pi/3 (Ai, and Bi's 2B -> B), the anti-Stokes lines +-pi/3 and the
#   negative real axis, each exactly and 1e-9 and 1e-3 radians to either side, and the axis
#   from above (Im z = +0, -0) and from below;
# - 250 points scattered at random (fixed seed), log-uniform in |z| over [9, 2e4].
# Plain values beyond the double range are in the table too (their flag 2 is checked).
import math
import random

FUNCS = ("Ai", "Aip", "Bi", "Bip")
CASES = []
EDGE = 900.0 ** (1.0 / 3.0)


def add(z, scaled):
    for func in FUNCS:
        CASES.append((func, 0, float(z.real), float(z.imag), scaled))


def polar(r, theta):
    return complex(r * math.cos(theta), r * math.sin(theta))


radii = [9.6, 9.65, EDGE * (1 - 2.0 ** -40), EDGE, EDGE * (1 + 2.0 ** -40), 9.66, 9.7, 11.0,
         13.5, 17.0, 23.0, 30.0, 47.0, 80.0, 150.0, 400.0, 1100.0, 2.5e4, 1e6]
lines = (0.0, math.pi / 3, -math.pi / 3, 2 * math.pi / 3, -2 * math.pi / 3)
for i, r in enumerate(radii):
    r = float(repr(r))
    points = [polar(r, k * math.pi / 16 + 0.07 * math.sin(2.3 * i + k)) for k in range(-15, 17)]
    for line in lines:
        for off in (0.0, 1e-9, -1e-9, 1e-3, -1e-3):
            points.append(polar(r, line + off))
    for off in (1e-9, 1e-3):
        points.append(polar(r, math.pi - off))
        points.append(polar(r, -math.pi + off))
    points += [complex(-r, 0.0), complex(-r, -0.0), complex(-r, -r * 2.0 ** -30)]
    for scaled in (0, 1):
        for z in points:
            add(z, scaled)

rng = random.Random(20261224)
for _ in range(250):
    r = 10.0 ** rng.uniform(math.log10(9.0), math.log10(2e4))
    z = polar(r, rng.uniform(-math.pi, math.pi))
    add(z, rng.randrange(2))
