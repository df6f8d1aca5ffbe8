# K(nu, z) near the ends of the double range, plain and scaled: tiny |z| (~1e-100), where the
# small-argument series starts its recurrence in the scale set for large values, and orders up to
# where K approaches the overflow threshold at small |z|, where the forward recurrence moves into
# that set on the way. Four consecutive orders from each lowest order.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/k_extreme.py tests/data/k_extreme.csv
POINTS_AND_ORDERS = [
    ((2.0 ** -332, 0.0), (0.0, 0.4375, 0.5, 0.75)),
    ((2.0 ** -332, 2.0 ** -333), (0.0, 0.25, 0.5625)),
    ((0.0, 2.0 ** -300), (0.0, 0.3125)),
    ((2.0 ** -7, 0.0), (70.25, 72.5, 73.0)),
    ((2.0 ** -7, 2.0 ** -7), (71.75, 74.0)),
    ((0.0, 2.0 ** -6), (72.25,)),
    ((1.5, 0.25), (200.0,)),
]
CASES = []
for (zre, zim), orders in POINTS_AND_ORDERS:
    for nu0 in orders:
        for j in range(4):
            for scaled in (0, 1):
                CASES.append(("K", nu0 + j, zre, zim, scaled))
