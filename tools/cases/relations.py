# Points for the checks of tools/refgen.py through identities between its outputs
# (tests/refdata): the Wronskians of J/Y, I/K and H1/H2 (orders nu and nu + 1), I against J at
# the rotated argument, and scaled against plain through log10abs. Random orders in [-12, 60]
# (integers, half-integers and other dyadic fractions) and arguments over the whole plane with
# |z| from 1e-3 to 300, rounded to multiples of 2^-12; fixed seed. Then scaled Airy values up to
# |z| = 5000.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/relations.py tests/data/relations.csv
import math
import random

rng = random.Random(41)


def dyadic(x):
    return round(x * 4096) / 4096


CASES = []
for _ in range(150):
    kind = rng.random()
    if kind < 0.3:
        nu = float(rng.randint(-12, 60))
    elif kind < 0.5:
        nu = rng.randint(-24, 120) / 2
    else:
        nu = dyadic(rng.uniform(-12, 60))
    r = 10 ** rng.uniform(-3, math.log10(300))
    t = rng.uniform(-math.pi, math.pi)
    if rng.random() < 0.15:
        t = rng.choice((0.0, math.pi, math.pi / 2, -math.pi / 2))
    zre, zim = dyadic(r * math.cos(t)), dyadic(r * math.sin(t))
    if zre == 0 and zim == 0:
        zre = 1 / 1024
    scaled = int(rng.random() < 0.5)
    for order in (nu, nu + 1):
        for func in ("J", "Y", "I", "K", "H1", "H2"):
            CASES.append((func, order, zre, zim, scaled))
    # the rotated partner of I: w = iz for -pi < arg z <= pi/2, else -iz
    upper = zim < 0 or (zim == 0 and zre > 0) or (zim > 0 and zre >= 0)
    wre, wim = (-zim, zre) if upper else (zim, -zre)
    CASES.append(("J", nu, wre, wim, scaled))
    # plain partners of the scaled values
    if scaled:
        for func in ("J", "Y", "I", "K", "H1", "H2"):
            CASES.append((func, nu, zre, zim, 0))
for _ in range(60):
    r = 10 ** rng.uniform(-3, math.log10(60))
    t = rng.uniform(-math.pi, math.pi)
    zre, zim = dyadic(r * math.cos(t)), dyadic(r * math.sin(t))
    for scaled in (0, 1):
        for func in ("Ai", "Aip", "Bi", "Bip"):
            CASES.append((func, 0, zre, zim, scaled))
# Airy functions at large |z| (scaled), eleven directions
for r in (100.0, 1000.0, 5000.0):
    for t in (0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, math.pi, -0.7, -1.9, -2.8):
        zre, zim = round(r * math.cos(t) * 64) / 64, round(r * math.sin(t) * 64) / 64
        for func in ("Ai", "Aip", "Bi", "Bip"):
            CASES.append((func, 0, zre, zim, 1))
