"""Real-axis table: I and K of orders 0 and 1, plain (this file) or scaled
(real_order01_bands_scaled.py), at x in every band of their real-arithmetic path
(methods/real_order01_ik): tiny x, x <= 1 (the power-series forms), two points in each quarter
octave of [1, 32) (the table rows), the tail 32 ... 3e4 (fits in 32/x), plain K from 690 to 746
(values down to the subnormal range and 0), plain I from 690 to 713 (up to and past the
overflow refusal at 700.92), fixed seed, six significant digits.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_order01_bands.py tests/data/real_order01_bands.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import log_uniform, short  # noqa: E402


def band_cases(scaled):
    cases = []
    rng = random.Random(20261224 + scaled)
    for func in ("I", "K"):
        for nu in (0, 1):
            xs = [1e-300, 3e-200, 1e-20, 1e-5, 0.01, 1.0]
            xs += [log_uniform(rng, 0.01, 1.0) for _ in range(8)]
            for k in range(5):
                for j in range(4):
                    lo = 2.0 ** k * (1 + j / 4)
                    xs += [short(rng.uniform(lo, lo + 2.0 ** k / 4), 6) for _ in range(2)]
            xs += [2.0, 16.0, 32.0]
            xs += [log_uniform(rng, 32.0, 3e4) for _ in range(10)]
            if scaled == 0 and func == "I":
                xs = [x for x in xs if x <= 700.0]
                xs += [short(rng.uniform(690.0, 713.0), 7) for _ in range(6)]
            if scaled == 0 and func == "K":
                xs = [x for x in xs if x <= 746.0]
                xs += [short(rng.uniform(690.0, 746.0), 7) for _ in range(10)]
            for x in xs:
                cases.append((func, nu, x, 0.0, scaled))
    return cases


CASES = band_cases(0)
