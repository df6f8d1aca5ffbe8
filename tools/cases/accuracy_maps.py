# Grids over the square |Re z|, |Im z| <= 50 for the accuracy maps of the report: J of order
# 1.5, K of order 0.75 and Ai, plain values. Regenerate with:
#   /usr/bin/python3 tools/refgen.py tools/cases/accuracy_maps.py tests/data/accuracy_maps.csv
N = 49
HALF = 50.0
CASES = []
for func, nu in (("J", 1.5), ("K", 0.75), ("Ai", 0.0)):
    for i in range(N):
        for k in range(N):
            x = -HALF + 2.0 * HALF * i / (N - 1)
            y = -HALF + 2.0 * HALF * k / (N - 1)
            if func == "K" and x == 0.0 and y == 0.0:
                continue
            CASES.append((func, nu, x, y, False))
