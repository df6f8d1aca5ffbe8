"""Real-axis table around the turning point x = nu: J, Y (and I, K, whose methods change near
there too), plain, at random orders 2 ... 100 (two decimals, and integers for one in four rows)
with x = nu + t 3 nu^(1/3), t uniform in [-1, 1]; and J, Y just past the band, nu/x uniform in
[0.75, 0.95]. x to six significant digits, fixed seed. Beside them rows reported with large
errors (Y 42 (45.29), Y 45 (48.44)).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_turning.py tests/data/real_turning.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import short  # noqa: E402

CASES = []
rng = random.Random(20261227)


def order():
    nu = rng.uniform(2.0, 100.0)
    return float(round(nu)) if rng.random() < 0.25 else round(nu, 2)


for func, band, past in (("J", 220, 100), ("Y", 220, 100), ("I", 80, 0), ("K", 80, 0)):
    for _ in range(band):
        nu = order()
        x = short(nu + rng.uniform(-1.0, 1.0) * 3.0 * nu ** (1.0 / 3.0), 6)
        CASES.append((func, nu, x, 0.0, 0))
    for _ in range(past):
        nu = order()
        x = short(nu / rng.uniform(0.75, 0.95), 6)
        CASES.append((func, nu, x, 0.0, 0))
for func, nu, x in (("Y", 42, 45.29), ("Y", 45, 48.44), ("J", 42, 45.29), ("J", 45, 48.44)):
    CASES.append((func, nu, x, 0.0, 0))
