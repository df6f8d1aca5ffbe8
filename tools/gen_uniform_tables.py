#!/usr/bin/python3
"""Generates src/methods/uniform_tables.cpp, the coefficient tables of the uniform asymptotic
expansions for large order.

    /usr/bin/python3 tools/gen_uniform_tables.py src/methods/uniform_tables.cpp

Every table is derived here from its defining rule in exact rational arithmetic (fractions);
mpmath enters only for the irrational factor 2^(1/3) of the zeta and B_k series and for the
two prefactor constants. Each value is the double nearest the exact value.

Tables (index 0 in C++ is position 1 of the formulas):
  debye_coefficients[120]   Debye polynomials u_0 .. u_14 (DLMF 10.41.10), falling powers
                            t^(3k), t^(3k-2), .., t^k, polynomial u_k from position k(k+1)/2.
  debye_prefactor_constants[2]  1/sqrt(2 pi) (I) and sqrt(pi/2) (K).
  airy_lambda[14], airy_mu[14]  lambda_s = (3/2)^s u_s and mu_s = (3/2)^s v_s with u_s, v_s
                            the Airy coefficients of DLMF 9.7.2.
  airy_zeta_coefficients[30] zeta/w2 = 2^(-2/3) S(w2)^(2/3), S(x) = sum 3 x^m/(2m+3), since
                            (2/3) zeta^(3/2) = atanh(q) - q with q = sqrt(w2) (DLMF 10.20.2).
  airy_a_coefficients[180]  power series in w2 of A_1 .. A_6 (30 coefficients each),
  airy_b_coefficients[210]  power series in w2 of B_0 .. B_6 (30 coefficients each), from
                            DLMF 10.20.10 and 10.20.11 expanded about the turning point.
The expansion of A_k and B_k is a Laurent series in w2 whose negative powers must cancel; the
script checks that they do, exactly.
"""
import sys
from fractions import Fraction

import mpmath

SERIES_TERMS = 30     # coefficients of w2 kept per A_k, B_k and zeta series
DEBYE_MAX = 14        # u_0 .. u_14
A_BLOCKS = 6          # A_1 .. A_6
B_BLOCKS = 7          # B_0 .. B_6
AIRY_COEFFS = 14      # lambda_0 .. lambda_13, mu_0 .. mu_13


def debye_polynomials(kmax):
    """u_0 .. u_kmax as dicts power -> Fraction, by
    u_(k+1)(t) = t^2 (1 - t^2) u_k'(t) / 2 + (1/8) int_0^t (1 - 5 s^2) u_k(s) ds."""
    polys = [{0: Fraction(1)}]
    for _ in range(kmax):
        u = polys[-1]
        nxt = {}

        def add(power, value):
            nxt[power] = nxt.get(power, Fraction(0)) + value

        for p, c in u.items():
            if p > 0:
                d = c * p  # derivative term c p t^(p-1), times t^2 (1 - t^2) / 2
                add(p + 1, d / 2)
                add(p + 3, -d / 2)
            add(p + 1, c / (8 * (p + 1)))        # (1/8) int s^p
            add(p + 3, -5 * c / (8 * (p + 3)))   # -(5/8) int s^(p+2)
        polys.append({p: c for p, c in nxt.items() if c != 0})
    return polys


def series_power(g, alpha, n):
    """First n coefficients of g(x)^alpha for a power series g with g[0] = 1 (J.C.P. Miller's
    recurrence f_k = (1/k) sum_(j=1..k) ((alpha + 1) j - k) g_j f_(k-j))."""
    f = [Fraction(1)]
    for k in range(1, n):
        acc = Fraction(0)
        for j in range(1, min(k, len(g) - 1) + 1):
            acc += ((alpha + 1) * j - k) * g[j] * f[k - j]
        f.append(acc / k)
    return f


def airy_coefficient_lambda(s):
    num = 1
    for m in range(2 * s + 1, 6 * s, 2):
        num *= m
    den = 1
    for m in range(1, s + 1):
        den *= m
    return Fraction(num, den * 144 ** s)


def airy_coefficient_mu(s):
    if s == 0:
        return Fraction(1)
    return -Fraction(6 * s + 1, 6 * s - 1) * airy_coefficient_lambda(s)


def laurent_add(acc, shift, series, factor, top):
    """acc += factor * w^shift * series(w), keeping powers <= top."""
    for i, c in enumerate(series):
        p = shift + i
        if p > top:
            break
        acc[p] = acc.get(p, Fraction(0)) + factor * c


def turning_point_series(u, lam, mu):
    """Rational power series of A_k (k = 1..A_BLOCKS) and of B_k / 2^(1/3) (k = 0..B_BLOCKS-1).

    With q = sqrt(w2): zeta^(3/2) = w2^(3/2) S / 2, so zeta^(-3s/2) = 2^s w2^(-3s/2) S^(-s) and
    zeta^(-1/2) = 2^(1/3) w2^(-1/2) S^(-1/3); u_j(w2^(-1/2)) = sum_p c_p w2^(-p/2)."""
    top = SERIES_TERMS - 1
    need = SERIES_TERMS + 3 * B_BLOCKS + 4
    s_series = [Fraction(3, 2 * m + 3) for m in range(need)]
    a_rows, b_rows = [], []
    for k in range(1, A_BLOCKS + 1):
        acc = {}
        for s in range(0, 2 * k + 1):
            power = series_power(s_series, Fraction(-s), need)
            for p, c in u[2 * k - s].items():
                exponent = 3 * s + p
                assert exponent % 2 == 0
                laurent_add(acc, -exponent // 2, power, mu[s] * 2 ** s * c, top)
        a_rows.append(check_and_cut(acc, "A_%d" % k))
    for k in range(0, B_BLOCKS):
        acc = {}
        for s in range(0, 2 * k + 2):
            power = series_power(s_series, Fraction(-3 * s - 1, 3), need)
            for p, c in u[2 * k + 1 - s].items():
                exponent = 3 * s + p + 1
                assert exponent % 2 == 0
                laurent_add(acc, -exponent // 2, power, -lam[s] * 2 ** s * c, top)
        b_rows.append(check_and_cut(acc, "B_%d" % k))
    return a_rows, b_rows


def check_and_cut(acc, name):
    for p, c in acc.items():
        if p < 0 and c != 0:
            raise SystemExit("%s: the power w2^%d does not cancel" % (name, p))
    return [acc.get(n, Fraction(0)) for n in range(SERIES_TERMS)]


def build_tables():
    mpmath.mp.prec = 320
    u = debye_polynomials(DEBYE_MAX)
    debye = []
    for k in range(DEBYE_MAX + 1):
        for p in range(3 * k, k - 1, -2):
            debye.append(float(u[k].get(p, Fraction(0))))
    assert len(debye) == 120

    lam = [airy_coefficient_lambda(s) for s in range(AIRY_COEFFS)]
    mu = [airy_coefficient_mu(s) for s in range(AIRY_COEFFS)]

    cube_root_2 = mpmath.cbrt(2)
    s_series = [Fraction(3, 2 * m + 3) for m in range(SERIES_TERMS)]
    zeta = [float(mpmath.mpf(c.numerator) / c.denominator / cube_root_2 ** 2)
            for c in series_power(s_series, Fraction(2, 3), SERIES_TERMS)]

    a_rows, b_rows = turning_point_series(u, lam, mu)
    a_table = [float(c) for row in a_rows for c in row]
    b_table = [float(mpmath.mpf(c.numerator) / c.denominator * cube_root_2)
               for row in b_rows for c in row]

    prefactor = [float(1 / mpmath.sqrt(2 * mpmath.pi)), float(mpmath.sqrt(mpmath.pi / 2))]
    return {
        "debye_coefficients": (debye, "Debye polynomials u_0 .. u_14, falling powers",
                               [(k * (k + 1) // 2, k + 1, "u_%d" % k)
                                for k in range(DEBYE_MAX + 1)]),
        "debye_prefactor_constants": (prefactor, "1/sqrt(2 pi) (I), sqrt(pi/2) (K)",
                                      [(0, 2, None)]),
        "airy_lambda": ([float(x) for x in lam], "lambda_0 .. lambda_13", [(0, 14, None)]),
        "airy_mu": ([float(x) for x in mu], "mu_0 .. mu_13", [(0, 14, None)]),
        "airy_zeta_coefficients": (zeta, "zeta/w2 = sum_n c_n w2^n, n = 0 .. 29",
                                   [(0, 30, None)]),
        "airy_a_coefficients": (a_table, "A_1 .. A_6 as power series in w2",
                                [(30 * i, 30, "A_%d" % (i + 1)) for i in range(A_BLOCKS)]),
        "airy_b_coefficients": (b_table, "B_0 .. B_6 as power series in w2",
                                [(30 * i, 30, "B_%d" % i) for i in range(B_BLOCKS)]),
    }


ORDER = ["debye_coefficients", "debye_prefactor_constants", "airy_lambda", "airy_mu",
         "airy_zeta_coefficients", "airy_a_coefficients", "airy_b_coefficients"]


def render(tables):
    out = [
        "// Generated by tools/gen_uniform_tables.py: do not edit.",
        "// Regenerate with: /usr/bin/python3 tools/gen_uniform_tables.py "
        "src/methods/uniform_tables.cpp",
        "// Coefficient tables of the uniform asymptotic expansions for large order (Debye",
        "// polynomials, Airy coefficients, turning-point series of zeta, A_k and B_k); every",
        "// value is the double nearest its exact value.",
        '#include "methods/uniform_tables.hpp"',
        "",
        "namespace quorvane::detail {",
    ]
    for name in ORDER:
        values, title, blocks = tables[name]
        out.append("")
        out.append("// %s" % title)
        out.append("const double %s[%d] = {" % (name, len(values)))
        for start, length, label in blocks:
            if label:
                out.append("    // %s" % label)
            chunk = values[start:start + length]
            for i in range(0, len(chunk), 3):
                out.append("    " + " ".join("%s," % repr(v) for v in chunk[i:i + 3]))
        out.append("};")
    out.append("")
    out.append("}  // namespace quorvane::detail")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: gen_uniform_tables.py OUTPUT.cpp")
    text = render(build_tables())
    with open(sys.argv[1], "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
