"""Real-axis table: J, Y, I, K of orders 0 and 1 (plain) at x log-uniform in 1e-3 ... 1e5 (six
significant digits; I and K only where the value is inside the double range, x below about 700),
fixed seed, and J, I of those orders at negative x (real values there).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_orders01.py tests/data/real_orders01.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, log_uniform  # noqa: E402

PER_FUNCTION = 120
CASES = []
rng = random.Random(20261225)
for func in ("J", "Y", "I", "K"):
    for nu in (0, 1):
        drawn = 0
        while drawn < PER_FUNCTION:
            x = log_uniform(rng, 1e-3, 1e5)
            if in_range(func, nu, x):
                CASES.append((func, nu, x, 0.0, 0))
                drawn += 1
for func in ("J", "I"):
    for nu in (0, 1):
        for _ in range(10):
            x = log_uniform(rng, 1e-3, 1e5 if func == "J" else 700.0)
            CASES.append((func, nu, -x, 0.0, 0))
