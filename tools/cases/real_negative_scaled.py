"""Real-axis table: scaled I (factor e^(-|x|)) at x < 0, x log-uniform in 1e-3 ... 1e4, at
integer orders 2 ... 100 (real values) and random orders 0 ... 100 (two decimals; e^(i nu pi)
times the value at |x|), fixed seed; the draw of real_negative.py.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_negative_scaled.py tests/data/real_negative_scaled.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_negative import draw, integer, random_order  # noqa: E402

CASES = []
_rng = random.Random(20261228)
draw(_rng, CASES, "I", 60, integer, hi=1e4, scaled=1)
draw(_rng, CASES, "I", 40, random_order, hi=1e4, scaled=1)
