"""Real-axis table: J, Y, I, K (plain) at random integer orders 2 ... 100 and x log-uniform in
1e-3 ... 1e5 (six significant digits), fixed seed, points far outside the normal double range
above 1e-295 drawn again; J, I also at negative x (real values there).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_integer.py tests/data/real_integer.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, log_uniform  # noqa: E402

PER_FUNCTION = 200
CASES = []
rng = random.Random(20261226)
for func in ("J", "Y", "I", "K"):
    drawn = 0
    while drawn < PER_FUNCTION:
        nu = rng.randint(2, 100)
        x = log_uniform(rng, 1e-3, 1e5)
        if in_range(func, nu, x):
            CASES.append((func, nu, x, 0.0, 0))
            drawn += 1
for func in ("J", "I"):
    drawn = 0
    while drawn < 20:
        nu = rng.randint(2, 100)
        x = log_uniform(rng, 1e-3, 1e5)
        if in_range(func, nu, x):
            CASES.append((func, nu, -x, 0.0, 0))
            drawn += 1
