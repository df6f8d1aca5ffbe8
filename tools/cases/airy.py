# Airy functions Ai, Ai', Bi, Bi' over the whole plane, plain and scaled.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/airy.py tests/data/airy.csv
#
# - a polar grid: |z| from 1e-3 to 200 (plain) and to 2000 (scaled), 16 directions each
#   (multiples of pi/8 moved by a small offset that changes with the radius) together with the
#   special directions 0, +-pi/3, +-2pi/3, the negative real axis from above (Im z = +0 and
#   -0) and from below (a small negative imaginary part);
# - points scattered at random (fixed seed), log-uniform in |z| and uniform in arg z;
# - points at and beside the real zeros of each function, to |z| = 200;
# - the edges of the double range of plain values: rays on which Re zeta runs through
#   650 ... 760 (Ai, Ai' underflow) and -760 ... -650 (Ai, Ai', Bi, Bi' overflow);
# - the series/K-form seam |z| = 1 and tiny arguments.
import math
import random

import mpmath

FUNCS = ("Ai", "Aip", "Bi", "Bip")
CASES = []


def add(func, z, scaled):
    CASES.append((func, 0, float(z.real), float(z.imag), scaled))


def polar(r, theta):
    return complex(r * math.cos(theta), r * math.sin(theta))


def on_cut(r):
    # The negative real axis: from above with +0 and -0, from below with a small Im z < 0.
    return [complex(-r, 0.0), complex(-r, -0.0), complex(-r, -r * 2.0 ** -30)]


for scaled, top, steps in ((0, 200.0, 34), (1, 2000.0, 40)):
    for i in range(steps + 1):
        r = 10.0 ** (-3 + i * (math.log10(top) + 3) / steps)
        r = float(repr(r))
        points = []
        for k in range(-7, 9):
            points.append(polar(r, k * math.pi / 8 + 0.11 * math.sin(1.7 * i + k)))
        for theta in (0.0, math.pi / 3, -math.pi / 3, 2 * math.pi / 3, -2 * math.pi / 3):
            points.append(polar(r, theta))
        points += on_cut(r)
        for func in FUNCS:
            for z in points:
                add(func, z, scaled)

rng = random.Random(20260651)
for scaled, top in ((0, 200.0), (1, 2000.0)):
    for _ in range(150):
        r = 10.0 ** rng.uniform(-3, math.log10(top))
        theta = rng.uniform(-math.pi, math.pi)
        z = polar(r, theta)
        for func in FUNCS:
            add(func, z, scaled)

# Real zeros (negative axis), the double nearest each and points beside it.
mpmath.mp.dps = 30
zero_of = {
    "Ai": lambda k: mpmath.airyaizero(k),
    "Aip": lambda k: mpmath.airyaizero(k, 1),
    "Bi": lambda k: mpmath.airybizero(k),
    "Bip": lambda k: mpmath.airybizero(k, 1),
}
for func in FUNCS:
    for k in (1, 2, 3, 4, 5, 7, 10, 15, 22, 35, 50, 80, 120, 180, 260, 350, 450, 600):
        x = float(zero_of[func](k))
        for scaled in (0, 1):
            add(func, complex(x, 0.0), scaled)
            add(func, complex(x, 1e-3), scaled)
            add(func, complex(x * (1 + 2.0 ** -40), -1e-6), scaled)

# Edges of the double range of plain values (and the scaled values there).
edges = (650.0, 680.0, 700.0, 702.0, 704.0, 706.0, 707.0, 708.0, 708.5, 709.0, 709.5, 710.0,
         711.0, 712.0, 715.0, 720.0, 730.0, 740.0, 744.0, 746.0, 750.0, 760.0)
for theta in (0.0, 0.3, -0.55):  # Re zeta > 0: Ai, Ai' underflow, Bi, Bi' overflow
    c = math.cos(1.5 * theta)
    for e in edges:
        r = float(repr((1.5 * e / c) ** (2.0 / 3.0)))
        for func in FUNCS:
            add(func, polar(r, theta), 0)
for theta in (1.2, -1.6, 2.0, -2.5, 2.9):  # Re zeta < 0: everything overflows
    c = -math.cos(1.5 * theta)
    for e in edges[:16]:
        r = float(repr((1.5 * e / c) ** (2.0 / 3.0)))
        for func in FUNCS:
            add(func, polar(r, theta), 0)
for func in FUNCS:
    for z in (complex(200.0, 0.0), complex(0.0, -200.0), complex(600.0, 0.0),
              complex(-200.0, 0.0), complex(0.0, 200.0)):
        add(func, z, 0)
        add(func, z, 1)

# The seam at |z| = 1, tiny arguments and z = 0.
for func in FUNCS:
    for scaled in (0, 1):
        for z in (complex(1.0, 0.0), complex(1.0001, 0.0), complex(0.9999, 0.0),
                  complex(-1.0, 0.0), complex(-1.0001, 0.0), complex(0.0, 1.0),
                  complex(0.0, 1.0001), polar(1.0, 2.0), polar(1.0 + 2.0 ** -20, 2.0),
                  polar(1.0, -1.0), complex(0.0, 0.0), complex(1e-17, 0.0),
                  complex(-3e-17, 2e-17), complex(1e-9, -1e-9), complex(2e-6, 0.0),
                  complex(-2.0, 0.0), complex(-2.0, -0.0), complex(2.0, 0.0)):
            add(func, z, scaled)
