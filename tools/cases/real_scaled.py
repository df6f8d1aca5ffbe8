"""Real-axis table of scaled values: I and K at random orders 0 ... 100 (two decimals) and x
log-uniform in 1e-3 ... 1e5 (points whose scaled value is far outside the normal double range
above 1e-295 drawn again), Ai, Ai', Bi, Bi' at x log-uniform in 1e-3 ... 1e4 (and Bi, Bi', real
there, on the negative axis to 1e3); six significant digits, fixed seed. On the positive axis
J and Y scaled are the plain values.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_scaled.py tests/data/real_scaled.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import LN10, log10_size, log_uniform  # noqa: E402

CASES = []
rng = random.Random(20261230)
for func, sign in (("I", -1.0), ("K", 1.0)):
    drawn = 0
    while drawn < 150:
        nu = round(rng.uniform(0.0, 100.0), 2)
        x = log_uniform(rng, 1e-3, 1e5)
        if -295.0 <= log10_size(func, nu, x) + sign * x / LN10 <= 305.0:
            CASES.append((func, nu, x, 0.0, 1))
            drawn += 1
for func in ("Ai", "Aip", "Bi", "Bip"):
    for _ in range(60):
        CASES.append((func, 0, log_uniform(rng, 1e-3, 1e4), 0.0, 1))
    if func in ("Bi", "Bip"):
        for _ in range(30):
            CASES.append((func, 0, -log_uniform(rng, 1e-3, 1e3), 0.0, 1))
