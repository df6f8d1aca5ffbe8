"""Real-axis table: half-integer orders, plain. J, Y, I, K of order 1/2 at x log-uniform in
1e-3 ... 1e5 (I, K to 700), J and Y of order 1/2 at the doubles nearest their first 30 zeros
(k·pi and (k + 1/2)·pi) and one unit in the last place to each side, K of orders 1.5 ... 12.5 at
x log-uniform in 0.1 ... 700 (the closed form from x = n on, the general path below), fixed seed.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_half_integer.py tests/data/real_half_integer.csv --dps 60 --jobs 4
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import log_uniform  # noqa: E402

CASES = []
rng = random.Random(20261230)
for func in ("J", "Y", "I", "K"):
    hi = 700.0 if func in ("I", "K") else 1e5
    for _ in range(40):
        CASES.append((func, 0.5, log_uniform(rng, 1e-3, hi), 0.0, 0))
for k in range(1, 31):
    for func, zero in (("J", k * math.pi), ("Y", (k - 0.5) * math.pi)):
        for x in (math.nextafter(zero, 0.0), zero, math.nextafter(zero, 100.0)):
            CASES.append((func, 0.5, x, 0.0, 0))
for n in range(1, 13):
    for _ in range(6):
        CASES.append(("K", n + 0.5, log_uniform(rng, 0.1, 700.0), 0.0, 0))
