"""Real-axis table of I and K of large order, plain values (real_large_order_ik_scaled.py: the
scaled ones, drawn in the same run): the region of the real uniform (Debye) expansion and its
edges. Orders 10 ... 150 (two decimals, and integers), so that the
table also covers the orders just below the region; x log-uniform in 1e-3 ... 1e6 (more of
them near the turning point x ~ nu, where the expansion's terms are largest), and the ends of
the double range: K plain and scaled at tiny x with values 1e280 ... 1e308 (where the general
path's overflow test decides), I plain at x 640 ... 720 with values above 1e280. Points whose
value lies outside 1e-295 ... 1e308.5 are drawn again; six significant digits, fixed seed.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_large_order_ik.py tests/data/real_large_order_ik.csv --dps 130 --jobs 4
(mpmath's K at large order needs well over 100 digits, tools/refgen.py verifies at +20).
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import LN10, log10_size, log_uniform, short, solve_size  # noqa: E402

ALL_CASES = []
rng = random.Random(20261224)


def size(func, nu, x, scaled):
    s = log10_size(func, nu, x)
    if scaled:
        s += (-x if func == "I" else x) / LN10
    return s


def draw(func, scaled, count, order, argument, lo=-295.0, hi=308.5):
    drawn = 0
    while drawn < count:
        nu = order()
        x = argument(nu)
        if lo <= size(func, nu, x, scaled) <= hi:
            ALL_CASES.append((func, nu, x, 0.0, scaled))
            drawn += 1


def random_order():
    return round(rng.uniform(10.0, 150.0), 2)


def integer_order():
    return float(rng.randint(10, 150))


for func in ("I", "K"):
    for scaled in (0, 1):
        draw(func, scaled, 110, random_order, lambda nu: log_uniform(rng, 1e-3, 1e6))
        draw(func, scaled, 40, integer_order, lambda nu: log_uniform(rng, 1e-3, 1e5))
        # Near the turning point, x within a factor 3 of nu.
        draw(func, scaled, 40, random_order, lambda nu: log_uniform(rng, nu / 3.0, 3.0 * nu))

# K near the top of the double range at tiny x: values 1e280 ... 1e308 (the rough size of the
# leading term aims the draw; the table keeps mpmath's exact magnitude).
for scaled in (0, 1):
    for _ in range(40):
        nu = round(rng.uniform(20.0, 150.0), 2)
        target = rng.uniform(280.0, 308.0)
        x = short(solve_size("K", nu, target, 1e-12, nu), 6)
        if 1e-3 <= x and 270.0 <= size("K", nu, x, scaled) <= 308.5:
            ALL_CASES.append(("K", nu, x, 0.0, scaled))

# I plain with values above 1e280 (x 640 ... 720).
draw("I", 0, 30, lambda: round(rng.uniform(20.0, 150.0), 2),
     lambda nu: short(rng.uniform(640.0, 720.0), 6), lo=280.0)

CASES = [c for c in ALL_CASES if c[4] == 0]
