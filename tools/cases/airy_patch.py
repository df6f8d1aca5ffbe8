# Airy functions Ai, Ai', Bi, Bi' where the drivers take the cell table of the amplitudes
# (1 < |z| < 9.655 off the real axis), at every phase.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/airy_patch.py tests/data/airy_patch.csv
#
# - radii from just above the series region (|z| = 1) to just below the large-|zeta| region,
#   among them the radii of cell edges in log|zeta| (every third edge) and their neighbours;
# - at each radius 32 directions (multiples of pi/16 moved by an offset that changes with the
#   radius) and the lines where the connection formulae change form: the Stokes lines
#   arg z = +-2pi/3 (where the amplitude jumps by the Stokes phenomenon, e^(-2|zeta|): 13 % at
#   |z| = 1) exactly, one unit in the last place of the angle to either side, and 1e-9, 1e-3
#   radians to either side; the anti-Stokes lines +-pi/3 and the positive and negative real
#   axis approached to 1e-12 and 1e-6 radians from either side;
# - 300 points scattered at random (fixed seed), uniform in |z| over (1, 9.655).
import math
import random

FUNCS = ("Ai", "Aip", "Bi", "Bip")
CASES = []


def add(z, scaled):
    for func in FUNCS:
        CASES.append((func, 0, float(z.real), float(z.imag), scaled))


def polar(r, theta):
    return complex(r * math.cos(theta), r * math.sin(theta))


# |z| at the cell edges in log|zeta|: zeta = (2/3) |z|^(3/2), edges exp(ln(2/3) + j step).
step = (math.log(20.0) - math.log(2.0 / 3.0)) / 34
edges = [(1.5 * math.exp(math.log(2.0 / 3.0) + j * step)) ** (2.0 / 3.0) for j in range(1, 34, 3)]
radii = [1.0 + 2.0 ** -40, 1.0001, 1.05, 1.3, 1.7, 2.0, 2.5, 3.2, 4.0, 5.0, 6.3, 8.0, 9.6, 9.65]
radii += edges + [e * (1 + 2.0 ** -45) for e in edges[::3]]
for i, r in enumerate(radii):
    r = float(repr(r))
    points = [polar(r, k * math.pi / 16 + 0.05 * math.sin(1.9 * i + k)) for k in range(-15, 17)]
    for line in (2 * math.pi / 3, -2 * math.pi / 3):
        points.append(polar(r, line))
        points.append(polar(r, math.nextafter(line, 4.0)))
        points.append(polar(r, math.nextafter(line, -4.0)))
        for off in (1e-9, -1e-9, 1e-3, -1e-3):
            points.append(polar(r, line + off))
    for line in (math.pi / 3, -math.pi / 3):
        for off in (0.0, 1e-9, -1e-9):
            points.append(polar(r, line + off))
    for off in (1e-12, 1e-6):
        points += [polar(r, off), polar(r, -off), polar(r, math.pi - off), polar(r, -math.pi + off)]
    for scaled in (0, 1):
        for z in points:
            add(z, scaled)

rng = random.Random(20261225)
for _ in range(300):
    r = rng.uniform(1.0, 9.655)
    add(polar(r, rng.uniform(-math.pi, math.pi)), rng.randrange(2))
