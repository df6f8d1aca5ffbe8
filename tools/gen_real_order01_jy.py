#!/usr/bin/python3
"""Generates src/methods/real_order01_jy_tables.hpp, the coefficient tables of the real-axis
evaluation of J0, J1, Y0, Y1 at x > 0 (src/methods/real_order01_jy.cpp).

    /usr/bin/python3 tools/gen_real_order01_jy.py src/methods/real_order01_jy_tables.hpp [--jobs N]
    /usr/bin/python3 tools/gen_real_order01_jy.py --check src/methods/real_order01_jy_tables.hpp

--check regenerates in memory and compares with the file: exit 0 when identical, 1 when not,
77 when mpmath is missing (the ctest drivers.real_order01_jy_tables_are_regenerable).

Every coefficient is fitted here with mpmath (50 digits): interpolation at the Chebyshev
points of the interval, converted to powers of the local variable, each coefficient rounded
to the nearest double. The script then measures each fitted piece, exact and with its rounded
coefficients (exact arithmetic, 96 points per piece and the ends), against mpmath (see
measure: relative, against the modulus / 8 next to a zero) and stops with an error when one
misses its target; the figures it prints, and writes into the header, are those errors.

Forms (f one of J0, J1, Y0, Y1; x > 0; CONFIG below):
  x < small_end (1 for J0, J1; 2 for Y0; 1.5 for Y1), powers of w = x^2 - c^2, formed as
  (x - c)(x + c), on [0, 1) and [1, small_end) (DLMF 10.8.1, 10.8.2 for the logarithmic parts):
      J0 = P(w),  J1 = x P(w),
      Y0 = (2/pi) ln(x) J0(x) + P(w),  Y1 = (2/pi) ln(x) J1(x) - (2/pi)/x + x P(w),
    each P entire (the Y forms take away the logarithm and the pole).
  small_end <= x < ASYMPTOTIC_START, cells of width CELL_WIDTH: f = P(t). Where a zero of f
    lies within ZERO_REACH of the cell, P is about that zero (stored as c_hi + c_lo,
    t = (x - c_hi) - c_lo, P(0) = 0 exactly), so that f keeps its relative accuracy next to
    the zero; elsewhere about the cell's start a, t = x - a, with P(0) = f(a) as a
    double-double (the nearest double to f(a) and the remainder), so that f(a) comes out
    correctly rounded and the constant's rounding does not reach the rest of the cell.
  x >= ASYMPTOTIC_START, modulus and phase (DLMF 10.18.3, 10.18.17, 10.18.18):
      J_n = M cos(theta), Y_n = M sin(theta),  theta = x - (2n + 1) pi/4 + phi,
      M sqrt(x) = A(u), phi x = B(u), u = 1/x^2,
    A and B smooth in u on [0, 1/ASYMPTOTIC_START^2] (A(0) = sqrt(2/pi), B(0) = (4n^2 - 1)/8).
  The reduction x - m pi/4 (m odd) takes pi/4 in three parts, PI4_BITS bits each for the first
  two, so that m times either is exact for m < 2^(53 - PI4_BITS).
  sin r = r + r^3 S(r^2), cos r = 1 - r^2/2 + r^4 C(r^2) for |r| <= KERNEL_REACH.
Targets (TARGET, ROUNDED_TARGET, PHASE_TARGET): the error of each piece before the rounding
of the evaluation itself; the phase B to an absolute error of phi far below an ulp of the
reduced argument.
"""
import argparse
import multiprocessing
import sys

try:
    import mpmath as mp
except ImportError:  # the regeneration check is skipped without mpmath
    if "--check" in sys.argv:
        sys.exit(77)
    raise

DPS = 50
CELL_WIDTH = 0.5
ASYMPTOTIC_START = 16.0
ZERO_REACH = 0.35
PI4_BITS = 33
KERNEL_REACH = 0.7854 + 0.025  # pi/4 + |phi| at x >= 16
FUNCS = ("J0", "J1", "Y0", "Y1")

# Per function: where the cells start (x below: the small-x forms), and the two small-x pieces
# [0, 1) and [1, small_end) (none for J: its cells start at 1, which spares the band 1 ... 5 a
# branch), each a polynomial of the given degree (highest power) in v - c^2 = (x - c)(x + c),
# c the piece's root (an exact double).
# Y1 leaves its small-x form at 1.5: at 2 the form's three terms cancel to a fifth of their
# size, 0.2 units from the zero at 2.197.
CONFIG = {
    "J0": dict(small_end=1.0, low=(0.0, 7), high=None, cell_degree=11),
    "J1": dict(small_end=1.0, low=(0.0, 7), high=None, cell_degree=11),
    "Y0": dict(small_end=2.0, low=(0.75, 8), high=(1.5, 9), cell_degree=12),
    "Y1": dict(small_end=1.5, low=(0.0, 8), high=(1.25, 8), cell_degree=15),
}
AMPLITUDE_DEGREE = 7
PHASE_DEGREE = 8
SIN_DEGREE = 6
COS_DEGREE = 6

TARGET = 2e-17            # every fitted piece (see measure)
ROUNDED_TARGET = 1.8e-16  # the same with the coefficients rounded to doubles (0.8 eps)
PHASE_TARGET = 2e-18      # absolute error of phi


def cell_count(name):
    return int(round((ASYMPTOTIC_START - CONFIG[name]["small_end"]) / CELL_WIDTH))


def f_value(name, x):
    n = int(name[1])
    return mp.besselj(n, x) if name[0] == "J" else mp.bessely(n, x)


def small_part(name, v):
    """The entire part P(v) of the small-x form of `name` at v = x^2 > 0."""
    x = mp.sqrt(v)
    two_pi = 2 / mp.pi
    if name == "J0":
        return mp.besselj(0, x)
    if name == "J1":
        return mp.besselj(1, x) / x
    if name == "Y0":
        return mp.bessely(0, x) - two_pi * mp.log(x) * mp.besselj(0, x)
    return (mp.bessely(1, x) - two_pi * mp.log(x) * mp.besselj(1, x) + two_pi / x) / x


def chebyshev_points(a, b, n):
    return [(a + b) / 2 + (b - a) / 2 * mp.cos(mp.pi * (k + mp.mpf(1) / 2) / n) for k in range(n)]


def fit_powers(points, values):
    """Coefficients c_0..c_d (d = len - 1) of the interpolating polynomial in powers of t."""
    d = len(points) - 1
    a = mp.matrix([[t ** j for j in range(d + 1)] for t in points])
    c = mp.lu_solve(a, mp.matrix(values))
    return [c[j] for j in range(d + 1)]


def rounded(coefficients):
    return [float(c) for c in coefficients]


def poly(c, t):
    s = mp.mpf(0)
    for v in reversed(c):
        s = s * t + mp.mpf(v)
    return s


def check_points(a, b, n=96):
    return [a + (b - a) * mp.mpf(k) / n for k in range(n + 1)]


def small_form(name, v, p):
    """The small-x form of `name` at v = x^2 with the entire part p (the J parts exact)."""
    x = mp.sqrt(v)
    two_pi = 2 / mp.pi
    if name == "J0":
        return p
    if name == "J1":
        return x * p
    if name == "Y0":
        return two_pi * mp.log(x) * mp.besselj(0, x) + p
    return two_pi * mp.log(x) * mp.besselj(1, x) - two_pi / x + x * p


def measure(name, x, got):
    """Error of `got` against f(x): relative, but against M/8 where |f| is smaller (M the
    modulus sqrt(J^2 + Y^2)), as next to a zero the accuracy test measures against M."""
    n = int(name[1])
    f = f_value(name, x)
    m = mp.sqrt(mp.besselj(n, x) ** 2 + mp.bessely(n, x) ** 2)
    return abs(got - f) / max(abs(f), m / 8)


def fit_small(job):
    name, piece = job
    mp.mp.dps = DPS
    lo, hi = (0, 1) if piece == "low" else (1, CONFIG[name]["small_end"])
    root, d = CONFIG[name][piece]
    vc = mp.mpf(root) ** 2
    va, vb = mp.mpf(lo) ** 2, mp.mpf(hi) ** 2
    pts = chebyshev_points(va - vc, vb - vc, d + 1)
    exact = fit_powers(pts, [small_part(name, vc + w) for w in pts])
    c = rounded(exact)
    err = [0, 0]
    for v in check_points(max(va, vb / 10 ** 6), vb):
        x = mp.sqrt(v)
        for i, cf in enumerate((exact, c)):
            err[i] = max(err[i], measure(name, x, small_form(name, v, poly(cf, v - vc))))
    return name, piece, root, c, float(err[0]), float(err[1])


def cell_zero(name, a, b):
    """The zero of `name` within ZERO_REACH of [a, b] (mpmath), or None."""
    n = int(name[1])
    zero = mp.besseljzero if name[0] == "J" else mp.besselyzero
    k = 1
    while True:
        z = zero(n, k)
        if z > b + ZERO_REACH:
            return None
        if z >= a - ZERO_REACH:
            return z
        k += 1


def fit_cell(job):
    name, index = job
    mp.mp.dps = DPS
    a = mp.mpf(CONFIG[name]["small_end"]) + index * mp.mpf(CELL_WIDTH)
    b = a + mp.mpf(CELL_WIDTH)
    d = CONFIG[name]["cell_degree"]
    z = cell_zero(name, a, b)
    if z is None:
        # About the cell's start, with P(0) = f(a) as a double-double: the start's value comes
        # out correctly rounded (f(1), f(1.5), ... exactly as the nearest double), and the
        # constant's rounding does not reach the rest of the cell.
        c = a
        pts = chebyshev_points(a - c, b - c, d + 1)
        exact = fit_powers(pts, [f_value(name, c + t) for t in pts])
        hi, lo = float(c), 0.0
        coef = rounded(exact)
        coef[0] = float(f_value(name, a))
        value_lo = float(exact[0] - mp.mpf(coef[0]))
    else:
        c = z
        pts = chebyshev_points(a - z, b - z, d)  # P(t) = t g(t), g of degree d - 1
        exact = [mp.mpf(0)] + fit_powers(pts, [f_value(name, z + t) / t for t in pts])
        hi = float(z)
        lo = float(z - mp.mpf(hi))
        coef = rounded(exact)
        value_lo = 0.0
    err = [0, 0]
    as_evaluated = [mp.mpf(coef[0]) + mp.mpf(value_lo)] + coef[1:]
    for t in check_points(a - c, b - c):
        if t == 0:
            continue
        for i, cf in enumerate((exact, as_evaluated)):
            err[i] = max(err[i], measure(name, c + t, poly(cf, t)))
    return name, index, hi, lo, coef, float(err[0]), float(err[1]), z is not None, value_lo


def modulus_phase(n, x):
    j = mp.besselj(n, x)
    y = mp.bessely(n, x)
    m = mp.sqrt(j * j + y * y)
    phi = mp.arg((j + 1j * y) * mp.exp(-1j * (x - (2 * n + 1) * mp.pi / 4)))
    return m * mp.sqrt(x), phi * x


def fit_asymptotic(n):
    mp.mp.dps = DPS
    umax = 1 / mp.mpf(ASYMPTOTIC_START) ** 2
    amp = {}

    def at(u):
        if u not in amp:
            amp[u] = modulus_phase(n, 1 / mp.sqrt(u))
        return amp[u]

    pa = chebyshev_points(mp.mpf(0), umax, AMPLITUDE_DEGREE + 1)
    ea = fit_powers(pa, [at(u)[0] for u in pa])
    ca = rounded(ea)
    pb = chebyshev_points(mp.mpf(0), umax, PHASE_DEGREE + 1)
    cb = rounded(fit_powers(pb, [at(u)[1] for u in pb]))
    checks = check_points(umax / 64, umax, 48) + [1 / mp.mpf(x) ** 2 for x in (300, 1000, 4000, 32768)]
    err_a = [0, 0]
    err_b = 0
    for u in checks:
        a, b = at(u)
        for i, cf in enumerate((ea, ca)):
            err_a[i] = max(err_a[i], abs(poly(cf, u) / a - 1))
        err_b = max(err_b, abs(poly(cb, u) - b) * mp.sqrt(u))  # absolute error of phi
    return n, ca, cb, float(err_a[0]), float(err_a[1]), float(err_b)


def fit_kernels():
    mp.mp.dps = DPS
    wmax = mp.mpf(KERNEL_REACH) ** 2

    def s_part(w):
        r = mp.sqrt(w)
        return (mp.sin(r) - r) / (r * w)

    def c_part(w):
        r = mp.sqrt(w)
        return (mp.cos(r) - 1 + w / 2) / (w * w)

    ps = chebyshev_points(mp.mpf(0), wmax, SIN_DEGREE + 1)
    cs = rounded(fit_powers(ps, [s_part(w) for w in ps]))
    pc = chebyshev_points(mp.mpf(0), wmax, COS_DEGREE + 1)
    cc = rounded(fit_powers(pc, [c_part(w) for w in pc]))
    err_s = 0
    err_c = 0
    for w in check_points(wmax / 10 ** 6, wmax):
        r = mp.sqrt(w)
        err_s = max(err_s, abs((r + r * w * poly(cs, w)) / mp.sin(r) - 1))
        err_c = max(err_c, abs((1 - w / 2 + w * w * poly(cc, w)) / mp.cos(r) - 1))
    return cs, cc, float(err_s), float(err_c)


def pi4_parts():
    mp.mp.dps = DPS
    q = mp.pi / 4
    parts = []
    for bits in (PI4_BITS, PI4_BITS, 53):
        e = mp.floor(mp.log(abs(q), 2))
        scale = mp.mpf(2) ** (bits - 1 - e)
        p = mp.nint(q * scale) / scale if bits < 53 else mp.mpf(float(q))
        parts.append(float(p))
        q -= mp.mpf(float(p))
    return parts, float(q)


def fmt(v):
    return repr(float(v))


def wrapped(values, indent):
    """The numbers as C++ initialiser lines (comma after each), at most 100 columns."""
    lines = []
    line = indent
    for v in values:
        item = fmt(v) + ","
        if len(line) + len(item) + 1 > 100 and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += item + " "
    lines.append(line.rstrip())
    return lines


def emit_array(out, declaration, values):
    out.append(declaration + " = {")
    out.extend(wrapped(values, "    "))
    out.append("};")


def emit_rows(out, declaration, rows, comments):
    out.append(declaration + " = {")
    for row, comment in zip(rows, comments):
        out.append("    // " + comment)
        out.append("    {")
        out.extend(wrapped(row, "        "))
        out.append("    },")
    out.append("};")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    mp.mp.dps = DPS

    with multiprocessing.Pool(args.jobs) as pool:
        small = pool.map(fit_small, [(f, p) for f in FUNCS for p in ("low", "high")
                                     if CONFIG[f][p] is not None])
        cells = pool.map(fit_cell, [(f, i) for f in FUNCS for i in range(cell_count(f))])
        asym = pool.map(fit_asymptotic, (0, 1))
    cs, cc, err_s, err_c = fit_kernels()
    pi4, pi4_rest = pi4_parts()

    failed = False
    report = []
    for name, piece, vc, c, err, err_rounded in small:
        report.append("%s x in %s: max %.2e, with rounded coefficients %.2e"
                      % (name, "[0, 1)" if piece == "low" else "[1, %g)" % CONFIG[name]["small_end"],
                         err, err_rounded))
        failed |= err > TARGET or err_rounded > ROUNDED_TARGET
    for name in FUNCS:
        mine = [c for c in cells if c[0] == name]
        worst = max(mine, key=lambda c: c[5])
        worst_rounded = max(mine, key=lambda c: c[6])
        zeros = sum(1 for c in mine if c[7])
        report.append("%s cells: %d (%d about a zero), max %.2e (cell %d), rounded %.2e (cell %d)"
                      % (name, len(mine), zeros, worst[5], worst[1], worst_rounded[6], worst_rounded[1]))
        failed |= worst[5] > TARGET or worst_rounded[6] > ROUNDED_TARGET
    for n, ca, cb, ea, ea_rounded, eb in asym:
        report.append("order %d, x >= %g: amplitude max %.2e, rounded %.2e; phase max abs %.2e"
                      % (n, ASYMPTOTIC_START, ea, ea_rounded, eb))
        failed |= ea > TARGET or ea_rounded > ROUNDED_TARGET or eb > PHASE_TARGET
    report.append("sin, cos kernels: max %.2e, %.2e" % (err_s, err_c))
    failed |= err_s > TARGET or err_c > TARGET
    if not args.check:
        for line in report:
            print(line, file=sys.stderr)
    if failed:
        print("a piece misses its target", file=sys.stderr)
        sys.exit(1)

    out = []
    out.append("// Generated by tools/gen_real_order01_jy.py: do not edit.")
    out.append("// Regenerate with: /usr/bin/python3 tools/gen_real_order01_jy.py "
               "src/methods/real_order01_jy_tables.hpp")
    out.append("// Coefficients of the real-axis J0, J1, Y0, Y1 of real_order01_jy.cpp (the forms and the")
    out.append("// fits are described in the script); errors of the fits (see the script's measure):")
    for line in report:
        out.append("//   " + line)
    out.append("#pragma once")
    out.append("")
    out.append("namespace quorvane::detail::real_order01 {")
    out.append("")
    out.append("inline constexpr double cell_width = %s;" % fmt(CELL_WIDTH))
    out.append("inline constexpr double asymptotic_start = %s;" % fmt(ASYMPTOTIC_START))
    out.append("")
    out.append("// pi/4 = pi4[0] + pi4[1] + pi4[2] + %.3e; the first two of %d bits." % (pi4_rest, PI4_BITS))
    emit_array(out, "inline constexpr double pi4[3]", pi4)
    out.append("")
    out.append("// A cell of small_end + k cell_width <= x < small_end + (k + 1) cell_width: f = c[0] +")
    out.append("// (value_lo + t (c[1] + c[2] t + ...)), t = (x - center_hi) - center_lo; about a zero")
    out.append("// c[0] = value_lo = 0, about the cell's start center_lo = 0.")
    out.append("template <int Degree>")
    out.append("struct Cell {")
    out.append("    double center_hi;")
    out.append("    double center_lo;")
    out.append("    double value_lo;")
    out.append("    double c[Degree + 1];")
    out.append("};")
    out.append("")
    for name in FUNCS:
        cfg = CONFIG[name]
        low = [r for r in small if r[0] == name and r[1] == "low"][0]
        high = [r for r in small if r[0] == name and r[1] == "high"]
        out.append("// %s" % name)
        out.append("struct %sTable {" % name)
        out.append("    static constexpr double small_end = %s;" % fmt(cfg["small_end"]))
        out.append("    static constexpr int cell_count = %d;" % cell_count(name))
        out.append("    static constexpr int cell_degree = %d;" % cfg["cell_degree"])
        out.append("    // x < 1%s: the entire part P((x - root)(x + root))."
                   % (" and 1 <= x < small_end" if high else ""))
        out.append("    static constexpr int low_degree = %d;" % cfg["low"][1])
        out.append("    static constexpr double low_root = %s;" % fmt(low[2]))
        out.append("    static constexpr double low[low_degree + 1] = {")
        out.extend(wrapped(low[3], "        "))
        out.append("    };")
        if high:
            high = high[0]
            out.append("    static constexpr int high_degree = %d;" % cfg["high"][1])
            out.append("    static constexpr double high_root = %s;" % fmt(high[2]))
            out.append("    static constexpr double high[high_degree + 1] = {")
            out.extend(wrapped(high[3], "        "))
            out.append("    };")
        out.append("    static constexpr Cell<cell_degree> cells[cell_count] = {")
        for c in sorted((c for c in cells if c[0] == name), key=lambda c: c[1]):
            out.append("        // [%g, %g)%s" % (cfg["small_end"] + c[1] * CELL_WIDTH,
                                                  cfg["small_end"] + (c[1] + 1) * CELL_WIDTH,
                                                  ", about the zero" if c[7] else ""))
            out.append("        {%s, %s, %s, {" % (fmt(c[2]), fmt(c[3]), fmt(c[8])))
            out.extend(wrapped(c[4], "            "))
            out.append("        }},")
        out.append("    };")
        out.append("};")
        out.append("")
    out.append("// x >= asymptotic_start: M sqrt(x) = A(u), phi x = B(u), u = 1/x^2, orders 0 and 1.")
    out.append("inline constexpr int amplitude_degree = %d;" % AMPLITUDE_DEGREE)
    out.append("inline constexpr int phase_degree = %d;" % PHASE_DEGREE)
    emit_rows(out, "inline constexpr double amplitude[2][amplitude_degree + 1]",
              [a[1] for a in asym], ["order 0", "order 1"])
    emit_rows(out, "inline constexpr double phase[2][phase_degree + 1]",
              [a[2] for a in asym], ["order 0", "order 1"])
    out.append("")
    out.append("// sin r = r + r^3 S(w), cos r = 1 - w/2 + w^2 C(w), w = r^2, |r| <= %s." % KERNEL_REACH)
    out.append("inline constexpr int sin_degree = %d;" % SIN_DEGREE)
    out.append("inline constexpr int cos_degree = %d;" % COS_DEGREE)
    emit_array(out, "inline constexpr double sin_coefficients[sin_degree + 1]", cs)
    emit_array(out, "inline constexpr double cos_coefficients[cos_degree + 1]", cc)
    out.append("")
    out.append("}  // namespace quorvane::detail::real_order01")
    text = "\n".join(out) + "\n"
    if args.check:
        with open(args.output) as fh:
            same = fh.read() == text
        if not same:
            print("%s differs from what the script generates" % args.output, file=sys.stderr)
        sys.exit(0 if same else 1)
    with open(args.output, "w") as fh:
        fh.write(text)


if __name__ == "__main__":
    main()
