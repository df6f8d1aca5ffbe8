"""Real-axis table near the bottom of the double range: J and I at orders 20 ... 100 and small x,
K at x near 700 and Ai, Ai' near x = 104, each with x chosen (fixed seed) so that the value is
about 10^t, t uniform in [-309, -292]: above 1e-300, between 1e-300 and the smallest normal
double, and a few subnormal. The rough sizes of real_common place x; the exact values, and so
the band each row falls in, are mpmath's. Beside them I 99.29 (0.0615) ~ 2.0e-307.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_underflow.py tests/data/real_underflow.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import short, solve_size  # noqa: E402

CASES = []
rng = random.Random(20261228)
for func, count in (("J", 70), ("I", 70)):
    for _ in range(count):
        nu = round(rng.uniform(20.0, 100.0), 2) if rng.random() < 0.75 else float(rng.randint(20, 100))
        x = short(solve_size(func, nu, rng.uniform(-309.0, -292.0), 1e-300, 0.5 * nu), 6)
        CASES.append((func, nu, x, 0.0, 0))
for _ in range(40):
    nu = round(rng.uniform(0.0, 100.0), 2)
    x = short(solve_size("K", nu, rng.uniform(-309.0, -292.0), 600.0, 800.0), 7)
    CASES.append(("K", nu, x, 0.0, 0))
for func in ("Ai", "Aip"):
    for _ in range(30):
        x = short(solve_size(func, 0.0, rng.uniform(-309.0, -292.0), 90.0, 120.0), 7)
        CASES.append((func, 0, x, 0.0, 0))
CASES.append(("I", 99.29, 0.0615, 0.0, 0))
CASES.append(("J", 99.29, 0.0615, 0.0, 0))
