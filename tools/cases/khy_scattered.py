# Scattered points for K, H1, H2, Y (orders >= 0) and for all six Bessel and Hankel functions at
# negative orders: |z| log-uniform in [1e-3, 2e3], arguments uniform in angle, near-axis points
# (tiny imaginary or real parts of either sign), orders log-uniform up to 1000 and sometimes
# integers or half-integers, plain and scaled. Complements the grid of khy_plane.py.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/khy_scattered.py tests/data/khy_scattered.csv
import math
import random

rng = random.Random(314159)


def argument():
    r = 10.0 ** rng.uniform(-3.0, math.log10(2000.0))
    kind = rng.random()
    if kind < 0.15:  # next to the real axis, either side, either half
        return (r * rng.choice((1.0, -1.0)), r * rng.choice((1e-12, -1e-12, 1e-6, -1e-6)))
    if kind < 0.25:  # next to the imaginary axis
        return (r * rng.choice((1e-12, -1e-12, 1e-6, -1e-6)), r * rng.choice((1.0, -1.0)))
    t = rng.uniform(-math.pi, math.pi)
    return (r * math.cos(t), r * math.sin(t))


def order():
    nu = 10.0 ** rng.uniform(-2.0, 3.0)
    u = rng.random()
    if u < 0.2:
        return float(round(nu))
    if u < 0.35:
        return round(nu) + 0.5
    return nu


# Points where mpmath's besselk (used directly, and for H1/H2 through K) is wrong at large
# non-integer order: besselk(346.87733637206577, 239.71813362471326) gives -3.34e6, while the
# integral of exp(-x cosh t) cosh(nu t) over t > 0 gives 1.482e-9, and the value refgen forms
# for H2(-384.0945615530685, 262.71544163504103-152.07770634047739i) through K disagrees with
# mpmath's own hankel2 (J - iY) by a factor 13. Both results agree at 40 and 80 digits, so the
# generator's precision check cannot catch it; these points are left out.
MPMATH_BESSELK_WRONG = {
    ("K", 346.87733637206577, 239.71813362471326),
    ("H2", -384.0945615530685, 262.71544163504103),
}

CASES = []
for _ in range(1600):
    func = rng.choice(("K", "H1", "H2", "Y"))
    zre, zim = argument()
    CASES.append((func, order(), zre, zim, rng.randrange(2)))
for _ in range(1200):
    func = rng.choice(("J", "Y", "I", "K", "H1", "H2"))
    zre, zim = argument()
    CASES.append((func, -order(), zre, zim, rng.randrange(2)))
CASES = [c for c in CASES if (c[0], c[1], c[2]) not in MPMATH_BESSELK_WRONG]
