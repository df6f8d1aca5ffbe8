# I(nu, z) where the method selection normalises by the Wronskian with K: large_z_bound < |z| <=
# large_order_bound (~21.78 .. 85.92) and nu^2 > 2|z|, nu <= 85.92; a seeded sample with arg z
# uniform in [-pi/2, pi/2] (a share on the imaginary axis), three consecutive orders from each
# dyadic nu0, plain and scaled. Inputs are rounded to multiples of 2^-20.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_wronskian_sweep.py tests/data/i_wronskian_sweep.csv
import math
import random

rng = random.Random(4512)
CASES = []
for i in range(160):
    r = rng.uniform(21.8, 85.9)
    angle = rng.choice((-1.0, 1.0)) * math.pi / 2 if i % 6 == 0 else rng.uniform(-math.pi / 2,
                                                                                math.pi / 2)
    zre = 0.0 if i % 6 == 0 else round(r * math.cos(angle) * 2.0 ** 20) / 2.0 ** 20
    zim = round(r * math.sin(angle) * 2.0 ** 20) / 2.0 ** 20
    low = math.sqrt(2.0 * r)
    nu0 = round(rng.uniform(low, 85.0) * 64) / 64
    for j in range(3):
        for scaled in (0, 1):
            CASES.append(("I", nu0 + j, zre, zim, scaled))
