#!/usr/bin/python3
"""Accuracy of J and Y sequences on the positive real axis against mpmath.

   tools/y_sequence_accuracy.py BUILD [--sequences N] [--seed S] [--function J|Y] [--from 0|1]

Draws N sequences of 5 consecutive orders (first order 0 ... 40 in steps of 1/256, or the
given first order, x log-uniform in 0.1 ... 316),
evaluates each with one call of the quorvane command (a row of orders, one x: a sequence) and
prints the largest and the mean error of the members in units of eps = 2^-52: relative, or of
the modulus sqrt(J^2 + Y^2) past the turning point (x > order), where J and Y oscillate. Members
whose true value lies outside [1e-280, 1e280] are left out.
"""
import argparse
import random
import subprocess

import mpmath as mp


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--sequences", type=int, default=150)
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--function", choices=["J", "Y"], default="Y")
    ap.add_argument("--from", dest="first", type=float, default=None)
    a = ap.parse_args()
    mp.mp.dps = 40
    rng = random.Random(a.seed)
    eps = 2.0 ** -52
    worst, worst_at, total, count = 0.0, None, 0.0, 0
    for _ in range(a.sequences):
        nu = round(rng.uniform(0, 40) * 256) / 256  # orders n, n+1 ... exact in binary
        if a.first is not None:
            nu = a.first
        x = round(10 ** rng.uniform(-1, 2.5), 4)
        n = 5
        # Each order is the one before plus 1, as the command checks a table's orders.
        order_list = [nu]
        for _ in range(n - 1):
            order_list.append(order_list[-1] + 1.0)
        orders = " ".join(repr(o) for o in order_list)
        out = subprocess.run([a.build + "/cli/quorvane", a.function, "[" + orders + "]", repr(x)],
                             capture_output=True, text=True, check=True).stdout
        got = [complex(t.replace("i", "j")).real for t in out.split()]
        for k in range(n):
            f = mp.bessely if a.function == "Y" else mp.besselj
            ref = f(order_list[k], x)
            if not (1e-280 <= abs(ref) <= 1e280):
                continue
            size = abs(ref)
            if x > order_list[k]:
                size = max(size, mp.sqrt(mp.besselj(order_list[k], x) ** 2 +
                                         mp.bessely(order_list[k], x) ** 2))
            e = float(abs(got[k] - ref) / size) / eps
            total += e
            count += 1
            if e > worst:
                worst, worst_at = e, (order_list[k], x)
    print("members %d  max %.3g eps at %s_%s(%s)  mean %.3g eps" %
          (count, worst, a.function, worst_at[0], worst_at[1], total / count))


if __name__ == "__main__":
    main()
