"""Real-axis table of Ai, Ai', Bi, Bi' (plain) in every band of the real-argument method
(real_airy); the same points scaled are in real_airy_bands_scaled.py:
  * six points in each piece of width 1/4 on 0 <= |x| < 2, and in each of the eight pieces in
    s = |x|^(-3/2) beyond (|x| from 2 to 1000; plain Ai, Bi only to x = 100 on the right);
  * the piece ends (|x| = k/4 and the ends in s, i.e. |x| = (k 2^(-3/2)/64)^(-2/3)) with the
    doubles one unit in the last place on either side;
  * the ends of the method's region: |x| = 1000 and x = 100 (plain) with their neighbours;
  * near the zeros on the negative axis: the first 12 zeros of each function and the 6364th
    (near -965), at relative offsets +-1e-12, +-1e-8, +-1e-4 (beside the doubles nearest the
    zeros, which are in real_zeros.py).
Random draws with a fixed seed; zeros from mpmath at 50 digits.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_airy_bands.py tests/data/real_airy_bands.csv --dps 60 --jobs 4
"""
import math
import random

import mpmath

mpmath.mp.dps = 50
S_MAX = 2.0 ** -1.5
S_BREAK_UNITS = [0, 2, 5, 10, 17, 26, 38, 51, 64]
FUNCS = ("Ai", "Aip", "Bi", "Bip")


def around(x):
    return [math.nextafter(x, -math.inf), x, math.nextafter(x, math.inf)]


def plain_in_range(func, x):
    # Plain Ai, Ai' and Bi, Bi' stay within the normal doubles above 1e-290 to x = 104.
    return x <= 104.0


CASES = []
rng = random.Random(20261224)
points = []  # (x, plain, scaled)
for sign in (1.0, -1.0):
    for k in range(8):
        for _ in range(6):
            points.append(sign * rng.uniform(0.25 * k, 0.25 * (k + 1)))
        if k > 0:
            points.extend(sign * v for v in around(0.25 * k))
    for lo, hi in zip(S_BREAK_UNITS[:-1], S_BREAK_UNITS[1:]):
        # s >= 1000^(-3/2): |x| <= 1000.
        s_lo, s_hi = max(lo * S_MAX / 64, 1000.0 ** -1.5), hi * S_MAX / 64
        for _ in range(6):
            points.append(sign * rng.uniform(s_lo, s_hi) ** (-2.0 / 3.0))
        if 0 < lo:
            points.extend(sign * v for v in around((lo * S_MAX / 64) ** (-2.0 / 3.0)))
    points.extend(sign * v for v in around(1000.0))
points.extend(around(100.0))
points.append(2.0)
points.append(-2.0)

for func in FUNCS:
    for x in points:
        if plain_in_range(func, x):
            CASES.append((func, 0, x, 0.0, 0))

zero = {
    "Ai": lambda k: mpmath.airyaizero(k),
    "Aip": lambda k: mpmath.airyaizero(k, 1),
    "Bi": lambda k: mpmath.airybizero(k),
    "Bip": lambda k: mpmath.airybizero(k, 1),
}
# Zeros far out: a_k ~ -(3 pi (4k - 1)/8)^(2/3) (DLMF 9.9.6), about -965 at k = 6364.
for func, z in zero.items():
    for k in list(range(1, 13)) + [6364]:
        a = z(k)
        for offset in (-1e-4, -1e-8, -1e-12, 1e-12, 1e-8, 1e-4):
            CASES.append((func, 0, float(a * (1 + offset)), 0.0, 0))
