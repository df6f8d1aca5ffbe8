"""J and I at tiny |z| (0 < |z| up to 3e-153, down to subnormal arguments), orders of either sign
near 0, 1/2, 1, 3/2, 2 and 5/2, plain and scaled (tests/drivers/tiny_argument_module_test.cpp).

Below 1000 x the smallest normal double the values of small order are of size |z|^nu and
representable (subnormal ones included); negative orders there cannot be reflected through Y and
K, whose drivers refuse such |z|.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/tiny_argument.py tests/data/tiny_argument.csv
"""
import math

RADII = [4.9406564584124654e-324, 1e-320, 1e-310, 4.4e-308, 1e-306, 1e-305, 2e-305, 3e-305,
         1e-300, 1e-200, 3e-153]
ORDERS = [1e-300, 1e-5, 0.25, 0.5, 0.99, 1.0, 1.0000001, 1.5, 2.0, 2.5]
ANGLES = [0, 60, 90, 135, 180, "180-", -45, -120]


def point(r, angle):
    if angle == "180-":
        return (-r, -r * 2.0 ** -40)
    if angle in (0, 90, 180):
        return {0: (r, 0.0), 90: (0.0, r), 180: (-r, 0.0)}[angle]
    t = math.radians(angle)
    return (r * math.cos(t), r * math.sin(t))


CASES = []
for r in RADII:
    for angle in ANGLES:
        x, y = point(r, angle)
        if x == 0.0 and y == 0.0:
            continue
        for nu in ORDERS:
            for sign in (1, -1):
                for func in ("J", "I"):
                    CASES.append((func, sign * nu, x, y, 0))
        for nu in (0.5, -0.5, -1e-5):
            for func in ("J", "I"):
                CASES.append((func, nu, x, y, 1))

# The rows of the report: J(0.5, 1e-306), J(1e-300, 1e-305), J(1, 1e-305), J(1e-5, (1+i)e-305),
# J(-1e-5, 1e-306), J(-0.5, 1e-306), and I alike.
for func in ("J", "I"):
    for nu, x, y in ((0.5, 1e-306, 0.0), (1e-300, 1e-305, 0.0), (1.0, 1e-305, 0.0),
                     (1e-5, 1e-305, 1e-305), (-1e-5, 1e-306, 0.0), (-0.5, 1e-306, 0.0)):
        CASES.append((func, nu, x, y, 0))
