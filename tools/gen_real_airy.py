#!/usr/bin/python3
"""Generates src/methods/real_airy_tables.cpp, the fitted polynomials of the real-axis Airy
method (real_airy): Ai, Ai', Bi, Bi' of a real argument x in real arithmetic.

    /usr/bin/python3 tools/gen_real_airy.py src/methods/real_airy_tables.cpp [--jobs 4]

    /usr/bin/python3 tools/gen_real_airy.py --check src/methods/real_airy_tables.cpp

Every polynomial is the Chebyshev interpolant (near-minimax) of degree 15 of its function on
its piece, computed with mpmath at 50 digits and written in powers of w = v - origin (one
degree for all, so that C++ evaluates them by one unrolled Estrin scheme). The script measures
the error at 200 test points per piece, with exact and with double coefficients, prints both
and stops if an exact one exceeds the tolerance. --check regenerates in memory and compares
with the committed file (exit 0 equal, 1 different, 77 without mpmath).

Pieces, with xi = (2/3)|x|^(3/2) and s = |x|^(-3/2) (so xi = 2/(3s)):

  0 <= x < 2 (positive_direct): Ai, Ai', Bi, Bi' themselves on eight pieces of width 1/4, in
      w = x - (left end). On the first piece the constant is the value at 0 (so x = 0 gives
      the double nearest Ai(0) etc., as the general path does).
  x >= 2 (positive_asymptotic): in s on (0, 2^(-3/2)], eight pieces whose ends are multiples
      of 2^(-3/2)/64 (a 64-entry table gives the piece of s),
      Ai(x) e^xi x^(1/4),  Ai'(x) e^xi x^(-1/4),  Bi(x) e^-xi x^(1/4),  Bi'(x) e^-xi x^(-1/4),
      which tend to 1/(2 sqrt pi), -1/(2 sqrt pi), 1/sqrt pi, 1/sqrt pi (DLMF 9.7.5-9.7.8).
  -2 < x < 0 (negative_direct), u = -x: the modulus and phase of DLMF 9.8.3, 9.8.4,
      Ai(-u) = M cos theta, Bi(-u) = M sin theta, Ai'(-u) = N cos phi, Bi'(-u) = N sin phi,
      M, N, theta, phi themselves on eight pieces of width 1/4 in u. The phases carry their
      constant as two doubles (hi + lo), so that the phase is known to a few units of 1e-17.
  x <= -2 (negative_asymptotic): in s on the same pieces
      M u^(1/4),  N u^(-1/4)   (both tend to 1/sqrt pi, DLMF 9.8.20, 9.8.21),
      theta + xi - pi/4,  phi + xi - 3 pi/4   (both tend to 0, DLMF 9.8.22, 9.8.23).

Tolerances: relative 2^-60 for values and moduli, absolute 2^-62 for the phases.
"""
import argparse
import multiprocessing
import sys

try:
    import mpmath
except ImportError:
    sys.exit(77)

mp = mpmath.mp
mp.dps = 50
REL_TOL = mpmath.mpf(2) ** -60
ABS_TOL = mpmath.mpf(2) ** -62
TEST_POINTS = 200
DEGREE = 15

S_MAX = mpmath.mpf(2) ** mpmath.mpf(-1.5)
# Break points in s of the asymptotic pieces (x = s^(-2/3)), in units of S_MAX/64: narrower
# where the functions change faster (the e^(-2 xi) part of Bi near x = 2).
S_GRID = 64
S_BREAK_UNITS = [0, 2, 5, 10, 17, 26, 38, 51, 64]
S_BREAKS = [float(S_MAX * k / S_GRID) for k in S_BREAK_UNITS]
DIRECT_WIDTH = 0.25
DIRECT_PIECES = 8


def xi_of(u):
    return mpmath.mpf(2) / 3 * u * mpmath.sqrt(u)


def phases(u):
    """theta(u), phi(u) of DLMF 9.8.3, 9.8.4, continuous in u from theta(0) = pi/3,
    phi(0) = 2 pi/3: each is the principal atan2 moved by a multiple of 2 pi to the one nearest
    the leading term (pi/4 - xi, 3 pi/4 - xi), which the continuous phase stays within 0.3 of."""
    x = -u
    ai, bi = mpmath.airyai(x), mpmath.airybi(x)
    aip, bip = mpmath.airyai(x, 1), mpmath.airybi(x, 1)
    xi = xi_of(u)
    out = []
    for a, b, lead in ((ai, bi, mp.pi / 4 - xi), (aip, bip, 3 * mp.pi / 4 - xi)):
        t = mpmath.atan2(b, a)
        k = mpmath.nint((lead - t) / (2 * mp.pi))
        out.append(t + 2 * mp.pi * k)
    return mpmath.sqrt(ai * ai + bi * bi), mpmath.sqrt(aip * aip + bip * bip), out[0], out[1]


GROUPS = {
    "positive_direct": ("Ai", "Aip", "Bi", "Bip"),
    "negative_direct": ("M", "N", "theta", "phi"),
    "positive_asymptotic": ("GAi", "GAip", "GBi", "GBip"),
    "negative_asymptotic": ("m", "n", "htheta", "hphi"),
}


def group_values(group, v):
    """The four functions of a group at the fitting variable v (x, u or s)."""
    if group == "positive_direct":
        return (mpmath.airyai(v), mpmath.airyai(v, 1), mpmath.airybi(v), mpmath.airybi(v, 1))
    if group == "negative_direct":
        return phases(v)
    x = v ** (-mpmath.mpf(2) / 3)
    xi = mpmath.mpf(2) / (3 * v)
    q = mpmath.sqrt(mpmath.sqrt(x))
    if group == "positive_asymptotic":
        e, f = mpmath.exp(xi), mpmath.exp(-xi)
        return (mpmath.airyai(x) * e * q, mpmath.airyai(x, 1) * e / q,
                mpmath.airybi(x) * f * q, mpmath.airybi(x, 1) * f / q)
    m, n, th, ph = phases(x)
    return (m * q, n / q, th + xi - mp.pi / 4, ph + xi - 3 * mp.pi / 4)


PHASES = ("theta", "phi", "htheta", "hphi")


def chebyshev_coefficients(values):
    """Coefficients a_k of sum' a_k T_k(t) interpolating values at the Chebyshev nodes
    t_j = cos(pi (j + 1/2) / n)."""
    n = len(values)
    out = []
    for k in range(n):
        acc = mpmath.fsum(values[j] * mpmath.cos(mp.pi * k * (j + mpmath.mpf(1) / 2) / n)
                          for j in range(n))
        out.append(2 * acc / n)
    out[0] /= 2
    return out


def chebyshev_to_powers(a, lo, hi, origin):
    """Coefficients in powers of w = v - origin of sum a_k T_k(t), t = (2v - lo - hi)/(hi - lo)."""
    n = len(a)
    # T_k as polynomials in t.
    t_polys = [[mpmath.mpf(1)], [mpmath.mpf(0), mpmath.mpf(1)]]
    while len(t_polys) < n:
        p1, p0 = t_polys[-1], t_polys[-2]
        nxt = [mpmath.mpf(0)] + [2 * c for c in p1]
        for i, c in enumerate(p0):
            nxt[i] -= c
        t_polys.append(nxt)
    in_t = [mpmath.mpf(0)] * n
    for k in range(n):
        for i, c in enumerate(t_polys[k]):
            in_t[i] += a[k] * c
    # t = alpha w + beta.
    alpha = 2 / (hi - lo)
    beta = (2 * origin - lo - hi) / (hi - lo)
    out = [mpmath.mpf(0)] * n
    # (alpha w + beta)^i expanded.
    for i, c in enumerate(in_t):
        for j in range(i + 1):
            out[j] += c * mpmath.binomial(i, j) * alpha ** j * beta ** (i - j)
    return out


def horner(coeffs, w):
    acc = mpmath.mpf(0)
    for c in reversed(coeffs):
        acc = acc * w + c
    return acc


def fit_piece(task):
    """(group, lo, hi, origin, pinned): per function of the group the coefficients (powers of
    w = v - origin), the errors with exact and with double coefficients (relative, or absolute
    for a phase). pinned: the constant is the value at the origin (the left end)."""
    group, lo, hi, origin, pinned = task
    lo, hi, origin = mpmath.mpf(lo), mpmath.mpf(hi), mpmath.mpf(origin)
    asymptotic_at_zero = lo == 0 and group.endswith("asymptotic")
    tests = [lo + (hi - lo) * (mpmath.mpf(k) + mpmath.mpf(1) / 2) / TEST_POINTS
             for k in range(TEST_POINTS)] + [hi]
    if not asymptotic_at_zero:
        tests.append(lo)
    exact = [group_values(group, t) for t in tests]
    n = DEGREE + 1
    nodes = [(lo + hi) / 2 + (hi - lo) / 2 * mpmath.cos(mp.pi * (j + mpmath.mpf(1) / 2) / n)
             for j in range(n)]
    node_values = [group_values(group, t) for t in nodes]
    f0 = group_values(group, origin) if pinned else None
    out = []
    for i, name in enumerate(GROUPS[group]):
        absolute = name in PHASES
        if pinned:
            # p(w) = f(origin) + w q(w), q of degree DEGREE - 1 interpolating (f - f0)/w.
            sub = [(lo + hi) / 2 + (hi - lo) / 2 * mpmath.cos(mp.pi * (j + mpmath.mpf(1) / 2) / (n - 1))
                   for j in range(n - 1)]
            vals = [(group_values(group, t)[i] - f0[i]) / (t - origin) for t in sub]
            coeffs = [f0[i]] + chebyshev_to_powers(chebyshev_coefficients(vals), lo, hi, origin)
        else:
            vals = [node_values[j][i] for j in range(n)]
            coeffs = chebyshev_to_powers(chebyshev_coefficients(vals), lo, hi, origin)
        rounded = [mpmath.mpf(float(c)) for c in coeffs]
        if absolute:
            hi_c = float(coeffs[0])
            rounded[0] = mpmath.mpf(hi_c) + mpmath.mpf(float(coeffs[0] - mpmath.mpf(hi_c)))
        errs = []
        for cs in (coeffs, rounded):
            err = mpmath.mpf(0)
            for t, ex in zip(tests, exact):
                e = abs(horner(cs, t - origin) - ex[i])
                if not absolute:
                    e /= abs(ex[i])
                err = max(err, e)
            errs.append(float(err))
        out.append((name, float(lo), float(hi), float(origin), coeffs, errs[0], errs[1]))
    return out


def tasks():
    out = []
    for group in ("positive_direct", "negative_direct"):
        for k in range(DIRECT_PIECES):
            lo, hi = k * DIRECT_WIDTH, (k + 1) * DIRECT_WIDTH
            pinned = k == 0 and group == "positive_direct"
            out.append((group, lo, hi, lo if pinned else (lo + hi) / 2, pinned))
    for group in ("positive_asymptotic", "negative_asymptotic"):
        for lo, hi in zip(S_BREAKS[:-1], S_BREAKS[1:]):
            out.append((group, lo, hi, (lo + hi) / 2, False))
    return out


def split_bits(v, bits):
    """v rounded toward zero to `bits` significant bits."""
    m, e = mpmath.frexp(v)
    return mpmath.floor(m * 2 ** bits) * mpmath.mpf(2) ** (e - bits)


def constant_lines():
    """The constants of the phase arithmetic: pi/4, 3 pi/4 and 2/3 as hi + lo; pi/2 in three
    parts for the reduction (the first two of 33 bits, so that n times each is exact for
    |n| < 2^20); 2/pi; the Taylor coefficients of sin (odd powers 3 ... 17) and cos (even powers
    2 ... 16), which reach 1e-19 relative on |r| <= pi/4 + 1e-3."""
    out = []

    def pair(name, v):
        hi = float(v)
        out.append("const double %s[2] = {%r, %r};" % (name, hi, float(v - mpmath.mpf(hi))))

    pair("quarter_pi", mp.pi / 4)
    pair("three_quarter_pi", 3 * mp.pi / 4)
    pair("two_thirds", mpmath.mpf(2) / 3)
    p1 = split_bits(mp.pi / 2, 33)
    p2 = split_bits(mp.pi / 2 - p1, 33)
    p3 = mp.pi / 2 - p1 - p2
    out.append("const double half_pi_parts[3] = {%r, %r, %r};" % (float(p1), float(p2), float(p3)))
    out.append("const double two_over_pi = %r;" % float(2 / mp.pi))
    sin_c = [float((-1) ** k / mpmath.factorial(2 * k + 1)) for k in range(1, 9)]
    cos_c = [float((-1) ** k / mpmath.factorial(2 * k)) for k in range(1, 9)]
    out.append("const double sin_taylor[8] = {%s};" % ", ".join(repr(c) for c in sin_c))
    out.append("const double cos_taylor[8] = {%s};" % ", ".join(repr(c) for c in cos_c))
    out.append("")
    return out


def c_double(v):
    return repr(float(v))


def generate(jobs):
    with multiprocessing.Pool(jobs) as pool:
        results = [r for piece in pool.map(fit_piece, tasks(), chunksize=1) for r in piece]
    groups = {}
    for r in results:
        groups.setdefault(r[0], []).append(r)
    lines = [
        "// generated by tools/gen_real_airy.py, do not edit; regenerate with",
        "//     /usr/bin/python3 tools/gen_real_airy.py src/methods/real_airy_tables.cpp",
        "// Fitted polynomials of real_airy (the script says what each one is): per piece its",
        "// lower end, upper end and origin, and %d coefficients of w = v - origin from the" % (DEGREE + 1),
        "// constant up (a phase has its constant as two doubles, hi then lo: %d per piece)." % (DEGREE + 2),
        '#include "methods/real_airy.hpp"',
        "",
        "namespace quorvane::detail::real_airy_tables {",
        "",
        "static_assert(degree == %d && direct_pieces == %d && asymptotic_pieces == %d &&"
        % (DEGREE, DIRECT_PIECES, len(S_BREAKS) - 1),
        "              s_grid == %d);" % S_GRID,
        "",
    ]
    report = []
    bad = []
    for group, names in GROUPS.items():
        for name in names:
            pieces = groups[name]
            coeff_text, piece_text = [], []
            for (_, lo, hi, origin, coeffs, err, err_r) in pieces:
                cs = [c_double(c) for c in coeffs]
                if name in PHASES:
                    hi_c = float(coeffs[0])
                    cs = [repr(hi_c), repr(float(coeffs[0] - mpmath.mpf(hi_c)))] + cs[1:]
                piece_text.append("    {%r, %r, %r}," % (lo, hi, origin))
                coeff_text.append("    " + ", ".join(cs) + ",")
                tol = ABS_TOL if name in PHASES else REL_TOL
                if err > tol:
                    bad.append("%s [%g, %g]: %.3g" % (name, lo, hi, err))
                report.append("%-7s [%.5g, %.5g]  error %.2e (double coefficients %.2e)%s"
                              % (name, lo, hi, err, err_r,
                                 " absolute" if name in PHASES else " relative"))
            per = DEGREE + (2 if name in PHASES else 1)
            lines.append("const double %s_coefficients[%d] = {" % (name, per * len(pieces)))
            lines.extend(coeff_text)
            lines.append("};")
            lines.append("const Piece %s_pieces[%d] = {" % (name, len(pieces)))
            lines.extend(piece_text)
            lines.append("};")
            lines.append("")
    # Piece of s by the 64-entry grid.
    index = []
    for k in range(S_GRID):
        index.append(max(i for i, b in enumerate(S_BREAK_UNITS[:-1]) if b <= k))
    lines.append("const unsigned char s_piece[%d] = {%s};" % (S_GRID + 1,
                 ", ".join(str(i) for i in index + [index[-1]])))
    lines.append("const double s_grid_scale = %r;  // 64 / 2^(-3/2)" % float(S_GRID / S_MAX))
    lines.extend(constant_lines())
    lines.append("}  // namespace quorvane::detail::real_airy_tables")
    return "\n".join(lines) + "\n", report, bad


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    text, report, bad = generate(args.jobs)
    if bad:
        sys.exit("fits above their tolerance: " + "; ".join(bad))
    if args.check:
        with open(args.output) as f:
            same = f.read() == text
        print("%s: %s" % (args.output, "as generated" if same else "differs from the generator's output"))
        sys.exit(0 if same else 1)
    with open(args.output, "w") as f:
        f.write(text)
    print("\n".join(report))


if __name__ == "__main__":
    main()
