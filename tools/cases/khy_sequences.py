# Sequences of five consecutive orders nu, nu+1, ..., nu+4 at one argument, for K, H1, H2 and Y
# (first order >= 0, also across the large-order bound) and for all six Bessel and Hankel
# functions with a negative first order (members on both sides of order 0). The test evaluates
# each sequence in one call and compares every member with its own row.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/khy_sequences.py tests/data/khy_sequences.csv
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from khy_common import ANGLES, RADII, point  # noqa: E402

LENGTH = 5
POSITIVE = [0, 0.5, 3.25, 20, 82.5, 84, 90.75, 300]
NEGATIVE = [-2, -2.5, -0.75, -4, -6.25]

rng = random.Random(99)
CASES = []
for func, firsts in [(f, POSITIVE) for f in ("K", "H1", "H2", "Y")] + \
                    [(f, NEGATIVE) for f in ("J", "Y", "I", "K", "H1", "H2")]:
    for scaled in (0, 1):
        for nu in firsts:
            for r in rng.sample(RADII, 3):
                zre, zim = point(r, rng.choice(ANGLES))
                for k in range(LENGTH):
                    CASES.append((func, nu + k, zre, zim, scaled))
