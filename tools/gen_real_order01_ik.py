#!/usr/bin/python3
"""Coefficient tables of the real-axis I0, I1, K0, K1 (x > 0), fitted with mpmath.

Usage (Debian's python3-mpmath, run with /usr/bin/python3; about two minutes):

    /usr/bin/python3 tools/gen_real_order01_ik.py [--jobs N] > src/methods/real_order01_ik_tables.cpp
    /usr/bin/python3 tools/gen_real_order01_ik.py --jobs 2 --check src/methods/real_order01_ik_tables.cpp
    /usr/bin/python3 tools/gen_real_order01_ik.py --measure 20000   # accuracy of the evaluation

The pieces (what src/methods/real_order01_ik.cpp evaluates; t = x·x):
  * I, 0 <= x <= 1:    I0(x) = P(t);  I1(x) = x·P(t)                  (DLMF 10.25.2)
  * K, 0 < x <= 1:     K0(x) = −ln(x/2)·I0(x) + R(t)                  (DLMF 10.31.2)
                       K1(x) = 1/x + x·(ln(x/2)·P1(t) + R(t)), I1 = x·P1(t)   (DLMF 10.31.1)
    with R the series of the ψ terms (fitted, absolute error weighed against K itself);
  * quarter octaves [2^k(1 + j/4), 2^k(1 + (j+1)/4)), j = 0..3, k = 0..4 (x in [1, 32)):
    I(x) itself for k = 0..2 (x < 8), e^(−x)·I(x) for k = 3, 4, and e^x·K(x), as polynomials
    in s = x·2^(−k) − (1.125 + j/4) (exact), |s| <= 1/8: no exponential for plain I below 8,
    one for plain K, no square root (I itself grows too fast above 8 for a short polynomial);
  * x >= 32: the scaled S(x) = e^(−x)·√x·I(x) and e^x·√x·K(x) as polynomials in v = 32/x
    (DLMF 10.40.1, 10.40.2 give the limits 1/√(2π) and √(π/2) at v = 0).
Polynomials are evaluated by Estrin's scheme (pairs c_i + c_(i+1)·s combined with s², s⁴, s⁸),
whose short dependency chains suit a caller evaluating many points.
Every polynomial is a minimax fit (Remez exchange on a dense grid at 40 digits) of the relative
error (for R: of the error relative to K), rounded to double; its fitted error is printed in the
generated file and must stay below 0.2 ε, so that the evaluation's rounding (a few half-ulps)
is what remains. --check regenerates the tables and compares them with the committed file;
--measure evaluates the pieces in double (Python floats: the same IEEE operations
as the C++ with -ffp-contract=off, and the same libm exp, log, sqrt) at random points against
mpmath and prints max and mean error in ε per piece.
"""
import math
import random
import sys

try:
    import mpmath as mp
except ImportError:  # the regeneration check is skipped without mpmath
    sys.stderr.write("gen_real_order01_ik: mpmath is not installed\n")
    sys.exit(77)

mp.mp.dps = 40
EPS = 2.0 ** -52
FIT_LIMIT = 0.2 * EPS  # largest fitted error accepted for any piece
TAIL_START = 32
OCTAVES = 5  # quarter-octave tables over [1, 2^OCTAVES)
I_PLAIN_OCTAVES = 3  # I itself below 2^I_PLAIN_OCTAVES, e^(−x)·I above
TABLE_DEGREE = {"i": 12, "k": 13}


def remez(g, s0, s1, deg, weight=None, grid=500, iters=15):
    """Minimax polynomial c_0 + c_1 s + ... for g on [s0, s1], error (p - g)·weight, weight
    1/|g| by default. Returns (coefficients as mpf, max weighted error on the grid)."""
    s0, s1 = mp.mpf(s0), mp.mpf(s1)
    pts = [(s0 + s1) / 2 - (s1 - s0) / 2 * mp.cos(mp.pi * i / (grid - 1)) for i in range(grid)]
    vals = [g(p) for p in pts]
    wts = [weight(p) if weight else 1 / abs(v) for p, v in zip(pts, vals)]
    n = deg + 2
    idx = [int(round((grid - 1) * (1 - mp.cos(mp.pi * i / (n - 1))) / 2)) for i in range(n)]
    best = None
    for _ in range(iters):
        a = mp.matrix(n, n)
        b = mp.matrix(n, 1)
        for r, i in enumerate(idx):
            for j in range(deg + 1):
                a[r, j] = pts[i] ** j
            a[r, deg + 1] = (-1) ** r / wts[i]
            b[r] = vals[i]
        try:
            c = mp.lu_solve(a, b)
        except ZeroDivisionError:  # the exchange degenerated: keep the best reference so far
            break
        coef = [c[j] for j in range(deg + 1)]
        err = [(horner_mp(coef, p) - v) * w for p, v, w in zip(pts, vals, wts)]
        m = max(abs(e) for e in err)
        if best is None or m < best[1]:
            best = (coef, m)
        segments, cur = [], [0]
        for i in range(1, grid):
            if mp.sign(err[i]) == mp.sign(err[cur[-1]]):
                cur.append(i)
            else:
                segments.append(cur)
                cur = [i]
        segments.append(cur)
        ext = [max(sg, key=lambda i: abs(err[i])) for sg in segments]
        while len(ext) > n:
            if abs(err[ext[0]]) < abs(err[ext[-1]]):
                ext.pop(0)
            else:
                ext.pop()
        if len(ext) < n:
            break
        level = min(abs(err[i]) for i in ext)
        idx = ext
        if m < level * mp.mpf("1.02"):
            break
    return best


def horner_mp(coef, s):
    y = coef[-1]
    for c in reversed(coef[:-1]):
        y = y * s + c
    return y


def estrin(coef, s, powers=None):
    """Estrin's scheme in doubles, in the operation order of the C++ (estrin in
    real_order01_ik.cpp): split the coefficients at the largest power of two below their count,
    low part + s^(2^k)·high part."""
    if powers is None:
        powers = [s]
        while len(powers) < 5:
            powers.append(powers[-1] * powers[-1])
    n = len(coef)
    if n == 1:
        return coef[0]
    if n == 2:
        return coef[0] + coef[1] * s
    k = 1
    while 2 * k < n:
        k *= 2
    # k = largest power of two below n; s^k = powers[log2 k]
    return estrin(coef[:k], s, powers) + powers[k.bit_length() - 1] * estrin(coef[k:], s, powers)


def i_scaled(order, x):
    return mp.besseli(order, x) * mp.exp(-x) * mp.sqrt(x)


def k_scaled(order, x):
    return mp.besselk(order, x) * mp.exp(x) * mp.sqrt(x)


def series_r0(t):
    """R(t) of K0: sum of psi(k+1) (t/4)^k / (k!)^2."""
    q = t / 4
    s, term, k = mp.mpf(0), mp.mpf(1), 0
    while True:
        add = mp.digamma(k + 1) * term
        s += add
        if k > 3 and abs(add) < mp.mpf(10) ** (-mp.mp.dps) * (1 + abs(s)):
            return s
        k += 1
        term = term * q / (k * k)


def series_r1(t):
    """R(t) of K1: −(1/4) sum of (psi(k+1) + psi(k+2)) (t/4)^k / (k! (k+1)!)."""
    q = t / 4
    s, term, k = mp.mpf(0), mp.mpf(1), 0
    while True:
        add = (mp.digamma(k + 1) + mp.digamma(k + 2)) * term
        s += add
        if k > 3 and abs(add) < mp.mpf(10) ** (-mp.mp.dps) * (1 + abs(s)):
            return -s / 4
        k += 1
        term = term * q / (k * (k + 1))


def smallest_degree(g, s0, s1, weight=None, start=5):
    for deg in range(start, 30):
        coef, m = remez(g, s0, s1, deg, weight)
        if m < FIT_LIMIT:
            return coef, m
    raise SystemExit("no degree below 30 reaches the fit limit")




def quarter_center(j):
    return 1.125 + 0.25 * j


def table_function(fam, order, x, k):
    if fam == "k":
        return mp.besselk(order, x) * mp.exp(x)
    if k < I_PLAIN_OCTAVES:
        return mp.besseli(order, x)
    return mp.besseli(order, x) * mp.exp(-x)


def fit_task(task):
    """One fit, by name: a small-x piece, a table row (fam, order, k, j) or a tail."""
    kind = task[0]
    if kind == "i0_small":
        return smallest_degree(lambda t: mp.besseli(0, mp.sqrt(t)), 0, 1)
    if kind == "i1_small":
        return smallest_degree(
            lambda t: mp.besseli(1, mp.sqrt(t)) / mp.sqrt(t) if t > 0 else mp.mpf(1) / 2, 0, 1)
    tiny = mp.mpf(10) ** -30
    if kind == "k0_small":
        return smallest_degree(series_r0, tiny, 1, weight=lambda t: 1 / mp.besselk(0, mp.sqrt(t)))
    if kind == "k1_small":
        return smallest_degree(series_r1, tiny, 1,
                               weight=lambda t: mp.sqrt(t) / mp.besselk(1, mp.sqrt(t)))
    if kind == "row":
        _, fam, order, k, j = task
        c = mp.mpf(quarter_center(j))
        return remez(lambda s: table_function(fam, order, (c + s) * 2 ** k, k), -0.125, 0.125,
                     TABLE_DEGREE[fam])
    _, fam, order = task  # tail
    scaled = i_scaled if fam == "i" else k_scaled
    return smallest_degree(lambda v: scaled(order, TAIL_START / v), mp.mpf(10) ** -12, 1)


def fit_all(jobs=1):
    tasks = [("i0_small",), ("i1_small",), ("k0_small",), ("k1_small",)]
    for fam in ("i", "k"):
        for order in (0, 1):
            tasks += [("row", fam, order, k, j) for k in range(OCTAVES) for j in range(4)]
            tasks.append(("tail", fam, order))
    if jobs > 1:
        import multiprocessing
        with multiprocessing.Pool(jobs) as pool:
            results = pool.map(fit_task, tasks)
    else:
        results = [fit_task(t) for t in tasks]
    pieces = {}
    for task, result in zip(tasks, results):
        if task[0] == "row":
            pieces.setdefault(f"{task[1]}{task[2]}_table", []).append(result)
        elif task[0] == "tail":
            pieces[f"{task[1]}{task[2]}_tail"] = result
        else:
            pieces[task[0]] = result
    return pieces


def as_double(coef):
    return [float(c) for c in coef]


def worst_fit(pieces):
    w = 0.0
    for name, p in pieces.items():
        rows = p if isinstance(p, list) else [p]
        for coef, m in rows:
            w = max(w, float(m))
    return w


def write_cpp(pieces):
    out = []
    w = out.append
    w("// generated by tools/gen_real_order01_ik.py, do not edit. Regenerate:")
    w("//   /usr/bin/python3 tools/gen_real_order01_ik.py > src/methods/real_order01_ik_tables.cpp")
    w("// Minimax coefficients (lowest power first) of the pieces of real_order01_ik.cpp; the")
    w("// largest fitted error of each piece, relative (for the K series: against K), in ε, is")
    w("// given beside it.")
    w('#include "methods/real_order01_ik.hpp"')
    w("")
    w("namespace quorvane::detail::real_order01_ik_tables {")
    w("")

    def emit(name, coef, m, comment):
        w(f"// {comment}; fitted error {float(m) / EPS:.2g} ε")
        w(f"const double {name}[{len(coef)}] = {{")
        for c in as_double(coef):
            w(f"    {c!r},")
        w("};")
        w("")

    emit("i0_small", *pieces["i0_small"], "I0(x) = P(x²), 0 <= x <= 1")
    emit("i1_small", *pieces["i1_small"], "I1(x) = x·P(x²), 0 <= x <= 1")
    emit("k0_small", *pieces["k0_small"], "K0(x) = −ln(x/2)·I0(x) + R(x²), 0 < x <= 1")
    emit("k1_small", *pieces["k1_small"],
         "K1(x) = 1/x + x·(ln(x/2)·I1(x)/x + R(x²)), 0 < x <= 1")
    for fam in ("i", "k"):
        sign = "−" if fam == "i" else ""
        for order in (0, 1):
            rows = pieces[f"{fam}{order}_table"]
            worst = max(float(m) for _, m in rows)
            what = (f"I{order}(x) below {2 ** I_PLAIN_OCTAVES}, e^(−x)·I{order}(x) above" if fam == "i"
                    else f"e^x·K{order}(x)")
            w(f"// {what} on the quarter octaves of [1, {2 ** OCTAVES}), in s = x·2^(−k) − (1.125 + j/4);"
              f" row 4k + j; largest fitted error {worst / EPS:.2g} ε")
            w(f"const double {fam}{order}_table[{len(rows)}][{len(rows[0][0])}] = {{")
            for coef, m in rows:
                w("    {" + ", ".join(repr(c) for c in as_double(coef)) + "},")
            w("};")
            w("")
            emit(f"{fam}{order}_tail", *pieces[f"{fam}{order}_tail"],
                 f"e^({sign}x)·√x·{fam.upper()}{order}(x) for x >= {TAIL_START} in v = {TAIL_START}/x")
    w("}  // namespace quorvane::detail::real_order01_ik_tables")
    return "\n".join(out) + "\n"


# --- double evaluation, mirroring src/methods/real_order01_ik.cpp ---------------------------

def eval_table(fam, order, x, pieces):
    """The table piece in doubles, 1 < x < 32."""
    m, e = math.frexp(x)  # x = m·2^e, m in [0.5, 1)
    k = e - 1
    mm = 2.0 * m  # x·2^(−k) in [1, 2)
    j = int((mm - 1.0) * 4.0)
    coef = as_double(pieces[f"{fam}{order}_table"][4 * k + j][0])
    return estrin(coef, mm - quarter_center(j))


def eval_double(fam, order, x, scaled, pieces):
    if x <= 1.0:
        t = x * x
        if fam == "i":
            v = estrin(as_double(pieces["i0_small"][0]), t) if order == 0 else \
                x * estrin(as_double(pieces["i1_small"][0]), t)
            return v * math.exp(-x) if scaled else v
        lg = math.log(x) - 0.6931471805599453
        if order == 0:
            i0 = estrin(as_double(pieces["i0_small"][0]), t)
            v = estrin(as_double(pieces["k0_small"][0]), t) - lg * i0
        else:
            p1 = estrin(as_double(pieces["i1_small"][0]), t)
            v = 1.0 / x + x * (lg * p1 + estrin(as_double(pieces["k1_small"][0]), t))
        return v * math.exp(x) if scaled else v
    if x < TAIL_START:
        v = eval_table(fam, order, x, pieces)
        if fam == "i":
            if x < 2.0 ** I_PLAIN_OCTAVES:
                return v * math.exp(-x) if scaled else v
            return v if scaled else v * math.exp(x)
        return v if scaled else v * math.exp(-x)
    r = 1.0 / x
    s = estrin(as_double(pieces[f"{fam}{order}_tail"][0]), TAIL_START * r) * math.sqrt(r)
    if scaled:
        return s
    return s * math.exp(x) if fam == "i" else s * math.exp(-x)


def check(pieces, n):
    rng = random.Random(20261224)
    bands = [(1e-300, 1e-10), (1e-10, 1.0), (1.0, 4.0), (4.0, 32.0), (32.0, 690.0),
             (690.0, 1e7)]
    for fam in ("i", "k"):
        for order in (0, 1):
            for scaled in (False, True):
                for lo, hi in bands:
                    if not scaled and hi > 690.0:
                        continue
                    worst, total = 0.0, 0.0
                    for _ in range(n // len(bands)):
                        x = math.exp(rng.uniform(math.log(lo), math.log(hi)))
                        got = eval_double(fam, order, x, scaled, pieces)
                        f = mp.besseli if fam == "i" else mp.besselk
                        ref = f(order, x)
                        if scaled:
                            ref *= mp.exp(-x if fam == "i" else x)
                        e = float(abs((mp.mpf(got) - ref) / ref)) / EPS
                        worst = max(worst, e)
                        total += e
                    print(f"{fam.upper()}{order} {'scaled' if scaled else 'plain '} x {lo:g}…{hi:g}:"
                          f" max {worst:.2f} ε, mean {total / (n // len(bands)):.2f} ε", flush=True)


def main():
    import argparse
    ap = argparse.ArgumentParser()
    ap.add_argument("--jobs", type=int, default=1, help="worker processes for the fits")
    ap.add_argument("--check", metavar="FILE",
                    help="regenerate in memory and compare with FILE (exit 1 when they differ)")
    ap.add_argument("--measure", type=int, metavar="N",
                    help="measure the evaluation at N random points against mpmath instead")
    args = ap.parse_args()
    pieces = fit_all(args.jobs)
    if worst_fit(pieces) > FIT_LIMIT:
        raise SystemExit(f"a piece's fitted error {worst_fit(pieces) / EPS:.3g} ε exceeds the limit")
    if args.measure:
        check(pieces, args.measure)
        return
    text = write_cpp(pieces)
    if args.check:
        with open(args.check, encoding="utf-8") as f:
            same = f.read() == text
        print("tables regenerate identically" if same else f"{args.check} differs from the regenerated tables")
        sys.exit(0 if same else 1)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
