"""Real-axis table of I and K of large order, scaled values: the scaled rows of the draw of
real_large_order_ik.py (see there).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_large_order_ik_scaled.py tests/data/real_large_order_ik_scaled.csv --dps 130 --jobs 4
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_large_order_ik import ALL_CASES  # noqa: E402

CASES = [c for c in ALL_CASES if c[4] == 1]
