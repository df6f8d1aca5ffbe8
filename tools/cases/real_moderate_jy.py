"""Real-axis points of J and Y of moderate order (0 < nu <= 21, not 0, 1 or 1/2: those have
paths of their own), the region of the real-arithmetic compositions where the series, the
continued fractions, Temme's series and the recurrences meet: orders drawn uniformly (two
decimals) and, at each, arguments log-uniform in 0.05-40, uniform in 2-20 (the fractions'
band) and in the turning band |x - nu| <= 3 nu^(1/3), plus points at x = 3 and 20 and the
doubles beside them (the edges of Temme's series and of the large-x expansions). Points whose
value is outside the normal double range above 1e-295 are left out.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_moderate_jy.py tests/data/real_moderate_jy.csv --dps 50 --jobs 4
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, log_uniform, short  # noqa: E402

EDGES = (3.0, math.nextafter(3.0, 0.0), math.nextafter(3.0, 4.0),
         20.0, math.nextafter(20.0, 0.0), math.nextafter(20.0, 30.0))

POINTS = []
rng = random.Random(20261224)
for func in ("J", "Y"):
    for _ in range(60):
        nu = short(rng.uniform(0.0, 21.0), 4)
        if nu in (0.0, 1.0, 0.5):
            continue
        xs = [log_uniform(rng, 0.05, 40.0) for _ in range(2)]
        xs += [short(rng.uniform(2.0, 20.0), 6) for _ in range(2)]
        width = 3.0 * nu ** (1.0 / 3.0)
        xs += [short(rng.uniform(max(0.05, nu - width), nu + width), 6) for _ in range(2)]
        POINTS += [(func, nu, x) for x in xs]
    for nu in (0.25, 1.0 / 3.0, 2.71, 7.5, 10.3, 15.5, 19.9):
        POINTS += [(func, nu, x) for x in EDGES]

CASES = [(func, nu, x, 0.0, 0) for func, nu, x in POINTS if in_range(func, nu, x)]
