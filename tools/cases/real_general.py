"""Real-axis points of the real-arithmetic paths of J, Y, I, K of general order: the orders of
the real-axis benchmark (1/3, 0.5, 10.3, 50) and neighbours of the reduction's edges (0.49,
0.51, 2.5, 37.7, 99.6) in each benchmark band (x in 0.1-1, 1-5, 5-30, 30-100, 100-1000, five
points each, log-uniform) and at the edges of the methods' regions (x = 2 and 20 and the double
beside them, where the series give way to the continued fractions and those to the
large-x expansions; x = nu, where J changes from forward to backward recurrence), plain values
(real_general_scaled.py: I and K scaled at the same points). Points whose value is outside the
normal double range above 1e-295 are left out.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_general.py tests/data/real_general.csv --dps 60 --jobs 4
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, log_uniform  # noqa: E402

ORDERS = (1.0 / 3.0, 0.5, 10.3, 50.0, 0.49, 0.51, 2.5, 37.7, 99.6)
BANDS = ((0.1, 1.0), (1.0, 5.0), (5.0, 30.0), (30.0, 100.0), (100.0, 1000.0))
EDGES = (2.0, math.nextafter(2.0, 0.0), math.nextafter(2.0, 3.0),
         20.0, math.nextafter(20.0, 0.0), math.nextafter(20.0, 30.0))

POINTS = []
rng = random.Random(20261228)
for func in ("J", "Y", "I", "K"):
    for nu in ORDERS:
        xs = [log_uniform(rng, lo, hi) for lo, hi in BANDS for _ in range(5)]
        xs += list(EDGES)
        if func == "J" and nu >= 2.0:
            xs += [nu, math.nextafter(nu, 0.0), math.nextafter(nu, 2.0 * nu)]
        POINTS += [(func, nu, x) for x in xs]

CASES = [(func, nu, x, 0.0, 0) for func, nu, x in POINTS if in_range(func, nu, x)]
