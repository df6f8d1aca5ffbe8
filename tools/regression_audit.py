#!/usr/bin/python3
"""Regression audit of two builds of the `quorvane` command: values, flags and output bytes.

Usage (mpmath runs under /usr/bin/python3):

    /usr/bin/python3 tools/regression_audit.py OLD_COMMAND NEW_COMMAND [options]

    --points N      generated points per function and scaling (default 6000)
    --top N         changed points per function and scaling checked against mpmath, taken
                    from those whose value moved the most (default 40)
    --sample N      more changed points per function and scaling, drawn at random from the
                    rest (default 60); every point whose flag changed is checked as well
    --byte-lines N  lines of the byte comparison (default 300000; 0 skips it)
    --jobs N        mpmath worker processes (default 4)
    --seed S        seed of every generated input (default 20261224)
    --timeout S     seconds allowed per reference value (default 60)
    --show N        regressions listed per function (default 10)
    --sequences N   calls of consecutive orders per function and scaling (default 40; 0
                    skips them)
    --skip-values   the byte comparison only

Each command loads the module of its own build tree (../module beside the executable).

Values and flags
----------------
Random points (fixed seed) for each of J Y I K H1 H2 Ai Ai' Bi Bi', plain and scaled: the whole
plane (|z| from 1e-3 to 1e4), the real axis of both signs with +0 and -0 imaginary parts, the
imaginary axis, both sides of the negative real axis, |z| near the order, tiny |z| (down to
1e-320) and huge |z| (up to 1e9), and the edges of overflow and underflow (|Im z| ~ 700 for J,
Y, H; |Re z| ~ 700 for I and K; |z| ~ 100 for the Airy functions). Orders 0, 1, half-integers,
integers up to ~200, random reals up to 200, tiny orders and negative ones. Both commands
answer them through --batch. A point "changed" when any bit of its value or its flag differs.
The changed points are measured against mpmath (tools/refgen.py's reference functions: two
precisions that must agree to 1e-25, escalated while they do not; 130 digits for K and the
Hankel functions of order >= 30; the high-precision value is kept, not its rounding), as

    error = |got - reference| / max(|reference|, envelope, DBL_MIN)   in units of 2^-52

with refgen's envelopes (the modulus of the oscillation near zeros of J, Y, I and the Airy
functions; |value| for K and H), taken only where the relative error exceeds 1 eps. A point
counts as better / worse when its error moved by more than 0.05 eps; a regression is a point
whose new error exceeds max(2 eps, 1.25 x old + 0.5). A value the build marks with flag 4
(no significance) in both builds is not measured. Points whose flags differ are listed, all.
"sample mean": the mean old / new error over the randomly drawn changed points (the points
taken for moving the most are left out of it: they are the likeliest to be worse or better).
"+-0": changed points whose values differ only in the sign of a zero part.

Sequences
---------
Calls of the command's matrix form (J Y I K H1 H2, plain and scaled): a row of 2-40
consecutive orders from 0, 1, 1/2, a random fraction, an integer up to 60 or 90-180, and a
column of 8 arguments (both signs of the real axis, the plane); every element is measured as
above.

Output bytes
------------
N random lines of --batch input: every function letter and code (and unlisted, fractional and
odd codes), numbers in many spellings (exponents of both cases and signs, leading zeros, '+',
a lone point, inf/nan in several spellings, hex, overlong digit strings, values past the double
range, subnormals), wrong field counts, blank and comment lines, CR-LF endings, stray bytes.
Three runs: OLD command with OLD module, NEW command with OLD module (the reader and the
formatter alone: must be byte-identical, exit status and standard error included), NEW command
with NEW module (may differ from the second run in numbers only: the same line shapes, the same
flags, the same standard error and exit status). Every output number of the third run must read
back to its double and have as few significant digits as the shortest round trip.
"""

import argparse
import math
import multiprocessing
import os
import random
import re
import signal
import subprocess
import sys
import tempfile

import mpmath
from mpmath import mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import refgen  # noqa: E402  (the project's reference functions)

EPS = 2.0 ** -52
DBL_MIN = 2.2250738585072014e-308
DBL_MAX = 1.7976931348623157e308

# name, batch code, order field for the Airy functions (derivative selector), refgen name
FUNCTIONS = [("J", "J", None, "J"), ("Y", "Y", None, "Y"), ("I", "I", None, "I"),
             ("K", "K", None, "K"), ("H1", "H1", None, "H1"), ("H2", "H2", None, "H2"),
             ("Ai", "A", 0, "Ai"), ("Ai'", "A", 1, "Aip"), ("Bi", "B", 0, "Bi"),
             ("Bi'", "B", 1, "Bip")]


# ---------------------------------------------------------------- points

def text(x):
    return repr(float(x))


def random_order(rng):
    r = rng.random()
    if r < 0.14:
        return 0.0
    if r < 0.26:
        return 1.0
    if r < 0.36:
        return rng.randint(-3, 30) + 0.5
    if r < 0.56:
        return float(int(10 ** rng.uniform(0.3, 2.31)))  # integers 2 ... ~200
    if r < 0.70:
        return rng.uniform(0, 200)
    if r < 0.80:
        return rng.uniform(0, 3)
    if r < 0.85:
        return -rng.uniform(0, 30)
    if r < 0.88:
        return -float(rng.randint(1, 20))
    if r < 0.93:
        return 10 ** rng.uniform(-15, -3)
    return rng.uniform(3, 25)


def signed_zero(rng):
    return "0" if rng.random() < 0.5 else "-0"


def polar(rng, radius, real_axis_share=0.0):
    if rng.random() < real_axis_share:
        return text(radius if rng.random() < 0.5 else -radius), signed_zero(rng)
    a = rng.uniform(-math.pi, math.pi)
    return text(radius * math.cos(a)), text(radius * math.sin(a))


def random_point(rng, name, nu):
    """(zre, zim) as batch fields."""
    airy = name[0] in "AB"
    r = rng.random()
    if r < 0.28:
        return polar(rng, 10 ** rng.uniform(-3, 2.0 if airy else 2.7))
    if r < 0.36:
        return polar(rng, 10 ** (rng.uniform(1.5, 2.3) if airy else rng.uniform(2.7, 4.0)))
    if r < 0.54:
        return text(10 ** rng.uniform(-4, 2.2 if airy else 3.0)), signed_zero(rng)
    if r < 0.66:
        return text(-10 ** rng.uniform(-4, 2.5 if airy else 3.0)), signed_zero(rng)
    if r < 0.71:
        y = 10 ** rng.uniform(-3, 2.7)
        return signed_zero(rng), text(y if rng.random() < 0.5 else -y)
    if r < 0.76:
        x = 10 ** rng.uniform(-1, 2.5)
        y = x * 10 ** rng.uniform(-16, -3)
        return text(-x), text(y if rng.random() < 0.5 else -y)
    if r < 0.81:
        scale = 10 ** rng.uniform(0, 1.5) if airy else max(abs(nu), 1.0)
        radius = scale * rng.uniform(0.8, 1.25)
        if rng.random() < 0.5:
            return text(radius), signed_zero(rng)
        a = rng.uniform(-0.4, 0.4) + (math.pi if rng.random() < 0.2 else 0.0)
        return text(radius * math.cos(a)), text(radius * math.sin(a))
    if r < 0.86:
        return polar(rng, 10 ** rng.uniform(-320, -5), real_axis_share=0.5)
    if r < 0.90:
        return polar(rng, 10 ** rng.uniform(4, 9), real_axis_share=0.5)
    # The edges of overflow and underflow.
    if airy:
        return polar(rng, rng.uniform(85, 115), real_axis_share=0.4)
    big = rng.uniform(690, 750)
    side = 1 if rng.random() < 0.5 else -1
    small = rng.uniform(-50, 50) if rng.random() < 0.7 else 0.0
    if name in ("J", "Y", "H1", "H2"):
        return text(small), text(side * big)
    if name == "I":
        return text(side * big), (signed_zero(rng) if small == 0 else text(small))
    return text(big), (signed_zero(rng) if small == 0 else text(small))  # K


def generate_points(count, seed):
    """[(name, code, nu_text, zre, zim, scaled)]"""
    rng = random.Random(seed)
    points = []
    for name, code, selector, _ in FUNCTIONS:
        for scaled in (0, 1):
            for _ in range(count):
                nu = random_order(rng) if selector is None else float(selector)
                zre, zim = random_point(rng, name, nu)
                points.append((name, code, text(nu) if selector is None else str(selector),
                               zre, zim, scaled))
    return points


# ---------------------------------------------------------------- running the commands

def run_batch(command, data, module_dir=None):
    args = [command, "--batch"] + (["--module-dir", module_dir] if module_dir else [])
    with tempfile.TemporaryFile() as source:
        source.write(data)
        source.seek(0)
        p = subprocess.run(args, stdin=source, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stdout, p.stderr


def parse_answer(line):
    fields = line.split()
    if len(fields) != 3:
        return None
    try:
        return float(fields[0]), float(fields[1]), int(fields[2])
    except ValueError:
        return None


def same_double(a, b):
    return math.copysign(1, a) == math.copysign(1, b) and (a == b or (a != a and b != b))


# ---------------------------------------------------------------- references and errors

class Timeout(Exception):
    pass


def _on_alarm(signum, frame):
    raise Timeout()


def error_of(got, ref, env):
    """got (re, im) against the mp reference (None for a pole) in eps, at the current dps."""
    re, im = got
    if ref is None:
        return 0.0 if (math.isinf(re) or math.isnan(re)) else math.inf
    if math.isnan(re) or math.isnan(im):
        return math.inf
    if math.isinf(re) or math.isinf(im):
        return 0.0 if abs(ref) > DBL_MAX else math.inf
    den = max(abs(ref), mp.mpf(DBL_MIN))
    if env is not None:
        den = max(den, env)
    return float(abs(mp.mpc(re, im) - ref) / den / EPS)


def reference_errors(task):
    """(index, old error, new error, note)."""
    index, rname, nu, zre, zim, scaled, old, new, timeout = task
    z = complex(zre, zim)
    dps = 40
    if rname in ("K", "H1", "H2") and abs(nu) >= 30:
        dps = 130
    elif rname in ("J", "Y", "I") and nu == int(nu) and zim == 0:
        dps = 60
    signal.signal(signal.SIGALRM, _on_alarm)
    signal.alarm(timeout)
    try:
        agreed = False
        for level in range(3):
            work = dps << level
            first, _ = refgen.evaluate(rname, nu, z, scaled, work, False)
            second, _ = refgen.evaluate(rname, nu, z, scaled, work + 20, False)
            if first is None or second is None:
                agreed = first is None and second is None
                break
            with mp.workdps(work + 20):
                if abs(first - second) <= mpmath.mpf("1e-25") * abs(second):
                    agreed = True
                    break
        if not agreed:
            return index, None, None, "reference: precisions disagree"
        with mp.workdps(work + 20):
            e_old, e_new = error_of(old, second, None), error_of(new, second, None)
            if second is not None and max(e_old, e_new) > 1.0 and math.isfinite(max(e_old, e_new)):
                _, env = refgen.evaluate(rname, nu, z, scaled, work + 20, True)
                e_old, e_new = error_of(old, second, env), error_of(new, second, env)
            size = "pole" if second is None else mpmath.nstr(abs(second), 3)
        return index, e_old, e_new, "|f| " + size
    except Timeout:
        return index, None, None, "reference: timed out"
    except Exception as exc:  # an mpmath failure drops the point
        return index, None, None, "reference: %r" % (exc,)
    finally:
        signal.alarm(0)


REGIONS = ("x>0", "x<0", "imag axis", "near cut", "plane", "tiny |z|", "huge |z|")


def region_of(zre, zim):
    x, y = float(zre), float(zim)
    r = math.hypot(x, y)
    if 0 < r < 1e-5:
        return "tiny |z|"
    if r > 1e4:
        return "huge |z|"
    if y == 0:
        return "x>0" if x > 0 else "x<0"
    if x == 0:
        return "imag axis"
    if x < 0 and abs(y) < 0.01 * -x:
        return "near cut"
    return "plane"


def relative_change(a, b):
    va, vb = complex(a[0], a[1]), complex(b[0], b[1])
    if not all(math.isfinite(x) for x in (a[0], a[1], b[0], b[1])):
        return math.inf
    m = max(abs(va), abs(vb))
    return abs(va - vb) / m if m else 0.0


def audit_values(opts):
    points = generate_points(opts.points, opts.seed)
    data = "".join("%s %s %s %s %d\n" % (c, nu, zr, zi, s)
                   for _, c, nu, zr, zi, s in points).encode()
    results = []
    for command in (opts.old, opts.new):
        rc, out, err = run_batch(command, data)
        lines = out.decode().split("\n")
        if rc != 0 or len(lines) < len(points):
            sys.exit("audit: %s --batch failed (status %d): %s" % (command, rc, err[:300]))
        results.append([parse_answer(l) for l in lines[:len(points)]])
    old_res, new_res = results
    return analyse(opts, points, old_res, new_res,
                   "values and flags: %d points per function and scaling" % opts.points)


def analyse(opts, points, old_res, new_res, title):
    """Compares the answers of the two builds at points, measures the changed ones against
    mpmath and prints the tables; True when there is no regression and no flag change."""
    rng = random.Random(opts.seed + 1)
    groups = {}
    for i, p in enumerate(points):
        groups.setdefault((p[0], p[5]), []).append(i)
    tasks, summary, flag_changes, sampled = [], {}, [], set()
    rnames = {f[0]: f[3] for f in FUNCTIONS}
    for key, members in groups.items():
        changed, flagged, zero_sign = [], [], 0
        for i in members:
            a, b = old_res[i], new_res[i]
            if a is None or b is None:
                flagged.append(i)
                continue
            if a[2] != b[2]:
                flagged.append(i)
            elif not (same_double(a[0], b[0]) and same_double(a[1], b[1])):
                if a[0] == b[0] and a[1] == b[1]:
                    zero_sign += 1
                changed.append(i)
        changed.sort(key=lambda i: -relative_change(old_res[i], new_res[i]))
        chosen = changed[:opts.top]
        rest = changed[opts.top:]
        drawn = rng.sample(rest, min(opts.sample, len(rest)))
        sampled.update(drawn)
        chosen += drawn
        chosen += flagged
        summary[key] = {"points": len(members), "changed": len(changed), "flags": len(flagged),
                        "zero_sign": zero_sign, "checked": 0, "better": 0, "worse": 0,
                        "same": 0, "failed": 0, "regressions": [], "worst": None,
                        "max_old": 0.0, "max_new": 0.0, "drawn": []}
        flag_changes += flagged
        for i in chosen:
            name, _, nu, zr, zi, s = points[i]
            if old_res[i] is None or new_res[i] is None:
                continue
            tasks.append((i, rnames[name], float(nu), float(zr), float(zi), s,
                          old_res[i][:2], new_res[i][:2], opts.timeout))

    measured = {}
    with multiprocessing.Pool(opts.jobs) as pool:
        for i, e_old, e_new, note in pool.imap_unordered(reference_errors, tasks, chunksize=1):
            measured[i] = (e_old, e_new, note)

    def describe(i):
        name, code, nu, zr, zi, s = points[i]
        return "%s nu=%s z=%s%s%si scaled=%d" % (name, nu, zr, "" if zi.startswith("-") else "+",
                                                  zi, s)

    print("\n== " + title)
    print("%-4s %-3s %7s %7s %5s %5s %7s %6s %6s %5s %8s %8s %13s  %s" % (
        "func", "sc", "points", "changed", "flags", "+-0", "checked", "better", "worse",
        "regr", "max old", "max new", "sample mean", "worst worsening (old -> new eps)"))
    for key in sorted(groups, key=lambda k: ([f[0] for f in FUNCTIONS].index(k[0]), k[1])):
        s = summary[key]
        for i in groups[key]:
            if i not in measured:
                continue
            e_old, e_new, note = measured[i]
            if e_old is None:
                s["failed"] += 1
                continue
            if old_res[i][2] == 4 and new_res[i][2] == 4:
                continue
            s["checked"] += 1
            if i in sampled and math.isfinite(e_old) and math.isfinite(e_new):
                s["drawn"].append((e_old, e_new))
            if math.isfinite(e_old):
                s["max_old"] = max(s["max_old"], e_old)
            if math.isfinite(e_new):
                s["max_new"] = max(s["max_new"], e_new)
            if e_new > e_old + 0.05 or (math.isinf(e_new) and not math.isinf(e_old)):
                s["worse"] += 1
                if s["worst"] is None or e_new - e_old > s["worst"][1] - s["worst"][0]:
                    s["worst"] = (e_old, e_new, i)
                if e_new > max(2.0, 1.25 * e_old + 0.5):
                    s["regressions"].append((e_new - e_old, i, e_old, e_new, note))
            elif e_old > e_new + 0.05:
                s["better"] += 1
            else:
                s["same"] += 1
        worst = "-"
        if s["worst"] is not None:
            worst = "%.2f -> %.2f  %s" % (s["worst"][0], s["worst"][1], describe(s["worst"][2]))
        d = s["drawn"]
        mean = "-" if not d else "%.2f/%.2f" % (sum(x for x, _ in d) / len(d),
                                                 sum(y for _, y in d) / len(d))
        print("%-4s %-3d %7d %7d %5d %5d %7d %6d %6d %5d %8.2f %8.2f %13s  %s" % (
            key[0], key[1], s["points"], s["changed"], s["flags"], s["zero_sign"],
            s["checked"], s["better"], s["worse"], len(s["regressions"]), s["max_old"],
            s["max_new"], mean, worst))
        if s["failed"]:
            print("     (%d references could not be computed)" % s["failed"])
    print("\n== by region (plain and scaled together): changed / checked / better / worse / "
          "regressions / sample mean old->new / max old->new eps")
    by_region = {}
    for i, (e_old, e_new, note) in measured.items():
        if e_old is None or (old_res[i][2] == 4 and new_res[i][2] == 4):
            continue
        r = by_region.setdefault((points[i][0], region_of(points[i][3], points[i][4])),
                                 [0, 0, 0, 0, [], 0.0, 0.0, 0])
        r[0] += 1
        if e_new > e_old + 0.05 or (math.isinf(e_new) and not math.isinf(e_old)):
            r[2] += 1
            r[3] += e_new > max(2.0, 1.25 * e_old + 0.5)
        elif e_old > e_new + 0.05:
            r[1] += 1
        if i in sampled and math.isfinite(e_old) and math.isfinite(e_new):
            r[4].append((e_old, e_new))
        if math.isfinite(e_old):
            r[5] = max(r[5], e_old)
        if math.isfinite(e_new):
            r[6] = max(r[6], e_new)
    changed_in = {}
    for key, members in groups.items():
        for i in members:
            a, b = old_res[i], new_res[i]
            if a is not None and b is not None and a != b and not (
                    same_double(a[0], b[0]) and same_double(a[1], b[1]) and a[2] == b[2]):
                k = (key[0], region_of(points[i][3], points[i][4]))
                changed_in[k] = changed_in.get(k, 0) + 1
    for name in [f[0] for f in FUNCTIONS]:
        cells = []
        for region in REGIONS:
            r = by_region.get((name, region))
            n = changed_in.get((name, region), 0)
            if r is None:
                if n:
                    cells.append("%s %d/-" % (region, n))
                continue
            d = r[4]
            mean = "-" if not d else "%.2f->%.2f" % (sum(x for x, _ in d) / len(d),
                                                     sum(y for _, y in d) / len(d))
            cells.append("%s %d/%d/%d/%d/%d/%s/%.1f->%.1f" % (region, n, r[0], r[1], r[2], r[3],
                                                                mean, r[5], r[6]))
        print("  %-4s %s" % (name, "; ".join(cells)))
    regressions = [(key, r) for key in summary for r in summary[key]["regressions"]]
    print("\n== regressions (new error > max(2, 1.25 old + 0.5) eps): %d" % len(regressions))
    for key in summary:
        rs = sorted(summary[key]["regressions"], reverse=True)
        for _, i, e_old, e_new, note in rs[:opts.show]:
            print("  %s: %.2f -> %.2f eps (%s); old %r new %r" % (
                describe(i), e_old, e_new, note, old_res[i], new_res[i]))
        if len(rs) > opts.show:
            print("  ... %d more for %s scaled=%d" % (len(rs) - opts.show, key[0], key[1]))
    print("\n== flag changes: %d" % len(flag_changes))
    for i in flag_changes:
        e = measured.get(i)
        extra = "" if e is None or e[0] is None else " (error %.3g -> %.3g eps)" % (e[0], e[1])
        print("  %s: old %r new %r%s" % (describe(i), old_res[i], new_res[i], extra))
    return len(regressions) == 0 and not flag_changes


# ---------------------------------------------------------------- sequences of orders

NUMBER = r"-?(?:inf|nan|[0-9.]+(?:e[-+]?[0-9]+)?)"
ELEMENT = re.compile(r"^(%s)([-+](?:inf|nan|[0-9.]+(?:e[-+]?[0-9]+)?))i$" % NUMBER)


def parse_matrix(out, rows, cols):
    """The values and flags of `quorvane F ROW COLUMN [S] --flags` (rows x cols)."""
    lines = out.decode().split("\n")
    if len(lines) < 2 * rows:
        return None
    values = []
    for r in range(rows):
        cells = lines[r].split()
        flags = lines[rows + r].split()
        if len(cells) != cols or len(flags) != cols:
            return None
        row = []
        for cell, flag in zip(cells, flags):
            m = ELEMENT.match(cell)
            if not m:
                return None
            row.append((float(m.group(1)), float(m.group(2)), int(flag)))
        values.append(row)
    return values


def sequence_call(rng, name):
    r = rng.random()
    if r < 0.3:
        first = 0.0
    elif r < 0.5:
        first = 1.0
    elif r < 0.6:
        first = 0.5
    elif r < 0.75:
        first = rng.uniform(0, 1)
    elif r < 0.9:
        first = float(rng.randint(2, 60))
    else:
        first = float(rng.randint(90, 180))
    count = rng.randint(2, 40)
    zs = []
    for _ in range(8):
        k = rng.random()
        if k < 0.4:
            zs.append((text(10 ** rng.uniform(-3, 3)), signed_zero(rng)))
        elif k < 0.6:
            zs.append((text(-10 ** rng.uniform(-3, 2.5)), signed_zero(rng)))
        else:
            zs.append(polar(rng, 10 ** rng.uniform(-2, 2.5)))
    return first, count, zs


def audit_sequences(opts):
    """Rows of consecutive orders (the recurrences of the sequence calls) through the command's
    matrix form: the orders a row, the arguments a column."""
    rng = random.Random(opts.seed + 3)
    points, old_res, new_res = [], [], []
    for name, code, selector, _ in FUNCTIONS:
        if selector is not None:
            continue
        for scaled in (0, 1):
            for _ in range(opts.sequences):
                first, count, zs = sequence_call(rng, name)
                orders = "[%s]" % " ".join(text(first + k) for k in range(count))
                column = "[%s]" % ";".join("%s%s%si" % (zr, "" if zi.startswith("-") else "+", zi)
                                            for zr, zi in zs)
                answers = []
                for command in (opts.old, opts.new):
                    p = subprocess.run([command, code, orders, column, str(scaled), "--flags"],
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                    answers.append(parse_matrix(p.stdout, len(zs), count))
                if answers[0] is None or answers[1] is None:
                    print("audit: unreadable answer to %s %s %s %d" % (code, orders, column,
                                                                      scaled))
                    continue
                for r, (zr, zi) in enumerate(zs):
                    for c in range(count):
                        points.append((name, code, text(first + c), zr, zi, scaled))
                        old_res.append(answers[0][r][c])
                        new_res.append(answers[1][r][c])
    return analyse(opts, points, old_res, new_res,
                   "sequences: %d calls per function and scaling, %d elements in all" % (
                       opts.sequences, len(points)))


# ---------------------------------------------------------------- output bytes

CODES = ["J", "j", "Y", "y", "I", "i", "K", "k", "H", "h", "H1", "h1", "H2", "h2", "A", "a",
         "B", "b", "D", "d", "74", "89", "73", "75", "72", "144", "65", "66", "68", "88", "0",
         "74.0", "+74", "074", "7.4e1", "74.5", "-74", "1e300", "nan", "inf", "0x4a", "H3",
         "JJ", "", "74e0", "74.", " 74"]
WORDS = ["inf", "-inf", "+inf", "INF", "Inf", "infinity", "-Infinity", "nan", "NaN", "-nan",
         "+nan", "nan(123)", "NAN", "0x10", "0x1p3", "-0x1.8p1", "0X1P-2", "1e400", "-1e400",
         "1e-400", "4.9e-324", "2.4e-324", "2.5e-324", "2.2250738585072014e-308",
         "2.225073858507201e-308", "1.7976931348623157e308", "1.7976931348623159e308",
         ".", "-", "+", "e5", "1e", "1e+", "1.2.3", "1,5", "1_0", "--1", "+-1", "-+1", "++1",
         "0.1000000000000000055511151231257827", "123456789012345678901234567890",
         "9007199254740993", "9007199254740992", "900719925474099.3", "0.00000000000000001",
         "00000000000000000001", "-0", "+0", "-0.0", "0e0", "-0e-0", "5.", ".5", "-.5", "+.5",
         ".e1", "1.e1", "1E5", "1e+05", "1E-05", "00.5", "-007", "0.0000", "1d5", "1f", "x",
         "\xb5", "1\x00", "\x0b1", "1e-5\x0c", "0.1e-307", "123.456e-310", "0x", "i", "1i"]
SCALINGS = ["0", "1", "0", "1", "0", "1", "-0", "0.0", "1.0", "+1", "1e0", "0.5", "2", "-1",
            "nan", "inf", "1e10", "0.99999999999999999", "1.5", "01", "x"]


def odd_number(rng):
    r = rng.random()
    if r < 0.12:
        return rng.choice(WORDS)
    x = rng.uniform(-40, 40) * 10 ** rng.choice([0, 0, 0, -3, 3, -30, 30, -300, 300])
    if r < 0.45:
        return repr(x)
    if r < 0.55:
        return "%.*g" % (rng.randint(1, 17), x)
    if r < 0.62:
        return "%.*e" % (rng.randint(0, 20), x)
    if r < 0.68:
        return ("%.*E" % (rng.randint(0, 8), x)).replace("E+", "E")
    if r < 0.74:
        lead = "0" * rng.randint(1, 4)
        s = "%.*f" % (rng.randint(0, 6), abs(x) % 1000)
        return ("-" if x < 0 else rng.choice(["", "+"])) + lead + s
    if r < 0.80:
        return "%+.*f" % (rng.randint(0, 17), x % 100)
    if r < 0.86:
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 30)))
        p = rng.randint(0, len(digits))
        return rng.choice(["", "-", "+"]) + digits[:p] + rng.choice([".", ""]) + digits[p:]
    if r < 0.92:
        return str(rng.randint(-300, 300))
    return float.hex(x)


def byte_input(lines, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(lines):
        end = "\r\n" if rng.random() < 0.04 else "\n"
        r = rng.random()
        if r < 0.01:
            out.append(rng.choice(["", " ", " \t", "\t\r"]) + end)
        elif r < 0.02:
            out.append(rng.choice(["# comment", "  # x y z", "#", "\t#1 2 3 4 5"]) + end)
        elif r < 0.05:
            fields = [odd_number(rng) for _ in range(rng.choice([0, 1, 2, 3, 4, 6, 7]))]
            out.append(" ".join(fields) + end)
        else:
            code = rng.choice(CODES)
            if rng.random() < 0.6:
                nu = repr(rng.uniform(-20, 60)) if rng.random() < 0.5 else str(rng.randint(-5, 60))
            else:
                nu = odd_number(rng)
            seps = [rng.choice([" ", " ", " ", "\t", "  ", " \t "]) for _ in range(4)]
            fields = [code, nu, odd_number(rng), odd_number(rng), rng.choice(SCALINGS)]
            line = fields[0]
            for s, f in zip(seps, fields[1:]):
                line += s + f
            if rng.random() < 0.03:
                line = " " + line + " "
            out.append(line + end)
    return "".join(out).encode("latin-1")


def shortest_ok(token):
    """token reads back to a double with no more significant digits than repr's."""
    try:
        x = float(token)
    except ValueError:
        return False
    if not math.isfinite(x):
        return token in ("inf", "-inf", "nan")
    if abs(x) >= 2.0 ** 53 and token.lstrip("-").isdigit():
        return int(token) == int(x)  # integers from 2^53 up are written out in full
    mine = token.lstrip("-").split("e")[0].replace(".", "").strip("0")
    theirs = repr(abs(x)).split("e")[0].replace(".", "").strip("0")
    return len(mine) <= len(theirs)


def audit_bytes(opts):
    data = byte_input(opts.byte_lines, opts.seed + 2)
    old_module = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(opts.old))),
                              "module")
    runs = {"old/old": run_batch(opts.old, data), "new/old": run_batch(opts.new, data, old_module),
            "new/new": run_batch(opts.new, data)}
    ok = True
    print("\n== output bytes: %d lines (%d bytes)" % (opts.byte_lines, len(data)))
    a, b = runs["old/old"], runs["new/old"]
    for what, x, y in (("exit status", a[0], b[0]), ("standard output", a[1], b[1]),
                       ("standard error", a[2], b[2])):
        same = x == y
        ok = ok and same
        print("  old command vs new command, both with the old module: %s %s" % (
            what, "identical" if same else "DIFFERENT"))
        if not same and what != "exit status":
            xs, ys = x.split(b"\n"), y.split(b"\n")
            shown = 0
            for k, (p, q) in enumerate(zip(xs, ys)):
                if p != q and shown < opts.show:
                    print("    line %d: %r / %r" % (k + 1, p, q))
                    shown += 1
        elif not same:
            print("    %d / %d" % (x, y))
    b, c = runs["new/old"], runs["new/new"]
    print("  new command, old module vs new module: exit status %s, standard error %s" % (
        "identical" if b[0] == c[0] else "DIFFERENT (%d / %d)" % (b[0], c[0]),
        "identical" if b[2] == c[2] else "DIFFERENT"))
    ok = ok and b[0] == c[0] and b[2] == c[2]
    inputs = data.split(b"\n")
    by_code, odd = {}, []
    bl, cl = b[1].split(b"\n"), c[1].split(b"\n")
    if len(bl) != len(cl):
        odd.append("line counts %d / %d" % (len(bl), len(cl)))
    bad_numbers = []
    for k, (p, q) in enumerate(zip(bl, cl)):
        if p == q:
            continue
        pa, qa = parse_answer(p.decode("latin-1")), parse_answer(q.decode("latin-1"))
        if pa is None or qa is None or pa[2] != qa[2]:
            odd.append("line %d %r: %r / %r" % (k + 1, inputs[k], p, q))
            continue
        for token in q.decode().split()[:2]:
            if not shortest_ok(token):
                bad_numbers.append(token)
        code = inputs[k].split()[0].decode("latin-1") if inputs[k].split() else "?"
        by_code[code] = by_code.get(code, 0) + 1
    print("  lines whose numbers changed with the module, by code field: %s" % (
        ", ".join("%s %d" % kv for kv in sorted(by_code.items())) or "none"))
    print("  other differences (shape or flag): %d" % len(odd))
    for o in odd[:opts.show]:
        print("    " + o)
    print("  changed numbers not in shortest round-trip form: %d %s" % (
        len(bad_numbers), bad_numbers[:opts.show]))
    statuses = sorted({runs[r][0] for r in runs})
    print("  exit statuses: %s; error lines: %d" % (statuses, a[2].count(b"\n")))
    return ok and not odd and not bad_numbers


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--points", type=int, default=6000)
    parser.add_argument("--top", type=int, default=40)
    parser.add_argument("--sample", type=int, default=60)
    parser.add_argument("--byte-lines", type=int, default=300000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--timeout", type=int, default=60)
    parser.add_argument("--show", type=int, default=10)
    parser.add_argument("--sequences", type=int, default=40)
    parser.add_argument("--skip-values", action="store_true")
    opts = parser.parse_args()
    good = True
    if not opts.skip_values:
        good = audit_values(opts) and good
        if opts.sequences > 0:
            good = audit_sequences(opts) and good
    if opts.byte_lines > 0:
        good = audit_bytes(opts) and good
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
