# Plain K(nu, z) with Re z above exp_limit_reduced (~664.87), for tests/kfunc: the factor e^-z is
# applied member by member at the end, and the lowest members that underflow are set to zero.
# Long ladders run from orders whose values underflow to orders whose values are back in range.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/k_deferred.py tests/data/k_deferred.csv

# (z_re, z_im, lowest order, number of consecutive orders)
SEQUENCES = [
    (665.0, 0.5, 0.25, 4),      # just above the limit: nothing underflows
    (670.0, 3.0, 0.0, 3),
    (690.0, 3000.0, 0.3125, 3),
    (680.0, -200.0, 1.5, 4),
    (700.0, 0.0, 0.0, 100),     # members 1..86 underflow
    (703.0, 0.0, 0.75, 100),
    (705.0, 40.0, 0.25, 130),
    (702.0, -30.0, 0.5, 120),   # half-integer orders: closed form start
    (708.0, 250.0, 0.0625, 140),
    (690.5, 1.0, 0.375, 40),
    (1500.0, 10.0, 0.75, 3),    # everything underflows
    (900.0, -5.0, 20.0, 2),
]

CASES = []
for zre, zim, nu0, count in SEQUENCES:
    for j in range(count):
        CASES.append(("K", nu0 + j, zre, zim, 0))
