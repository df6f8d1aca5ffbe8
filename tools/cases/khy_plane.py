# K, H1, H2 and Y of non-negative order over the whole plane, plain and scaled: orders on both
# sides of the large-order bound (about 85.92) up to 1000, |z| from 1e-3 to 2000, many angles and
# both sides of the cut. For every (function, scaling, order, radius) three angles are drawn, one
# of them on the negative real axis in a third of the cases.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/khy_plane.py tests/data/khy_plane.csv
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from khy_common import ANGLES, CUT_ANGLES, RADII, point  # noqa: E402

ORDERS = [0, 0.25, 0.5, 1, 1.75, 2.5, 4, 7.5, 13.25, 30.5, 60, 85.5, 86.5, 100.25, 250, 600.5,
          1000]

rng = random.Random(20261222)
CASES = []
for func in ("K", "H1", "H2", "Y"):
    for scaled in (0, 1):
        for nu in ORDERS:
            for r in RADII:
                angles = rng.sample(ANGLES, 3)
                if rng.random() < 1.0 / 3.0 and not any(a in CUT_ANGLES for a in angles):
                    angles[0] = rng.choice(CUT_ANGLES)
                for a in angles:
                    zre, zim = point(r, a)
                    CASES.append((func, nu, zre, zim, scaled))
