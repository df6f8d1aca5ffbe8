"""Real-axis points of the real-arithmetic paths of I and K of general order, scaled (I times
e^-x, K times e^x): the points of real_general.py, where the plain value is in range.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_general_scaled.py tests/data/real_general_scaled.csv --dps 60 --jobs 4
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_common import in_range  # noqa: E402
from real_general import POINTS  # noqa: E402

CASES = [(func, nu, x, 0.0, 1) for func, nu, x in POINTS
         if func in ("I", "K") and in_range(func, nu, x)]
