# Airy functions at points scattered over the plane (a second, independent sample beside
# tools/cases/airy.py): log-uniform |z| in [1e-3, 200] plain and [1e-3, 2000] scaled, arg z
# uniform, with a share of points within 1e-6 ... 1e-2 radians of the negative real axis on
# either side and of the rays arg z = +-pi/3, +-2pi/3.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/airy_scatter.py tests/data/airy_scatter.csv
import math
import random

rng = random.Random(77031)
CASES = []
rays = (math.pi, -math.pi, math.pi / 3, -math.pi / 3, 2 * math.pi / 3, -2 * math.pi / 3)
for scaled, top in ((0, 200.0), (1, 2000.0)):
    for i in range(700):
        r = 10.0 ** rng.uniform(-3, math.log10(top))
        if i % 3 == 0:
            ray = rays[rng.randrange(len(rays))]
            offset = 10.0 ** rng.uniform(-6, -2)
            theta = ray - offset if ray > 0 else ray + offset
            theta = theta if i % 2 == 0 else (ray + offset if ray < math.pi else ray - offset)
            theta = max(-math.pi, min(math.pi, theta))
        else:
            theta = rng.uniform(-math.pi, math.pi)
        z = complex(r * math.cos(theta), r * math.sin(theta))
        for func in ("Ai", "Aip", "Bi", "Bip"):
            CASES.append((func, 0, z.real, z.imag, scaled))
