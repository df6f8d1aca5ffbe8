# J, Y, I, K, H1 and H2 at negative orders, integer and not, over the whole plane, plain and
# scaled (reflection formulas). Two angles per (function, scaling, order, radius).
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/khy_negative.py tests/data/khy_negative.csv
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from khy_common import ANGLES, RADII, point  # noqa: E402

ORDERS = [-1, -2, -5, -30, -90, -0.25, -0.5, -1.5, -2.75, -10.5, -40.25, -85.75, -86.5,
          -150.5, -400.25]

rng = random.Random(7)
CASES = []
for func in ("J", "Y", "I", "K", "H1", "H2"):
    for scaled in (0, 1):
        for nu in ORDERS:
            for r in RADII:
                for a in rng.sample(ANGLES, 2):
                    zre, zim = point(r, a)
                    CASES.append((func, nu, zre, zim, scaled))
