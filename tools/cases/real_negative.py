"""Real-axis table of the negative half-axis: J and I at x < 0 (x log-uniform in 1e-3 ... 1e5,
six significant digits, fixed seed), at integer orders 2 ... 100, where they are real
(J_n(-x) = (-1)^n J_n(x), I_n(-x) = (-1)^n I_n(x)), and at random orders 0 ... 100 (two
decimals), where they are e^(i nu pi) times the value at |x| (upper side, Im z = +0). Points
whose value is far outside the normal double range above 1e-295 are drawn again. The scaled I
of the same half-axis: real_negative_scaled.py (draw() is shared).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_negative.py tests/data/real_negative.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import LN10, in_range, log10_size, log_uniform  # noqa: E402


def integer(rng):
    return rng.randint(2, 100)


def random_order(rng):
    return round(rng.uniform(0.0, 100.0), 2)


def draw(rng, cases, func, count, order, hi=1e5, scaled=0):
    """count rows (func, nu, -x, 0, scaled), nu = order(rng), whose (scaled) value is in range."""
    drawn = 0
    while drawn < count:
        nu = order(rng)
        x = log_uniform(rng, 1e-3, hi)
        if scaled:
            ok = -295.0 <= log10_size(func, nu, x) - x / LN10 <= 305.0
        else:
            ok = in_range(func, nu, x)
        if ok:
            cases.append((func, nu, -x, 0.0, scaled))
            drawn += 1


CASES = []
_rng = random.Random(20261227)
for _func in ("J", "I"):
    draw(_rng, CASES, _func, 150, integer)
    draw(_rng, CASES, _func, 80, random_order)
