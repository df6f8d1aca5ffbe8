"""Real-axis table: J, Y, I, K (plain) at random orders 0 ... 100 (two decimals) and x log-uniform
in 1e-3 ... 1e5 (six significant digits), fixed seed; points whose value is far outside the
normal double range above 1e-295 are drawn again (for I and K that keeps x below about 700; the
scaled table goes further). Beside them a few rows named in reports of large errors.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_random.py tests/data/real_random.csv --dps 60 --jobs 4
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range, log_uniform  # noqa: E402

PER_FUNCTION = 400
CASES = []
rng = random.Random(20261224)
for func in ("J", "Y", "I", "K"):
    drawn = 0
    while drawn < PER_FUNCTION:
        nu = round(rng.uniform(0.0, 100.0), 2)
        x = log_uniform(rng, 1e-3, 1e5)
        if in_range(func, nu, x):
            CASES.append((func, nu, x, 0.0, 0))
            drawn += 1

# Rows reported with large errors: not near a zero (J 30.49) and just past the turning point.
for func, nu, x in (("J", 30.49, 72.13), ("J", 58.72, 72.13), ("Y", 30.49, 72.13),
                    ("Y", 58.72, 72.13)):
    CASES.append((func, nu, x, 0.0, 0))

# Orders where μ + 1 passes a power of 2 and, in double, drops the last bit of μ (the series'
# leading coefficient (z/2)^μ/Γ(μ+1) then lost 55 ε at μ in [31, 32) and 133 ε in [63, 64)),
# with neighbours whose μ + 1 is exact (31.5, 63.7).
BINADE_CASES = [(func, nu, x, 0.0, 0) for func in ("J", "I")
                for nu in (31.01, 31.2, 31.5, 31.99, 63.6, 63.7, 63.9, 63.99)
                for x in (0.01, 1.0, 5.0)]
CASES += BINADE_CASES
