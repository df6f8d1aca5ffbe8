"""Real-axis table: the scaled I and K of orders 0 and 1 at the points of
real_order01_bands.py's bands (its own draw).
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_order01_bands_scaled.py tests/data/real_order01_bands_scaled.csv --dps 60 --jobs 4
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_order01_bands import band_cases  # noqa: E402

CASES = band_cases(1)
