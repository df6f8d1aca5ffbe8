#!/usr/bin/python3
"""Writes tests/data/double_double.csv, mpmath references for the double-double exponential and
cosine/sine (core/double_double.hpp):

    /usr/bin/python3 tools/double_double_ref.py tests/data/double_double.csv

Rows: kind 1 (x, e^x as hi, lo) and kind 2 (theta, cos theta as hi, lo, sin theta as hi2, lo2),
each value as the double nearest it and the double nearest the rest, from mpmath at 60 digits.
Arguments are doubles: the edges of the routines' reductions (x near j/64 +- 1/128 for the
exponential's table, theta near j/32 +- 1/64 for the cosine/sine's, where the remainders and so
the truncation of their series are largest), near 0, and random points over |x| <= 600 and
|theta| <= 4 (fixed seed).
"""
import random
import sys

import mpmath

mpmath.mp.dps = 60


def split(v):
    hi = float(v)
    return hi, float(v - mpmath.mpf(hi))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rng = random.Random(20261224)
    exp_args = [0.0, 1e-300, -1e-20, 0.5, -0.75, 600.0, -600.0]
    for j in range(-32, 33):
        for edge in (1.0 / 128, -1.0 / 128):
            exp_args.append(j / 64 + edge * (1 - 2.0 ** -20))
    for k in (-3, 5, 40, -200, 511):
        exp_args.append(k * 0.6931471805599453 + 0.35)
    exp_args += [rng.uniform(-600.0, 600.0) for _ in range(80)]
    exp_args += [rng.uniform(-2.0, 2.0) for _ in range(40)]
    trig_args = [0.0, 1e-300, -1e-20, 4.0, -4.0, 3.141592653589793, -3.141592653589793]
    for j in range(-128, 129, 3):
        for edge in (1.0 / 64, -1.0 / 64):
            trig_args.append(j / 32 + edge * (1 - 2.0 ** -20))
    trig_args += [rng.uniform(-4.0, 4.0) for _ in range(80)]
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("kind,x,hi,lo,hi2,lo2\n")
        for x in exp_args:
            hi, lo = split(mpmath.exp(mpmath.mpf(x)))
            f.write("1,%r,%r,%r,0.0,0.0\n" % (x, hi, lo))
        for t in trig_args:
            c = split(mpmath.cos(mpmath.mpf(t)))
            s = split(mpmath.sin(mpmath.mpf(t)))
            f.write("2,%r,%r,%r,%r,%r\n" % (t, c[0], c[1], s[0], s[1]))


if __name__ == "__main__":
    main()
