#!/usr/bin/python3
"""Term counts of the real Debye expansion of I and K (src/methods/real_debye_ik.cpp).

    /usr/bin/python3 tools/real_debye_term_bounds.py

The Debye polynomials u_k(t) (DLMF 10.41.10: u_(k+1) = t^2(1 - t^2)u_k'/2 +
(1/8) int_0^t (1 - 5s^2) u_k(s) ds) exactly in rational arithmetic; B_k = max |u_k(t)| over
0 <= t <= 1 (a grid of 4000 points refined by golden-section search, mpmath at 40 digits). With
n terms u_0 .. u_(n-1) the first term left out is at most B_n / nu^n; it is below 2^-55 (an
eighth of an ulp of a sum near 1) from nu_n = (B_n 2^55)^(1/n) on. The script prints B_n and
nu_n for n = 2 .. 15 and the table of real_debye_ik_terms (order thresholds, highest count
first). The tabulated u_0 .. u_14 allow 15 terms, enough from nu = 20.0.
Since u_k(t)/nu^k = P_k(t^2)/s^k (u_k = t^k P_k(t^2), s = nu/t = sqrt(nu^2 + x^2)), the same holds
with C_n = max |P_n(t^2)| over 0 <= t <= 1 from s_n = (C_n 2^55)^(1/n) on: far above the turning
point (s >> nu) that needs fewer terms. The second table gives those thresholds in s.
"""
from fractions import Fraction

import mpmath

mpmath.mp.dps = 40


def debye_polynomials(count):
    """u_0 .. u_(count-1) as {power: Fraction}."""
    u = [{0: Fraction(1)}]
    while len(u) < count:
        p = u[-1]
        nxt = {}
        for k, c in p.items():  # t^2 (1 - t^2) p' / 2
            if k:
                nxt[k + 1] = nxt.get(k + 1, 0) + Fraction(k, 2) * c
                nxt[k + 3] = nxt.get(k + 3, 0) - Fraction(k, 2) * c
        for k, c in p.items():  # (1/8) int_0^t (1 - 5 s^2) p(s) ds
            nxt[k + 1] = nxt.get(k + 1, 0) + c / (8 * (k + 1))
            nxt[k + 3] = nxt.get(k + 3, 0) - 5 * c / (8 * (k + 3))
        u.append({k: c for k, c in nxt.items() if c})
    return u


def value(p, t):
    return sum(mpmath.mpf(c.numerator) / c.denominator * t ** k for k, c in p.items())


def bound(p):
    grid = [mpmath.mpf(i) / 4000 for i in range(4001)]
    best = max(grid, key=lambda t: abs(value(p, t)))
    a, b = max(best - mpmath.mpf(1) / 4000, 0), min(best + mpmath.mpf(1) / 4000, 1)
    g = (mpmath.sqrt(5) - 1) / 2
    for _ in range(80):
        c, d = b - g * (b - a), a + g * (b - a)
        if abs(value(p, c)) > abs(value(p, d)):
            b = d
        else:
            a = c
    return max(abs(value(p, (a + b) / 2)), abs(value(p, 0)), abs(value(p, 1)))


def main():
    u = debye_polynomials(16)
    rows = []
    srows = []
    for n in range(2, 16):
        b = bound(u[n])
        c = bound({k - n: v for k, v in u[n].items()})  # P_n(t^2) = u_n(t)/t^n
        srows.append((n, c, (c * mpmath.mpf(2) ** 55) ** (mpmath.mpf(1) / n)))
        nu = (b * mpmath.mpf(2) ** 55) ** (mpmath.mpf(1) / n)
        rows.append((n, b, nu))
        print("n = %2d terms: B_n = %.4e, enough from nu = %.2f" % (n, float(b), float(nu)))
    print("thresholds (terms, from order):")
    for n, _, nu in sorted(rows, key=lambda r: -r[0]):
        print("    {%d, %.1f}," % (n, float(mpmath.ceil(nu * 10) / 10)))
    print("thresholds in s (terms, from s):")
    for n, c, sn in sorted(srows, key=lambda r: -r[0]):
        print("    {%d, %.1f},  // C_n = %.4e" % (n, float(mpmath.ceil(sn * 10) / 10), float(c)))


if __name__ == "__main__":
    main()
