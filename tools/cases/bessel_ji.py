# J and I of orders >= 0 over the whole plane, plain and scaled: |z| from 1e-3 to 2e3 at many
# angles (both sides of the negative real axis: Im z = +0 and a small negative imaginary part),
# orders 0, fractional, integer, 30, around large_order_bound (85.92), 200 and 1000, and the
# consecutive orders of a few sequences (the module's table case NU = nu:nu+k).
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/bessel_ji.py tests/data/bessel_ji.csv
import math
import random

RADII = [1e-3, 0.01, 0.1, 0.5, 1.0, 1.9375, 2.0, 2.5, 4.0, 7.0, 10.0, 15.0, 20.0, 21.75,
         21.8125, 25.0, 35.0, 50.0, 70.0, 85.0, 90.0, 120.0, 200.0, 400.0, 700.0, 1000.0,
         2000.0]
# Degrees; 180 is the upper side (Im z = +0), "180-" the lower side (small negative Im z).
ANGLES = [0, 15, 28, 30, 32, 45, 58, 60, 62, 75, 89, 90, 91, 105, 120, 135, 150, 165, 179,
          180, "180-", -15, -30, -45, -60, -90, -120, -135, -165, -179]
SMALL_ORDERS = [0, 0.25, 1 / 3, 0.5, 1, 1.75, 2, 3, 7.5, 12, 30, 50]
LARGE_ORDERS = [85, 85.5, 86, 87, 90, 150, 200, 500, 1000]


def point(r, angle):
    if angle == "180-":
        return (-r, -r * 2.0 ** -40)
    if angle in (0, 90, 180, -90):
        c = {0: (r, 0.0), 90: (0.0, r), 180: (-r, 0.0), -90: (0.0, -r)}[angle]
        return c
    t = math.radians(angle)
    return (r * math.cos(t), r * math.sin(t))


def slow(nu, r):
    # mpmath needs tens of seconds per value for orders near 1000 with |z| of the same size.
    return nu >= 500 and 0.3 * nu < r < 3.0 * nu


rng = random.Random(20261222)
CASES = []
for func in ("J", "I"):
    for scaled in (0, 1):
        for r in RADII:
            for angle in ANGLES:
                zre, zim = point(r, angle)
                for nu in rng.sample(SMALL_ORDERS, 4):
                    CASES.append((func, nu, zre, zim, scaled))
                nu = rng.choice(LARGE_ORDERS)
                if slow(nu, r) and rng.random() < 0.85:
                    nu = rng.choice(LARGE_ORDERS[:6])
                CASES.append((func, nu, zre, zim, scaled))

# Sequences: consecutive orders at one argument (the gateway's table case).
SEQUENCES = [(0, 5), (0.5, 4), (28.5, 4), (83, 6), (84.25, 4), (86.5, 3), (198, 5)]
SEQUENCE_POINTS = [(1.5, 0.0), (-3.0, 0.0), (-3.0, -3.0 * 2.0 ** -40), (6.0, 8.0),
                   (-30.0, 40.0), (25.0, -0.5), (0.0, 90.0), (120.0, 120.0), (-150.0, -40.0),
                   (200.0, 0.0)]
for func in ("J", "I"):
    for scaled in (0, 1):
        for (nu0, k) in SEQUENCES:
            for (zre, zim) in rng.sample(SEQUENCE_POINTS, 4):
                for j in range(k):
                    CASES.append((func, nu0 + j, zre, zim, scaled))

# Plain values near the ends of the double range (overflow and underflow), with their scaled
# counterparts.
for scaled in (0, 1):
    for x in (690.0, 700.0, 705.0, 710.0, 713.0, 714.0, 716.0, 720.0, 800.0):
        CASES.append(("I", 0, x, 0.0, scaled))
        CASES.append(("I", 0, -x, 0.0, scaled))
        CASES.append(("I", 1.5, x * 0.6, x * 0.8, scaled))
        CASES.append(("J", 0, 0.0, x, scaled))
        CASES.append(("J", 2.5, x * 0.6, -x * 0.8, scaled))
        CASES.append(("I", 100, x, 0.0, scaled))
    for nu in (120, 150, 160, 170, 180, 200, 300):
        CASES.append(("J", nu, 1.0, 0.0, scaled))
        CASES.append(("I", nu, 0.5, 0.5, scaled))
    for nu in (40, 45, 48, 50, 55, 60):
        CASES.append(("J", nu, 1e-3 * 4.0, 1e-3 * 3.0, scaled))
