# J and I at scattered points, independent of the grid of bessel_ji.py: |z| log-uniform from
# 1e-3 to 2e3 at uniform angles, orders from a continuous spread (mostly below 120, some up to
# 1000), plain and scaled; plus points next to the negative real axis on both sides.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/bessel_ji_scatter.py tests/data/bessel_ji_scatter.csv
import math
import random

rng = random.Random(61)


def order():
    u = rng.random()
    if u < 0.15:
        return float(rng.randint(0, 12))
    if u < 0.75:
        return round(rng.uniform(0.0, 120.0) * 64) / 64
    return round(rng.uniform(120.0, 1000.0) * 4) / 4


CASES = []
for _ in range(3600):
    r = 10.0 ** rng.uniform(-3.0, math.log10(2000.0))
    t = rng.uniform(-math.pi, math.pi)
    nu = order()
    if nu >= 400 and 0.3 * nu < r < 3.0 * nu:  # mpmath is very slow there
        nu = round(rng.uniform(0.0, 120.0) * 64) / 64
    CASES.append((rng.choice("JI"), nu, r * math.cos(t), r * math.sin(t), rng.randint(0, 1)))
for _ in range(400):
    r = 10.0 ** rng.uniform(-3.0, math.log10(2000.0))
    side = rng.choice((1.0, -1.0))
    eps = 10.0 ** rng.uniform(-12.0, -6.0)
    nu = order()
    if nu >= 400 and 0.3 * nu < r < 3.0 * nu:
        nu = round(rng.uniform(0.0, 120.0) * 64) / 64
    func = rng.choice("JI")  # both have their cut on the negative real axis
    CASES.append((func, nu, -r, side * eps * r, rng.randint(0, 1)))
