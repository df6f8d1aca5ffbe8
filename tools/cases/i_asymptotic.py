"""Reference cases for the large-|z| expansion of I (tests/ifunc/i_asymptotic_test.cpp).

Members nu, nu+1, ... of each tested sequence, plain (0) and scaled (1); doubles written exactly.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_asymptotic.py tests/data/i_asymptotic.csv
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from i_common import add_sequence, polar  # noqa: E402

CASES = []
add = functools.partial(add_sequence, CASES)

ANGLES = (-math.pi / 2, -math.pi / 4, -math.pi / 8, 0.0, math.pi / 8, math.pi / 4,
          3 * math.pi / 8, math.pi / 2)

# |z| >= large_z_bound (21.78...), small orders: five consecutive members.
for r in (21.875, 30.0, 50.0, 100.0, 300.0):
    for th in ANGLES:
        x, y = polar(r, th)
        for nu in (0.0, 0.25, 0.5, 1.0, 1.75):
            add(nu, x, y, 5)

# Orders up to sqrt(2|z|), the top of the expansion's region.
for r, nu in ((50.0, 6.0), (300.0, 20.0)):
    for th in (-math.pi / 4, 0.0, math.pi / 3, math.pi / 2):
        x, y = polar(r, th)
        add(nu, x, y, 5)

# Plain values with Re z between exp_limit_reduced and exp_limit: exp(z) applied after the
# recurrence.
for x, y in ((680.0, 0.0), (680.0, 25.0), (690.5, -3.0), (700.0, 1.0)):
    for nu in (0.0, 0.5):
        add(nu, x, y, 4, scalings=(0,))
# Scaled values far beyond the plain range.
for x, y in ((710.0, 5.0), (5000.0, -2000.0)):
    add(0.25, x, y, 4, scalings=(1,))
