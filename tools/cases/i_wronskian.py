# I(nu, z) in the right half-plane at |z| above large_z_bound (~21.78) and orders too large for
# the large-|z| expansion, plain and scaled (I e^-|Re z|), for the Wronskian normalisation in
# tests/ifunc. Ladders of three consecutive orders from each lowest order.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/i_wronskian.py tests/data/i_wronskian.csv
import math

ANGLES = (0.0, math.pi / 8, math.pi / 4, 3 * math.pi / 8, math.pi / 2, -math.pi / 4,
          -3 * math.pi / 8, -math.pi / 2)
CASES = []
for r, orders in ((30.0, (10.0, 10.25, 17.5, 25.5, 40.0, 57.75, 70.0, 80.0)),
                  (22.5, (0.5, 2.0, 12.0, 35.0)),
                  (60.0, (3.0, 30.25, 65.5)),
                  (250.0, (80.0,))):
    for angle in ANGLES:
        zre, zim = r * math.cos(angle), r * math.sin(angle)
        if abs(zre) < 1e-12:
            zre = 0.0
        for nu0 in orders:
            for j in range(3):
                for scaled in (0, 1):
                    CASES.append(("I", nu0 + j, zre, zim, scaled))
# |K(nu + 1, z)| below rescale_threshold (~1e-289): K is rescaled before the Wronskian is formed.
for zre, zim in ((664.0, 0.0), (660.0, 50.0)):
    for nu0 in (0.25, 30.0):
        for j in range(3):
            for scaled in (0, 1):
                CASES.append(("I", nu0 + j, zre, zim, scaled))
