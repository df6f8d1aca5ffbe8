"""Scaled values near 1e-290 that were returned as exactly 0 with flag 0
(tests/drivers/scaled_near_underflow_test.cpp): K and H2 of large order continued into the left
half-plane, whose members were zeroed below 1000 x smallest normal / tolerance (1e-289) instead of
1000 x smallest normal, with the neighbouring orders; and I of negative order scaled at
Re z > 745, where the factor exp(-Re z) of the K term underflowed.
mpmath's K at these orders is wrong at 60 digits: 150 digits, verified at 200.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/scaled_near_underflow.py tests/data/scaled_near_underflow.csv --dps 150 --extra 50
"""
CASES = []
# The report's rows are at the negative orders -2475.057810905969 (H2) and -2097.7805065886996
# (K, an even function of the order); the positive ones beside them.
for d in (-1.0, 0.0, 1.0):
    CASES.append(("H2", 2475.057810905969 + d, -2203.6114064466965, 1056.6703539499006, 1))
    CASES.append(("K", 2097.7805065886996 + d, -1106.1643844347534, 1733.8849861692556, 1))
CASES.append(("H2", -2475.057810905969, -2203.6114064466965, 1056.6703539499006, 1))
CASES.append(("K", -2097.7805065886996, -1106.1643844347534, 1733.8849861692556, 1))
# Their conjugates: H1 at the conjugate argument is the conjugate of H2, K alike.
CASES.append(("H1", 2475.057810905969, -2203.6114064466965, -1056.6703539499006, 1))
CASES.append(("K", 2097.7805065886996, -1106.1643844347534, -1733.8849861692556, 1))
for nu, x, y in ((-2026.5434462666051, 1031.8568499721669, 80.832133664147818),
                 (-1871.1493846893861, 952.18528310677891, -511.9947291968449),
                 (-2349.0221910885175, 1192.9433037575218, 459.18066952272682),
                 (-0.5, 800.0, 3.0), (-10.25, 1000.0, -20.0)):
    CASES.append(("I", nu, x, y, 1))
# Continued K and H of large order whose result lies near 1e-300 while one part fell below the
# range of the large-order forms (e^(-700.9)) and was dropped: a relative error of up to 1e-5
# (found by tools/scaled_plain_sweep). The part is kept as a true value now.
for func, nu, x, y in (("K", -1066.7398909730673, -692.24778359656398, 194.9297172987383),
                       ("H1", 1186.9706639937963, 449.27535359184543, -690.87846513159525),
                       ("H2", 1225.6824592752321, 532.77909471893304, 691.19064408076554),
                       ("K", 1341.9179513507729, -691.15206437876225, -702.89693259332716),
                       ("Y", -1999.783644208271, 1478.0228462324296, 691.39912166227941),
                       ("H2", -1288.2941526666211, 627.29319842054565, 690.29742502302281)):
    CASES.append((func, nu, x, y, 1))
# I of negative order scaled at Re z >= 0 where the plain K term overflows while K·e^(-Re z) does
# not (I(-2500.25, 1000)·e^(-1000) ~ 1e183 was +inf with flag 2): the K term comes from the scaled
# K at -z now.
for nu, x, y in ((-2500.25, 1000.0, 0.0), (-2500.25, 1000.0, 10.0), (-2500.25, 1000.0, -300.0),
                 (-2500.7, 1200.0, 3.0), (-184.46449279785156, 2.8691127486689485, -0.9732892394137231),
                 (-582.0464458465576, 119.67694568489976, 0.0),
                 (-655.2752294540405, 154.14302960946506, 10.559819504036668)):
    CASES.append(("I", nu, x, y, 1))
