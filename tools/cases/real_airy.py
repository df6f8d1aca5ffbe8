"""Real-axis table of Ai, Ai', Bi, Bi' (plain): x log-uniform in 1e-3 ... 1e3 on the negative
axis (where they oscillate) and in 1e-3 ... 100 on the positive axis (Ai about 1e-290 and Bi
about 1e289 at 100), six significant digits, fixed seed. The zeros are in real_zeros.py.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_airy.py tests/data/real_airy.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import log_uniform  # noqa: E402

CASES = []
rng = random.Random(20261229)
for func in ("Ai", "Aip", "Bi", "Bip"):
    for _ in range(120):
        CASES.append((func, 0, -log_uniform(rng, 1e-3, 1e3), 0.0, 0))
    for _ in range(100):
        CASES.append((func, 0, log_uniform(rng, 1e-3, 100.0), 0.0, 0))
