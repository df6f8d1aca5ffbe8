"""Real-axis table of J and Y of large order (20 ... 150), plain, for the Debye forms and the
turning band between them. With t = (x - nu)/nu^(1/3), at random orders (two decimals, an integer
for one in four rows) and x to six significant digits, fixed seed:
  * below the turning point: x/nu log-uniform in [1e-4, 1] kept where t <= -7.25, and t uniform
    in [-9, -7.25] (the edge of the region);
  * the turning band: t uniform in [-7.25, 10.25] (the older methods);
  * above it: t uniform in [10.25, 13] (the edge), and x/nu log-uniform in [1, 5000] kept where
    t >= 10.25 and x <= 1e6;
  * zeros: the 1st, 2nd, 5th, 10th and 30th zeros of J and Y of orders 20.5, 37.3, 64, 99.25 and
    150 (mpmath at 50 digits), the nearest double and 2 units in the last place on either side;
  * sizes beyond the real paths' range [1e-280, 1e280]: Y at x where |Y| is about 1e281 ...
    1e307, J where |J| is about 1e-281 ... 1e-307, and the rows the general path lost up to
    31 eps on (Y 65.72 (0.00174484), Y 66.46 (0.00198976), Y 70.41 (0.0031956), Y 85 (0.0196762)).
Rows whose rough size (real_common) lies outside [1e-307, 1e307.5] are left out.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_large_order_jy.py tests/data/real_large_order_jy.csv --dps 80 --jobs 4
"""
import os
import random
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, neighbours, short, solve_size  # noqa: E402

mpmath.mp.dps = 50
rng = random.Random(20261224)
CASES = []


def order():
    nu = rng.uniform(20.0, 150.0)
    return float(round(nu)) if rng.random() < 0.25 else round(nu, 2)


def add(func, nu, x):
    if x > 0.0 and in_range(func, nu, x, -307.0, 307.5):
        CASES.append((func, nu, x, 0.0, 0))


for func in ("J", "Y"):
    for _ in range(90):
        nu = order()
        x = short(nu * 10.0 ** rng.uniform(-4.0, 0.0), 6)
        if (x - nu) / nu ** (1.0 / 3.0) <= -7.25:
            add(func, nu, x)
    for lo, hi, count in ((-9.0, -7.25, 40), (-7.25, 10.25, 80), (10.25, 13.0, 40)):
        for _ in range(count):
            nu = order()
            add(func, nu, short(nu + rng.uniform(lo, hi) * nu ** (1.0 / 3.0), 6))
    for _ in range(90):
        nu = order()
        x = short(nu * 10.0 ** rng.uniform(0.0, 3.7), 6)
        if (x - nu) / nu ** (1.0 / 3.0) >= 10.25 and x <= 1e6:
            add(func, nu, x)

for func, zero in (("J", mpmath.besseljzero), ("Y", mpmath.besselyzero)):
    for nu in (20.5, 37.3, 64.0, 99.25, 150.0):
        for k in (1, 2, 5, 10, 30):
            for x in neighbours(float(zero(nu, k)), (2,)):
                add(func, nu, x)

for func, targets in (("Y", (281, 290, 300, 305, 307)), ("J", (-281, -290, -300, -305, -307))):
    for target in targets:
        for _ in range(3):
            nu = order()
            x = short(solve_size(func, nu, target, 1e-300, 0.5 * nu), 6)
            add(func, nu, x)
for nu, x in ((65.72, 0.00174484), (66.46, 0.00198976), (70.41, 0.0031956), (85.0, 0.0196762)):
    add("Y", nu, x)
