# The real axis where the functions are real there and where they are not: Ai, Ai', Bi, Bi'
# on the negative axis and at 0 (plain and scaled: scaled Ai and Ai' are complex for z < 0,
# scaled Bi and Bi' real), J and I of integer order (negative orders too) on the negative axis,
# and beside them the orders and functions that are complex there (J, I of non-integer order,
# Y, K). Im z = -0 rows are the same values (the upper side of the cut).
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/real_axis.py tests/data/real_axis.csv

CASES = []
for func in ("Ai", "Aip", "Bi", "Bip"):
    for x in (-1e6, -1000.5, -37.5, -10.0, -5.25, -2.5, -2.3381074104597670, -0.3, -0.0625, 0.0):
        for scaled in (0, 1):
            CASES.append((func, 0, x, 0.0, scaled))
    CASES.append((func, 0, -5.25, -0.0, 0))
for func in ("J", "I"):
    for nu in (0, 1, 2, 5, -3, -8, 30):
        for x in (-1e-5, -0.75, -2.7, -30.0, -200.5):
            for scaled in (0, 1):
                CASES.append((func, nu, x, 0.0, scaled))
    CASES.append((func, 2, -2.7, -0.0, 0))
    # complex on the negative axis
    for nu in (0.5, -2.5, 1.25):
        CASES.append((func, nu, -2.7, 0.0, 0))
for func in ("Y", "K"):
    for nu in (0, 2):
        CASES.append((func, nu, -2.7, 0.0, 0))
