"""Real-axis table at zeros: for each zero the double nearest it and the doubles 1 and 3 units
in the last place on either side (J0, J1, Y0, Y1: the first 100 zeros), the nearest double and
2 units on either side (J and Y of orders 0.3125, 2.5, 7.75 and 36.25: the first 25 zeros), and
Ai, Ai', Bi, Bi' (the first 30 zeros and the 50th, 100th and 200th on the negative axis:
nearest, 1 unit on either side). Zeros from mpmath at 50 digits.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_zeros.py tests/data/real_zeros.csv --dps 60 --jobs 4
"""
import os
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import neighbours  # noqa: E402

mpmath.mp.dps = 50
CASES = []
for func, zero in (("J", mpmath.besseljzero), ("Y", mpmath.besselyzero)):
    for nu in (0, 1):
        for k in range(1, 101):
            for x in neighbours(float(zero(nu, k)), (1, 3)):
                CASES.append((func, nu, x, 0.0, 0))
    for nu in (0.3125, 2.5, 7.75, 36.25):
        for k in range(1, 26):
            for x in neighbours(float(zero(nu, k)), (2,)):
                CASES.append((func, nu, x, 0.0, 0))
airy_zero = {
    "Ai": lambda k: mpmath.airyaizero(k),
    "Aip": lambda k: mpmath.airyaizero(k, 1),
    "Bi": lambda k: mpmath.airybizero(k),
    "Bip": lambda k: mpmath.airybizero(k, 1),
}
for func, zero in airy_zero.items():
    for k in list(range(1, 31)) + [50, 100, 200]:
        for x in neighbours(float(zero(k)), (1,)):
            CASES.append((func, 0, x, 0.0, 0))
