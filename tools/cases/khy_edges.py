# Single points that the K, Hankel and Y drivers and the negative-order dispatch must get right:
# reflection at order -1/2, Y scaled far from the real axis, H on the continuation branch, K at
# tiny arguments, and values where the scaled I of negative order needs K beyond its plain range.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/khy_edges.py tests/data/khy_edges.csv
CASES = []
for scaled in (0, 1):
    for func in ("J", "Y", "I"):
        CASES.append((func, -0.5, 1.0, 0.0, scaled))
    for func in ("H1", "H2"):
        for zre, zim in ((1.0, 0.0), (3.0, 4.0), (-2.5, 0.5), (0.5, -7.0)):
            CASES.append((func, -0.5, zre, zim, scaled))
            CASES.append((func, 0.5, zre, zim, scaled))
    for nu in (0, 1, 2.5, 40):
        CASES.append(("Y", nu, 1.0, 400.0, scaled))
        CASES.append(("Y", nu, 1.0, -400.0, scaled))
    for nu in (0, 0.5, 1, 3.25, 90):
        CASES.append(("H2", nu, -1.0, 0.0, scaled))
        CASES.append(("H1", nu, -1.0, 0.0, scaled))
        CASES.append(("H2", nu, -1.0, -1e-9, scaled))
    CASES.append(("H1", 0, 1.0, 0.0, scaled))
    for nu in (0.5, 0.25, 1.5):
        CASES.append(("K", nu, 1e-300, 0.0, scaled))
        CASES.append(("K", nu, 1e-300, 1e-300, scaled))
    # I of negative order with large |Re z|: the K term must not overflow when scaled.
    for zre, zim in ((-800.0, 3.0), (-800.0, -3.0), (800.0, 1.0), (-30.0, 0.0)):
        for nu in (-0.5, -2.25):
            CASES.append(("I", nu, zre, zim, scaled))
    # K and H at large |z| and order 0 (flag 3 above 32768).
    CASES.append(("K", 0, 40000.0, 3.0, scaled))
    CASES.append(("H1", 0, -40000.0, 1.0, scaled))
