"""J, Y, I, K, H1, H2 at negative orders within 1e-12 ... 1e-3 of integers and of half-odd
integers (tests/drivers/reflection_orders_test.cpp). The reflections multiply by cos(mu pi) and
sin(mu pi), one of which is small there; the error is measured against the value's own size.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/reflection_orders.py tests/data/reflection_orders.csv --dps 60
"""
BASES = [0.0, 1.0, 3.0, 26.0]
OFFSETS = [1e-12, 1e-9, 1e-6, 1e-3]
POINTS = [(0.4731582414959154, 0.0), (3.25, 0.0), (20.5, 2.0), (-1.5, 0.75), (0.0, 0.03125),
          (2.0, -7.0)]

CASES = []
for k in BASES:
    for half in (0.0, 0.5):
        for d in OFFSETS:
            for sign in (1.0, -1.0):
                nu = -(k + half) + sign * d
                if nu >= 0.0:
                    continue
                for x, y in POINTS:
                    for func in ("J", "Y", "I", "K", "H1", "H2"):
                        CASES.append((func, nu, x, y, 0))
# The report's point.
CASES.append(("Y", -26.499999999999002, 0.4731582414959154, 0.0, 0))
