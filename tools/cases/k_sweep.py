# K(nu, z) over the closed right half-plane, plain and scaled: a seeded sample of points with
# log-uniform |z| in [1e-3, 3e3] and uniform arg z in [-pi/2, pi/2] (a share on the real and the
# imaginary axis), each with four consecutive orders from a dyadic nu0 in [0, 86) (the orders
# that the K driver hands to k_evaluate; above them the large-order forms take over).
# Inputs are rounded to multiples of 2^-20 (|z| >= 1) or 2^-40, so that they are exact.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/k_sweep.py tests/data/k_sweep.csv
import math
import random

rng = random.Random(20261222)
CASES = []
for i in range(320):
    r = 10.0 ** rng.uniform(-3.0, math.log10(3000.0))
    kind = i % 8
    if kind == 0:
        angle = 0.0
    elif kind == 1:
        angle = rng.choice((-1.0, 1.0)) * math.pi / 2
    else:
        angle = rng.uniform(-math.pi / 2, math.pi / 2)
    q = 2.0 ** (20 if r >= 1.0 else 40)
    zre = round(r * math.cos(angle) * q) / q
    zim = round(r * math.sin(angle) * q) / q
    if kind == 1:
        zre = 0.0
    nu0 = round(rng.uniform(0.0, 86.0) * 64) / 64 if i % 3 else float(rng.randrange(0, 12)) / 2
    for j in range(4):
        for scaled in (0, 1):
            CASES.append(("K", nu0 + j, zre, zim, scaled))
