"""Reference cases for the ascending power series of I (tests/ifunc/i_power_series_test.cpp).

Every sequence tested is listed member by member: orders nu, nu+1, ..., plain (0) and scaled (1).
Inputs are doubles written exactly (repr), so the generator sees the same numbers as the tests.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_power_series.py tests/data/i_power_series.csv
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from i_common import add_sequence, polar  # noqa: E402

CASES = []
add = functools.partial(add_sequence, CASES)

ANGLES = (-math.pi / 2, -math.pi / 4, 0.0, math.pi / 6, math.pi / 3, math.pi / 2)

# |z| <= 2, every order class: five consecutive members each.
for r in (2.0 ** -10, 0.125, 0.5, 1.0, 1.5, 2.0):
    for th in ANGLES:
        x, y = polar(r, th)
        for nu in (0.0, 0.25, 0.5, 1.0, 2.75, 10.0, 30.5):
            add(nu, x, y, 5)

# |z|²/4 <= nu + n with |z| > 2: orders up to and above |z/2|².
for r in (5.0, 10.0, 20.0, 40.0):
    for th in (-math.pi / 3, 0.0, math.pi / 4, math.pi / 2):
        x, y = polar(r, th)
        for nu in (r * r / 4 - 2.5, r * r / 4 + 10):
            add(nu, x, y, 4)

# Tiny |z|: below sqrt(underflow limit) the series is its first term; members of order >= 2
# underflow there.
for x, y in ((3e-160, 2e-160), (1e-100, 1e-100), (0.0, 1e-200), (1e-200, 0.0)):
    for nu in (0.0, 0.5, 1.0):
        add(nu, x, y, 3)

# Below the underflow limit (1000 x smallest normal) and at subnormal arguments: members of
# order up to about 1 are representable.
for x, y in ((1e-306, 1e-307), (0.0, 2e-306), (1e-305, 0.0), (1e-310, 0.0), (3e-320, 1e-320)):
    for nu in (0.0, 1e-5, 0.5, 1.0):
        add(nu, x, y, 3)

# Members near the underflow boundary of the leading coefficient: the top ones underflow (below
# the subnormal range), the next ones fall in the rescaled band (exponent below
# -exp_limit_reduced).
add(138.0, 1.0, 0.0, 26)
add(138.0, 1.0, 0.0, 16)
add(123.5, 0.5, 0.0, 14)
add(155.0, 0.0, 2.0, 28)
add(115.0, 0.75, 0.5, 40)
add(155.25, 1.5, -1.25, 20)
add(58.0, 1e-3, 0.0, 8)
# Scaled only: the factor exp(-Re z) moves the boundary down by Re z.
add(150.0, 2.0, 0.0, 16, scalings=(1,))
# A member in the rescaled band with a component near 2e-305, on top and one below the top.
add(145.5, 1.0, 0.5, 7)
add(100.0, 0.0625, 0.0625, 4)
# An underflowing member of order below |z/2|² (the series hands the lower members back).
add(381.0, 40.0, 0.0, 40)
