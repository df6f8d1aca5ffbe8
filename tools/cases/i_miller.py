"""Reference cases for the Miller recurrence for I (tests/ifunc/i_miller_test.cpp).

Members nu, nu+1, ... of each tested sequence, plain (0) and scaled (1); doubles written exactly.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_miller.py tests/data/i_miller.csv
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

# Moderate |z|, integer and fractional orders, four consecutive members.
for r in (2.5, 4.0, 7.0, 10.0, 15.0, 21.0):
    for th in ANGLES:
        x, y = polar(r, th)
        for nu in (0.0, 1.0, 3.0, 0.25, 0.5, 2.75):
            add(nu, x, y, 4)

# Higher orders at the larger |z| of the region (the highest order reaches |z|).
for r in (15.0, 21.0, 21.75):
    for th in (-math.pi / 4, 0.0, math.pi / 2):
        x, y = polar(r, th)
        for nu in (10.5, 40.0):
            add(nu, x, y, 4)
