"""Reference cases of the Miller recurrence for I at fractional orders on and near the positive
real axis (tests/ifunc/i_miller_test.cpp), where the values are positive, the recurrence carries
little rounding and the factor (z/2)^phi / Gamma(1 + phi) of the normalisation shows its error.

Orders phi + k (phi in [0, 1), k = 0, 1, 4, 10), z = x and x + i·x·2^-30, one member, plain and
scaled; doubles written exactly.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_miller_fraction.py tests/data/i_miller_fraction.csv
"""
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from i_common import add_sequence  # noqa: E402

CASES = []
add = functools.partial(add_sequence, CASES)

FRACTIONS = (0.5, 0.25, 0.9, 0.2378473530109666, 0.50220750995749, 0.0625)
ARGUMENTS = (2.5, 3.5, 5.25, 7.9881304201339285, 8.461857852643092, 12.25, 16.5, 21.5)

for phi in FRACTIONS:
    for k in (0, 1, 4, 10):
        for x in ARGUMENTS:
            for y in (0.0, x * 2.0 ** -30):
                add(phi + k, x, y, 1)
