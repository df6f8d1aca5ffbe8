# Small table exercising every function of tools/refgen.py: plain and scaled, negative and
# fractional orders, both half-planes, the negative real axis (Im z = -0 is the upper side),
# z = 0, values beyond the double range and exponentially small Hankel values.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/example.py tests/data/example.csv

CASES = []
for func in ("J", "Y", "I", "K", "H1", "H2"):
    for nu in (0, 0.5, -1.25, 3):
        for zre, zim in ((1.5, 0.0), (3.0, 4.0), (-2.0, 0.5), (0.75, -6.0), (-5.0, -0.0)):
            for scaled in (0, 1):
                CASES.append((func, nu, zre, zim, scaled))
for func in ("Ai", "Aip", "Bi", "Bip"):
    for zre, zim in ((0.0, 0.0), (1.5, 0.0), (-7.25, 0.0), (2.0, 3.0), (-1.0, -2.5)):
        for scaled in (0, 1):
            CASES.append((func, 0, zre, zim, scaled))
CASES += [
    # z = 0: finite values, zeros and poles
    ("J", 0, 0.0, 0.0, 0), ("J", 2, 0.0, 0.0, 0), ("J", -0.5, 0.0, 0.0, 0),
    ("I", -2, 0.0, 0.0, 1), ("Y", -0.5, 0.0, 0.0, 0), ("Y", 1, 0.0, 0.0, 0),
    ("K", 0, 0.0, 0.0, 0), ("H1", 0.5, 0.0, 0.0, 1),
    # outside the double range (plain) and its scaled counterpart
    ("I", 0, 800.0, 0.0, 0), ("I", 0, 800.0, 0.0, 1),
    ("K", 1, 800.0, 0.0, 0), ("K", 1, 800.0, 0.0, 1),
    ("Ai", 0, 120.0, 0.0, 0), ("Bi", 0, 120.0, 0.0, 0),
    # Hankel functions where J +- iY would cancel
    ("H1", 0.5, 2.0, 100.0, 0), ("H2", 0.5, 2.0, -100.0, 0),
    # J far from its oscillation: tiny J, large Y
    ("J", 50, 1.0, 0.0, 0), ("J", 10, -0.003, 0.0, 0),
]
