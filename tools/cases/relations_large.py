# Large orders and arguments for the identity checks of tools/refgen.py (tests/refdata): orders
# 200.5 and 999.75 (with nu + 1), |z| = 60, 1000, 6000 in seven directions, scaled values.
# About three minutes with 15 processes.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/relations_large.py tests/data/relations_large.csv
import math
CASES=[]
for nu in (200.5, 999.75):
    for r in (60.0, 1000.0, 6000.0):
        for t in (0.0, 0.7, 1.6, 2.5, math.pi, -0.4, -2.0):
            zre=round(r*math.cos(t)*64)/64; zim=round(r*math.sin(t)*64)/64
            for o in (nu, nu+1):
                for f in ("J","Y","I","K","H1","H2"):
                    CASES.append((f,o,zre,zim,1))
