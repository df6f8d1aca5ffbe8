"""Y, H1, H2 (and J, I, K beside them) at huge |z| near the real axis and on the imaginary axis,
orders 0 to 1000, plain and scaled (tests/uniform/huge_argument_test.cpp). Beyond |z| ~ 1.3e154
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
