"""Real-axis table of scaled Ai, Ai', Bi, Bi' at the points of real_airy_bands.py (every band of
the real-argument method, |x| to 1000): e^zeta Ai, e^zeta Ai' (complex on the negative axis,
where zeta = -i (2/3)|x|^(3/2)) and e^(-|Re zeta|) Bi, e^(-|Re zeta|) Bi'.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_airy_bands_scaled.py tests/data/real_airy_bands_scaled.csv --dps 60 --jobs 4
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_airy_bands import FUNCS, points  # noqa: E402

CASES = [(func, 0, x, 0.0, 1) for func in FUNCS for x in points]
