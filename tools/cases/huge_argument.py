"""Y, H1, H2 (and J, I, K beside them) at huge |z| near the real axis and on the imaginary axis,
orders 0 to 1000, plain and scaled (tests/drivers/huge_argument_test.cpp). Beyond |z| ~ 1.3e154
the squares of z inside the order-dependent expansions leave the double range; the values there
are tiny (|z|^(-1/2)) or, off the axis, exponentially small or large.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/huge_argument.py tests/data/huge_argument.csv
"""
ORDERS = [0.0, 2.0, 2.5, 3.0, 10.5, 50.0, 85.5, 86.0, 200.0, 1000.0]
REAL = [2e154, 1e155, 1e200, 1e300, 1e307]

CASES = []
for x in REAL:
    for nu in ORDERS:
        for scaled in (0, 1):
            for sign in (1.0, -1.0):
                for func in ("Y", "H1", "H2", "J"):
                    CASES.append((func, nu, sign * x, 0.0, scaled))
            for func in ("I", "K"):
                CASES.append((func, nu, 0.0, x, scaled))
                CASES.append((func, nu, 0.0, -x, scaled))
# Off the axis: exponentially small H1 (upper half-plane) and large Y, H2; scaled forms finite.
for nu in (2.5, 3.0, 100.0):
    for scaled in (0, 1):
        for func in ("Y", "H1", "H2"):
            CASES.append((func, nu, 1e200, 1e10, scaled))
            CASES.append((func, nu, -1e200, 1e10, scaled))
# Beyond half the largest double, where 2z overflows (e^(-2z) in the large-|z| expansion of I):
# orders up to the large-order bound.
for x in (1e308, 1.7e308):
    for nu in (0.0, 2.5, 50.0):
        for sign in (1.0, -1.0):
            for func in ("J", "Y", "H1", "H2"):
                CASES.append((func, nu, sign * x, 0.0, 0))
            for func in ("I", "K"):
                CASES.append((func, nu, 0.0, sign * x, 0))
# Scaled values off the axis at |z| from 1e20 to 1e300, also in the Airy-form sector
# (|Im z| > 1.7321·|Re z|) and at negative and half-odd orders (through Y, K and the reflections):
# all of size |z|^(-1/2). The pre-test once formed root_term - z there with the rounding of z
# itself (~1e80 at |z| = 1e96) and took +inf with flag 2, or 0, from its last bits.
OFF_AXIS = [(2.06e96, 1.3e96), (-2.974639529840216e55, -2.4603439648945166e56),
            (1.3e20, -7.7e20), (1e95, 5e95), (-5.294482715564809e103, -7.206418081076518e102),
            (4.35000115821985e154, 1.1618769999172324e155), (3.120966024325579e291, 2.187131492307669e289)]
for (x, y) in OFF_AXIS:
    for nu in (-22.5, -14.0, -5.5, 2.5, 9.0, 22.5):
        for func in ("J", "Y", "I", "K", "H1", "H2"):
            CASES.append((func, nu, x, y, 1))
