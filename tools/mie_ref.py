#!/usr/bin/python3
"""Reference values of the Mie example (examples/mie/), computed with mpmath.

Usage (Debian's python3-mpmath, run with /usr/bin/python3):

    /usr/bin/python3 tools/mie_ref.py tests/data/mie.csv tests/data/mie_coefficients.csv [--jobs N]

For each sphere of the table CASES (size parameter x, relative refractive index m, Im m >= 0,
time factor e^(-i omega t)) it computes, with the series summed to convergence (to
floor(x + 16 x^(1/3) + 40), where the terms are below 1e-60 of the sums; the verification pass
sums 20 terms more):

    a_n, b_n      the Mie coefficients
    Q_ext         (2/x^2) sum (2n+1) Re(a_n + b_n)
    Q_sca         (2/x^2) sum (2n+1) (|a_n|^2 + |b_n|^2)
    Q_back        (1/x^2) |sum (2n+1) (-1)^n (a_n - b_n)|^2
    g             (4/(x^2 Q_sca)) [sum n(n+2)/(n+1) Re(a_n a*_{n+1} + b_n b*_{n+1})
                                   + sum (2n+1)/(n(n+1)) Re(a_n b*_n)]

and writes them with the condition numbers of the two sums that cancel (cond_back, cond_g:
sum of the moduli of the terms over the modulus of the sum, the relative error of the sum in
units of the relative error of its terms) and of every quantity with respect to the inputs
(cin_*: the largest relative change per relative change of x, Re m or Im m), and a_n, b_n at n = 1, n_max/2 and n_max, where n_max =
floor(x + 8 x^(1/3) + 3) is the example's cut-off (written too). It prints, for information,
how far the sums cut at n_max are from the converged ones.

Method, independent of the double code under test and of any Bessel-function code:
* psi_n(x) = x j_n(x) and zeta_n(x) = x y_n(x) of the real x by the recurrence
  f_{n+1} = (2n+1)/x f_n - f_{n-1} (DLMF 10.51.1): zeta upward from zeta_{-1} = sin x,
  zeta_0 = -cos x; psi downward (Miller) from far above and normalized to psi_{-1} = cos x,
  psi_0 = sin x; xi_n = psi_n + i zeta_n.
* D_n(z) = psi_n'(z)/psi_n(z) of z = m x by the downward recurrence
  D_{n-1} = n/z - 1/(D_n + n/z), started from D = 0 far above max(n_max, |z|), where the error
  of the start is damped by (psi_N/psi_n)^2 to far below the working precision.
* a_n = ((D_n/m + n/x) psi_n - psi_{n-1}) / ((D_n/m + n/x) xi_n - xi_{n-1}),
  b_n = ((m D_n + n/x) psi_n - psi_{n-1}) / ((m D_n + n/x) xi_n - xi_{n-1}).
Every case is computed twice: at DPS digits with one start order of the downward recurrences,
and at DPS + EXTRA digits with start orders 50 % farther out and 20 more terms; a case is written only when both passes
agree to AGREEMENT relative in every written quantity. The recurrences are also spot-checked
against mpmath's own besselj at half-integer orders (psi_n(x) and D_n(m x) at n = 1 and
n = min(n_max, 30), where |m x| <= 2000), to 1e-25 relative.
"""

import argparse
import math
import multiprocessing
import random
import sys

import mpmath
from mpmath import mp, mpf, mpc

DPS = 60
EXTRA = 30
AGREEMENT = mpf("1e-30")
STEP = mpf("1e-25")

# (x, Re m, Im m): exactly representable doubles, written as Python floats (converted exactly).
CASES = [
    # Rayleigh spheres: non-absorbing, absorbing, strongly absorbing, metal-like; the smallest
    # size parameter accepted.
    (1e-40, 1.33, 0.0), (1e-40, 1.5, 0.1),
    (1e-3, 1.33, 0.0), (1e-3, 1.5, 0.1), (1e-3, 1.5, 10.0), (1e-3, 1000.0, 1000.0),
    (0.1, 1.33, 0.0), (0.1, 2.0, 1.0),
    # Resonance region: water, absorbing, strongly absorbing, a bubble (m < 1), index near 1.
    (1.0, 1.33, 0.0), (1.0, 1.5, 0.1), (1.0, 10.0, 10.0), (3.0, 0.75, 0.0),
    (10.0, 1.33, 0.0), (10.0, 1.5, 0.1), (10.0, 1.5, 10.0), (10.0, 1.05, 0.0),
    (50.0, 200.0, 10.0),
    # Large spheres.
    (100.0, 1.33, 0.0), (100.0, 1.5, 0.1), (100.0, 1.33, 1e-8), (100.0, 5.0, 10.0),
    (1000.0, 1.33, 0.0), (1000.0, 1.5, 0.1), (980.0, 1.5, 10.0),
    (5000.0, 2.0, 0.0),
    # Scattered cases: metal-like, high index with weak absorption, and points between.
    (0.5, 0.1, 4.0), (0.3, 3.5, 0.01), (7.25, 1.6, 0.6), (31.5, 4.0, 2.0), (250.0, 1.2, 0.05),
    (500.0, 10.0, 10.0), (2000.0, 1.33, 0.0), (3000.0, 2.5, 1.0),
    (1e4, 1.33, 0.0), (1e4, 0.75, 0.0), (1e4, 0.9, 0.1), (1e4, 1.0, 0.001),
]


def scattered_cases(count, seed):
    """Spheres drawn across the accepted range: x log-uniform in [1e-3, 1e4], Re m
    log-uniform in [0.05, 50], Im m 0 (a quarter of them) or log-uniform in [1e-8, 10], kept
    when |m x| <= 1e4."""
    rng = random.Random(seed)
    cases = []
    while len(cases) < count:
        x = 10.0 ** rng.uniform(-3.0, 4.0)
        m_re = 10.0 ** rng.uniform(math.log10(0.05), math.log10(50.0))
        m_im = 0.0 if rng.random() < 0.25 else 10.0 ** rng.uniform(-8.0, 1.0)
        if abs(complex(m_re, m_im)) * x <= 1e4:
            cases.append((x, m_re, m_im))
    return cases


CASES += scattered_cases(20, 20261224)


def n_max_of(x):
    """The series cut-off of the example, from the double x."""
    return int(x + 8.0 * x ** (1.0 / 3.0) + 3.0)


def start_order(n_max, z, stretch):
    """Where the downward recurrence of D starts: beyond max(n_max, |z|) by 25 Airy scales
    (|z|/2)^(1/3) plus 60 orders, times `stretch`."""
    base = max(n_max, int(mpmath.ceil(abs(z))))
    return base + int(stretch * (25 * float((abs(z) / 2) ** (mpf(1) / 3)) + 60))


def riccati_real(x, n_max, stretch):
    """psi_n(x) and zeta_n(x) for n = 0 .. n_max (index n). zeta by the upward recurrence
    (it grows, or oscillates, with n); psi by the downward one (Miller's method: psi is the
    minimal solution), started from 0 and 1 at the order of the D recurrence and normalized to
    psi_0 = sin x, psi_{-1} = cos x in the least-squares sense (exact where either is small)."""
    zeta = [-mpmath.cos(x)]
    zeta_prev = mpmath.sin(x)
    for n in range(0, n_max):
        zeta_next = (2 * n + 1) / x * zeta[n] - zeta_prev
        zeta_prev = zeta[n]
        zeta.append(zeta_next)
    top = start_order(n_max, x, stretch)
    above, current = mpf(0), mpf(1)
    psi = [None] * (n_max + 1)
    for n in range(top, -1, -1):        # current = f_n, above = f_{n+1}
        if n <= n_max:
            psi[n] = current
        below = (2 * n + 1) / x * current - above
        above, current = current, below
    f0, fm1 = psi[0], current            # f_0 and f_{-1}
    scale = (mpmath.sin(x) * f0 + mpmath.cos(x) * fm1) / (f0 ** 2 + fm1 ** 2)
    return [scale * v for v in psi], zeta


def log_derivative(z, n_max, start):
    """D_n(z) for n = 0 .. n_max (index n), downward from D_start = 0."""
    d = mpc(0)
    out = [None] * (n_max + 1)
    for n in range(start, 0, -1):
        if n <= n_max:
            out[n] = d
        q = n / z
        d = q - 1 / (d + q)
    out[0] = d
    return out


def mie_coefficients(x, m, terms, stretch):
    """a_n, b_n for n = 1 .. terms (index n), psi_n(x) and D_n(m x), at the current precision."""
    z = m * x
    psi, zeta = riccati_real(x, terms, stretch)
    xi = [p + 1j * q for p, q in zip(psi, zeta)]
    d = log_derivative(z, terms, start_order(terms, z, stretch))
    a = [None]
    b = [None]
    for n in range(1, terms + 1):
        ta = d[n] / m + n / x
        tb = m * d[n] + n / x
        a.append((ta * psi[n] - psi[n - 1]) / (ta * xi[n] - xi[n - 1]))
        b.append((tb * psi[n] - psi[n - 1]) / (tb * xi[n] - xi[n - 1]))
    return a, b, psi, d


def mie_sums(x, a, b, terms):
    """Q_ext, Q_sca, Q_back, g and the condition numbers from a_n, b_n, n = 1 .. terms."""
    ext = mpf(0)
    sca = mpf(0)
    back = mpc(0)
    back_abs = mpf(0)
    g_terms = []
    for n in range(1, terms + 1):
        w = 2 * n + 1
        ext += w * (a[n] + b[n]).real
        sca += w * (abs(a[n]) ** 2 + abs(b[n]) ** 2)
        term = w * (-1) ** n * (a[n] - b[n])
        back += term
        back_abs += abs(term)
        if n < terms:
            g_terms.append(mpf(n * (n + 2)) / (n + 1)
                           * (a[n] * mpmath.conj(a[n + 1]) + b[n] * mpmath.conj(b[n + 1])).real)
        g_terms.append(mpf(w) / (n * (n + 1)) * (a[n] * mpmath.conj(b[n])).real)
    g_sum = mpmath.fsum(g_terms)
    g_abs = mpmath.fsum(abs(t) for t in g_terms)
    return {
        "qext": 2 * ext / x ** 2,
        "qsca": 2 * sca / x ** 2,
        "qback": abs(back) ** 2 / x ** 2,
        "g": 4 * g_sum / (x ** 2 * (2 * sca / x ** 2)),
        "cond_back": back_abs / abs(back),
        "cond_g": g_abs / abs(g_sum),
    }


def relative(u, v):
    return abs(u - v) / abs(v) if v != 0 else abs(u)


def spot_check(x, m, result):
    """psi_n(x) and D_n(m x) from the recurrences against mpmath's besselj."""
    z = m * x
    if abs(z) > 2000:
        return
    worst = mpf(0)
    for n in sorted({1, min(result["n_max"], 30)}):
        psi = mpmath.sqrt(mpmath.pi * x / 2) * mpmath.besselj(n + mpf(1) / 2, x)
        j0 = mpmath.besselj(n - mpf(1) / 2, z)
        j1 = mpmath.besselj(n + mpf(1) / 2, z)
        d = j0 / j1 - n / z
        worst = max(worst, relative(result["psi"][n], psi), relative(result["d"][n], d))
    if worst > mpf("1e-25"):
        raise RuntimeError(f"spot check of x={x} m={m}: {mpmath.nstr(worst, 3)}")


def sum_length(x):
    """Terms of the converged sums: 16 x^(1/3) + 40 beyond x, where the terms are below
    1e-60 of the sums (the verification pass adds 20 more)."""
    return int(x + 16.0 * x ** (1.0 / 3.0) + 40.0)


def compute(case):
    x_in, m_re, m_im = case
    n_max = n_max_of(x_in)
    passes = []
    # The plain form of b_n cancels to ~x^2 of its terms for small x: digits for that.
    small = 4 * max(0, math.ceil(-math.log10(x_in)))
    for dps, stretch, extra in ((DPS + small, 1.0, 0), (DPS + small + EXTRA, 1.5, 20)):
        mp.dps = dps
        x = mpf(x_in)
        m = mpc(mpf(m_re), mpf(m_im))
        terms = sum_length(x_in) + extra
        a, b, psi, d = mie_coefficients(x, m, terms, stretch)
        result = mie_sums(x, a, b, terms)
        result["coefficients"] = [(n, a[n], b[n]) for n in sorted({1, max(1, n_max // 2), n_max})]
        result["psi"], result["d"], result["n_max"] = psi, d, n_max
        # The remainder of the example's cut-off (printed, not written).
        truncated = mie_sums(x, a, b, n_max)
        result["remainder"] = max(relative(truncated[k], result[k]) for k in ("qext", "qsca"))
        passes.append(result)
    low, high = passes
    spot_check(mpf(x_in), mpc(mpf(m_re), mpf(m_im)), high)
    worst = max(relative(low[k], high[k]) for k in ("qext", "qsca", "qback", "g"))
    for (_, a0, b0), (_, a1, b1) in zip(low["coefficients"], high["coefficients"]):
        worst = max(worst, relative(a0, a1), relative(b0, b1))
    if worst > AGREEMENT:
        raise RuntimeError(f"x={x_in} m={m_re}+{m_im}i: passes differ by {mpmath.nstr(worst, 3)}")
    input_conditions(case, high)
    return case, high, float(worst), float(high["remainder"])


def input_conditions(case, result):
    """The condition numbers of the written quantities with respect to the inputs: the largest
    relative change per unit relative change of x, of Re m or of Im m (a resonance of a sphere
    of high real index makes them large; the rounding of a computation acts like such changes),
    by differences with the relative step STEP at DPS digits; into result["cin_<quantity>"]
    and, for each written coefficient pair, as its fourth member."""
    x_in, m_re, m_im = case
    mp.dps = DPS + 4 * max(0, math.ceil(-math.log10(x_in)))
    x = mpf(x_in)
    m = mpc(mpf(m_re), mpf(m_im))
    terms = sum_length(x_in)
    picks = [n for n, _, _ in result["coefficients"]]
    keys = ("qext", "qsca", "qback", "g")
    worst = {k: mpf(0) for k in keys}
    coefficient_worst = {n: mpf(0) for n in picks}
    moves = [(x * (1 + STEP), m), (x, mpc(m.real * (1 + STEP), m.imag))]
    if m.imag != 0:
        moves.append((x, mpc(m.real, m.imag * (1 + STEP))))
    for x_moved, m_moved in moves:
        a, b, _, _ = mie_coefficients(x_moved, m_moved, terms, 1.0)
        moved = mie_sums(x_moved, a, b, terms)
        for k in keys:
            worst[k] = max(worst[k], relative(moved[k], result[k]) / STEP)
        for n, a0, b0 in result["coefficients"]:
            scale = max(abs(a0), abs(b0))
            change = max(abs(a[n] - a0), abs(b[n] - b0)) / scale if scale else mpf(0)
            coefficient_worst[n] = max(coefficient_worst[n], change / STEP)
    for k in keys:
        result["cin_" + k] = worst[k]
    result["coefficients"] = [(n, a0, b0, coefficient_worst[n])
                              for n, a0, b0 in result["coefficients"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("efficiencies")
    parser.add_argument("coefficients")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    with multiprocessing.Pool(min(args.jobs, 4)) as pool:
        results = pool.map(compute, CASES, chunksize=1)
    header = "# generated by tools/mie_ref.py (/usr/bin/python3 tools/mie_ref.py " \
             "tests/data/mie.csv tests/data/mie_coefficients.csv)\n"
    with open(args.efficiencies, "w") as out:
        out.write(header)
        out.write("x,mre,mim,nmax,qext,qsca,qback,g,cond_back,cond_g,"
                  "cin_qext,cin_qsca,cin_qback,cin_g\n")
        for (x, m_re, m_im), r, _, _ in results:
            values = [r[k] for k in ("qext", "qsca", "qback", "g", "cond_back", "cond_g",
                                     "cin_qext", "cin_qsca", "cin_qback", "cin_g")]
            out.write(",".join([repr(x), repr(m_re), repr(m_im), str(r["n_max"])]
                               + [repr(float(v)) for v in values]) + "\n")
    with open(args.coefficients, "w") as out:
        out.write(header)
        out.write("x,mre,mim,n,are,aim,bre,bim,cin\n")
        for (x, m_re, m_im), r, _, _ in results:
            for n, a, b, cin in r["coefficients"]:
                parts = [float(a.real), float(a.imag), float(b.real), float(b.imag), float(cin)]
                out.write(",".join([repr(x), repr(m_re), repr(m_im), str(n)]
                                   + [repr(v) for v in parts]) + "\n")
    for (x, m_re, m_im), r, worst, remainder in results:
        print(f"x={x:g} m={m_re:g}+{m_im:g}i n_max={r['n_max']} Q_ext={float(r['qext']):.6g} "
              f"passes agree to {worst:.1e}; the sums cut at n_max differ by {remainder:.1e}", file=sys.stderr)


if __name__ == "__main__":
    main()
