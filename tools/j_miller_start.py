#!/usr/bin/python3
"""Measures the start of Miller's backward recurrence for J (real_j_miller, the predicate
real_j_miller_steps in src/select/real_general_region.hpp).

Recurring down from C_L = 1, C_L+1 = 0 gives C_l proportional to J_l*Y_L+1 - Y_l*J_L+1: beside
J_l it carries the part (J_L+1/Y_L+1)*Y_l of Y. At the order s = max(nu, x) (the highest order
where the pair is read, or the turning point where J and Y part) that part is below 2^-57 of
J_s when |J_L+1/Y_L+1| <= 2^-57 |J_s/Y_s|; below s it does not grow relative to the pair. For
each (x, nu) of a grid this prints the smallest such L - s (in steps of 1/4) beside the start the
code takes, 8 x^(1/3) + 2, and the least margin.

    /usr/bin/python3 tools/j_miller_start.py
"""
import mpmath as mp

mp.mp.dps = 30


def ratio(order, x):
    return abs(mp.besselj(order, x) / mp.bessely(order, x))


def main():
    least = None
    for x in (0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
              16, 17, 18, 19, 20, 25, 30, 40, 60, 100, 150):
        for nu in (0.0, 0.3, 0.5, 1.3, 1.5, 2.5, 3.7, 5.5, 7.2, 9.5, 10.3, 15.6, 19.5, 20.3, 25.0,
                   30.5, 60.5, 100.5, 150.0):
            s = max(nu, x)
            target = mp.mpf(2) ** -57 * ratio(s, x)
            d = 0.0
            while ratio(s + d + 1, x) > target:
                d += 0.25
            taken = 8.0 * x ** (1.0 / 3.0) + 2.0
            margin = taken - d
            least = margin if least is None else min(least, margin)
            print("x %6.1f  nu %6.1f  needed %6.2f  = %5.2f x^(1/3)  taken %6.2f  margin %5.2f"
                  % (x, nu, d, d / x ** (1.0 / 3.0), taken, margin))
    print("least margin %.2f orders" % least)


if __name__ == "__main__":
    main()
