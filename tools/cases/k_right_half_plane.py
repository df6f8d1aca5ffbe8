# K(nu, z) in the closed right half-plane, plain and scaled (K e^z), for tests/kfunc: ladders of
# consecutive orders nu0, nu0 + 1, ... at points on both sides of |z| = 2 (series against
# backward recurrence), on both sides of |z| ~ 28.7 (the two step-count estimates of the
# backward recurrence), on the imaginary axis, tiny and large |z|. The fractional orders cover
# mu = 0, -1/2 (closed form), |mu| <= 2^-52, |mu| = 0.1 and just above, |mu| near 1/2.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/k_right_half_plane.py tests/data/k_right_half_plane.csv
import math

POINTS = [
    # |z| <= 2: the series
    (0.5, 0.0), (1.0, 1.0), (2.0, 0.0), (1.25, -1.5), (0.0, 1.5), (0.0, 2.0), (0.0, -0.75),
    (0.125, 1.875), (1.2, 1.6), (0.001, 0.002), (1e-10, -3e-10),
    # just beyond |z| = 2: backward recurrence with the formula estimate
    (2.0, 0.0625), (2.5, 1.0), (3.0, 0.0), (0.0, 2.25), (5.0, -3.0), (0.0, 10.0),
    (10.0, 10.0), (20.0, -8.0),
    # around the step-count switch at |z| ~ 28.7
    (28.0, 5.0), (28.5, 0.0), (0.0, 28.5), (28.75, 0.0), (29.0, 5.0), (0.0, -29.0),
    (20.0, 20.75),
    # large |z|
    (50.0, 20.0), (0.0, 100.0), (200.0, -100.0), (1000.0, 0.5), (3.0, -2000.0),
    (600.0, 300.0),
]
for angle in (0.3, 0.9, 1.4):
    for r in (1.75, 4.0, 27.0, 31.0):
        POINTS.append((r * math.cos(angle), r * math.sin(angle)))

# (lowest order, number of consecutive orders)
LADDERS = [
    (0.0, 4),          # integers: mu = 0
    (0.5, 4),          # half-integers: mu = -1/2, closed form
    (2.0 ** -60, 1),   # |mu| far below the tolerance
    (1.0 + 2.0 ** -52, 2),  # |mu| = 2^-52, the tolerance itself
    (0.1, 3),          # |mu| = 0.1: the table of 1/Gamma coefficients
    (2.1, 1),          # |mu| just above 0.1: the direct formula
    (0.9, 2),          # mu = -0.1 (to double precision)
    (0.0625, 2), (0.9375, 2),
    (0.25, 3), (0.75, 3),
    (0.4375, 2), (0.5625, 2), (0.49951171875, 1),
    (7.25, 2),
]

CASES = []
for zre, zim in POINTS:
    for nu0, count in LADDERS:
        for j in range(count):
            for scaled in (0, 1):
                CASES.append(("K", nu0 + j, zre, zim, scaled))
