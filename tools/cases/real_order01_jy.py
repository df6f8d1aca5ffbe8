"""Real-axis table of J0, J1, Y0, Y1 over every piece of their real-axis forms
(src/methods/real_order01_jy.cpp): x log-uniform in each band 2^-26 ... 0.1, 0.1 ... 1, 1 ... 2,
2 ... 16, 16 ... 100, 100 ... 1000, 1000 ... 65536 (six significant digits), the piece boundaries
(1, 1.5, 2, the cell edges 2.5 ... 15.5, 16, 65536) with their neighbours one unit in the last
place away, the first 12 zeros of each function (all those below 16 and the first ones of the
modulus-phase form) with their neighbours 1 and 4 units away and points 1e-9, 1e-6 and 1e-3
relative away, a few points with Im z = -0 and scaled (where the scaled value is the plain one),
and J at negative x, 6 points per band (J0, J1 real there by their parity). Zeros from mpmath at
50 digits.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_order01_jy.py tests/data/real_order01_jy.csv --dps 40 --jobs 4
"""
import os
import random
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import log_uniform, neighbours  # noqa: E402

mpmath.mp.dps = 50
BANDS = ((2.0 ** -26, 0.1, 12), (0.1, 1.0, 30), (1.0, 2.0, 30), (2.0, 16.0, 60),
         (16.0, 100.0, 30), (100.0, 1000.0, 20), (1000.0, 65536.0, 20))
EDGES = [1.0, 1.5, 2.0] + [2.5 + 0.5 * k for k in range(27)] + [16.0, 65536.0]
CASES = []
rng = random.Random(20261224)
rng_negative = random.Random(20261225)
for func in ("J", "Y"):
    for nu in (0, 1):
        for lo, hi, count in BANDS:
            for _ in range(count):
                CASES.append((func, nu, log_uniform(rng, lo, hi), 0.0, 0))
        for edge in EDGES:
            for x in neighbours(edge, (1,)):
                CASES.append((func, nu, x, 0.0, 0))
        zero = mpmath.besseljzero if func == "J" else mpmath.besselyzero
        for k in range(1, 13):
            z = zero(nu, k)
            for x in neighbours(float(z), (1, 4)):
                CASES.append((func, nu, x, 0.0, 0))
            for d in (1e-9, 1e-6, 1e-3):
                CASES.append((func, nu, float(z * (1 - d)), 0.0, 0))
                CASES.append((func, nu, float(z * (1 + d)), 0.0, 0))
        for x in (0.3125, 1.75, 7.5, 250.25):
            CASES.append((func, nu, x, -0.0, 0))
            CASES.append((func, nu, x, 0.0, 1))
        if func == "J":
            for lo, hi, _ in BANDS:
                for _ in range(6):
                    CASES.append((func, nu, -log_uniform(rng_negative, lo, hi), 0.0, 0))
