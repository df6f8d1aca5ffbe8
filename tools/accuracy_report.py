#!/usr/bin/python3
"""Writes docs/accuracy.md and its maps from the accuracy test's own measurements.

Usage (after a build; Debian's python3-matplotlib):

    /usr/bin/python3 tools/accuracy_report.py [--build build] [--levels]

It runs build/tests/test_accuracy with QUORVANE_ACCURACY_OUT set, so every figure in the report
is the one that test measured and asserted: the error of each point relative to the function's
envelope (tools/refgen.py documents the envelopes), the flags, and per function and scaling
the median, the 99.9th percentile and the maximum over the points the test counts (flag 0 and a
true value that is a normal double); and, with QUORVANE_REAL_AXIS_OUT set, the real-axis tables
(tests/data/real_*.csv): per table and function the max and mean error in units of eps = 2^-52
(relative, and against the envelope within the conditioning of a zero), the values near the
bottom of the double range that come back 0, and the worst rows. With --levels it prints the
real-axis levels the accuracy test asserts (today's figures with a margin) instead.
"""
import argparse
import csv
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ORDER = ["J", "Y", "I", "K", "H1", "H2", "Ai", "Aip", "Bi", "Bip"]
NAMES = {"Aip": "Ai′", "Bip": "Bi′"}


def measure(build):
    """(whole-plane rows, real-axis rows, whether the test passed)."""
    binary = os.path.join(build, "tests", "test_accuracy")
    paths = []
    for _ in range(2):
        with tempfile.NamedTemporaryFile(suffix=".csv", delete=False) as f:
            paths.append(f.name)
    env = dict(os.environ, QUORVANE_ACCURACY_OUT=paths[0], QUORVANE_REAL_AXIS_OUT=paths[1])
    run = subprocess.run([binary], env=env, capture_output=True, text=True)
    tables = []
    for path in paths:
        with open(path) as f:
            tables.append(list(csv.DictReader(f)))
        os.unlink(path)
    return tables[0], tables[1], run.returncode == 0


def percentile(sorted_errors, q):
    n = len(sorted_errors)
    return sorted_errors[min(n - 1, int(q * n))] if n else 0.0


def fmt(x):
    return "0" if x == 0 else f"{x:.2e}"


def summary_table(rows):
    groups = {}
    for r in rows:
        groups.setdefault((r["func"], r["scaled"] == "1"), []).append(r)
    lines = ["| function | scaling | points | counted | median | 99.9 % | max | ≤ 1e-13 | ≤ target | flags 0 / 1 / 2 / 3 / 4 / 5 |",
             "|---|---|---:|---:|---:|---:|---:|---:|---:|---|"]
    for func in ORDER:
        for scaled in (False, True):
            g = groups.get((func, scaled))
            if not g:
                continue
            counted = [r for r in g if r["counted"] == "1"]
            errors = sorted(float(r["error"]) for r in counted)
            in_target = sum(1 for r in counted if float(r["error"]) <= float(r["target"]))
            flags = [sum(1 for r in g if r["flag"] == str(k)) for k in range(6)]
            within = sum(1 for e in errors if e <= 1e-13)
            share = f"{100.0 * within / len(errors):.2f} %" if errors else "—"
            share_t = f"{100.0 * in_target / len(errors):.2f} %" if errors else "—"
            lines.append(f"| {NAMES.get(func, func)} | {'scaled' if scaled else 'plain'} | {len(g)} | "
                         f"{len(errors)} | {fmt(percentile(errors, 0.5))} | {fmt(percentile(errors, 0.999))} | "
                         f"{fmt(errors[-1] if errors else 0.0)} | {share} | {share_t} | {' / '.join(map(str, flags))} |")
    return "\n".join(lines)


# ---------------------------------------------------------------- the real axis

GOAL_MAX, GOAL_MEAN = 8.0, 2.0
LOW_ZEROS_LISTED = 25
WORST_LISTED = 16
WORST_PER_GROUP = 2


def eps(x):
    x = float(x)
    if math.isinf(x):
        return "∞"
    return "0" if x == 0 else (f"{x:.3g}" if x < 1e4 else f"{x:.2e}")


def row_name(r):
    func = NAMES.get(r["func"], r["func"])
    nu = float(r["nu"])
    order = "" if func in ("Ai", "Ai′", "Bi", "Bi′") else " " + (str(int(nu)) if nu == int(nu) else repr(nu))
    scaled = ", scaled" if r["scaled"] == "1" else ""
    return f"{func}{order} ({float(r['x'])!r}{scaled})"


def real_groups(rows):
    """{(title, func): rows} in the order the test wrote them (tables, then functions)."""
    groups = {}
    for r in rows:
        groups.setdefault((r["title"], r["func"]), []).append(r)
    return groups


def counted(r):
    return r["band"] == "normal" and r["flag"] in ("0", "3")


def real_axis_table(rows):
    lines = ["| table | function | rows | counted | near a zero | flag 3 | flag 2 | max ε | mean ε | "
             "goal ≤ 8 / ≤ 2 | envelope max ε | envelope mean ε | worst row (relative / envelope ε) |",
             "|---|---|---:|---:|---:|---:|---:|---:|---:|---|---:|---:|---|"]
    for (title, func), g in real_groups(rows).items():
        c = [r for r in g if counted(r)]
        if not c:
            continue
        m = [float(r["measure"]) for r in c]
        e = [float(r["envelope"]) for r in c]
        worst = max(c, key=lambda r: float(r["measure"]))
        near = sum(1 for r in c if r["near_zero"] == "1")
        flag3 = sum(1 for r in c if r["flag"] == "3")
        flag2 = sum(1 for r in g if r["flag"] == "2" and r["band"] in ("normal", "low"))
        mx, mean = max(m), sum(m) / len(m)
        goal = "met" if mx <= GOAL_MAX and mean <= GOAL_MEAN else "not met"
        lines.append(f"| {title} | {NAMES.get(func, func)} | {len(g)} | {len(c)} | {near} | {flag3} | {flag2} | "
                     f"{eps(mx)} | {eps(mean)} | {goal} | {eps(max(e))} | {eps(sum(e) / len(e))} | "
                     f"{row_name(worst)}: {eps(worst['relative'])} / {eps(worst['envelope'])} |")
    return "\n".join(lines)


def low_band_table(rows):
    lines = ["| table | function | rows in the band | come back 0 | max ε of the others | mean ε | "
             "subnormal true values | come back 0 |",
             "|---|---|---:|---:|---:|---:|---:|---:|"]
    for (title, func), g in real_groups(rows).items():
        low = [r for r in g if r["band"] == "low" and r["flag"] in ("0", "3")]
        sub = [r for r in g if r["band"] == "subnormal" and r["flag"] in ("0", "3")]
        if not low and not sub:
            continue
        zero = [r for r in low if float(r["got_re"]) == 0 and float(r["got_im"]) == 0]
        others = [float(r["measure"]) for r in low if r not in zero]
        sub_zero = sum(1 for r in sub if float(r["got_re"]) == 0 and float(r["got_im"]) == 0)
        mx = eps(max(others)) if others else "—"
        mean = eps(sum(others) / len(others)) if others else "—"
        lines.append(f"| {title} | {NAMES.get(func, func)} | {len(low)} | {len(zero)} | {mx} | {mean} | "
                     f"{len(sub)} | {sub_zero} |")
    return "\n".join(lines)


def low_band_zeros(rows):
    zero = [r for r in rows if r["band"] == "low" and float(r["got_re"]) == 0 and float(r["got_im"]) == 0]
    if not zero:
        return "No value of the band comes back 0."
    zero.sort(key=lambda r: float(r["log10abs"]), reverse=True)
    text = ", ".join(f"{row_name(r)} = {10 ** (float(r['log10abs']) % 1):.3g}e{math.floor(float(r['log10abs']))} "
                     f"(flag {r['flag']})" for r in zero[:LOW_ZEROS_LISTED])
    more = f", and {len(zero) - LOW_ZEROS_LISTED} more" if len(zero) > LOW_ZEROS_LISTED else ""
    return f"Values of the band that come back 0 ({len(zero)}): {text}{more}."


def worst_rows(rows):
    """The largest errors over all tables, at most WORST_PER_GROUP per table and function."""
    c = sorted((r for r in rows if counted(r)), key=lambda r: float(r["measure"]), reverse=True)
    lines = ["| table | row | value | flag | measured as | ε | relative ε | envelope ε |",
             "|---|---|---:|---:|---|---:|---:|---:|"]
    taken, listed = {}, []
    for r in c:
        key = (r["title"], r["func"])
        if taken.get(key, 0) < WORST_PER_GROUP and len(listed) < WORST_LISTED:
            taken[key] = taken.get(key, 0) + 1
            listed.append(r)
    for r in listed:
        kind = "envelope (near a zero)" if r["near_zero"] == "1" else "relative"
        lines.append(f"| {r['title']} | {row_name(r)} | {float(r['re']):.6g} | {r['flag']} | {kind} | "
                     f"{eps(r['measure'])} | {eps(r['relative'])} | {eps(r['envelope'])} |")
    return "\n".join(lines)


# The real-axis tables of J, Y, I, K as measured before the real-arithmetic paths of general
# order (select/real_general_region.hpp) were added, on main at 022f853 (every value from the
# general complex path), max and mean ε as the test counts them; the tables added with those
# paths measured with the same build.
GENERAL_ORDER_BEFORE = {
    ("random orders", "J"): (323, 3.22), ("random orders", "Y"): (34.9, 4.56),
    ("random orders", "I"): (32, 2.62), ("random orders", "K"): (34.5, 6.11),
    ("integer orders", "J"): (42.3, 1.95), ("integer orders", "Y"): (32.9, 4.8),
    ("integer orders", "I"): (30.4, 2.21), ("integer orders", "K"): (31.3, 6.12),
    ("turning point", "J"): (41.7, 5.52), ("turning point", "Y"): (76.3, 5.96),
    ("turning point", "I"): (18.4, 3.74), ("turning point", "K"): (12.4, 3.11),
    ("zeros", "J"): (35.1, 0.883), ("zeros", "Y"): (6.98, 0.406),
    ("scaled", "I"): (44.2, 2.69), ("scaled", "K"): (37.4, 4.06),
    ("general orders by band", "J"): (98, 4.83), ("general orders by band", "Y"): (24.5, 2.14),
    ("general orders by band", "I"): (22.3, 2.86), ("general orders by band", "K"): (39.7, 2.5),
    ("general orders by band scaled", "I"): (18.9, 2.93),
    ("general orders by band scaled", "K"): (39.6, 2.52),
}


# The real-axis tables as measured at 2e4f1d4, before the uniform (Debye) forms of large order
# in real arithmetic, Miller's recurrence and the recurrence form of Steed's fraction for J and Y,
# the compensated fractions of I and K, the reflection of J and I onto x < 0 and the real-axis
# sequences of Y and from orders 0 and 1; max and mean ε as the test counts them.
ROUND_BEFORE = {
    ("random orders", "J"): (5.66, 0.617),
    ("random orders", "Y"): (31, 0.857),
    ("random orders", "I"): (31.9, 1.13),
    ("random orders", "K"): (23.6, 1.07),
    ("orders 0 and 1", "J"): (1.78, 0.308),
    ("orders 0 and 1", "Y"): (2.63, 0.381),
    ("orders 0 and 1", "I"): (1.74, 0.378),
    ("orders 0 and 1", "K"): (2.28, 0.445),
    ("integer orders", "J"): (11.5, 0.699),
    ("integer orders", "Y"): (10.8, 0.634),
    ("integer orders", "I"): (28.8, 1.14),
    ("integer orders", "K"): (29, 1.02),
    ("turning point", "J"): (3.63, 0.694),
    ("turning point", "Y"): (14.7, 0.768),
    ("turning point", "I"): (3.7, 1.07),
    ("turning point", "K"): (2.76, 0.709),
    ("zeros", "J"): (0.984, 0.0362),
    ("zeros", "Y"): (3.83, 0.0586),
    ("zeros", "Ai"): (0.00983, 0.00106),
    ("zeros", "Ai′"): (0.101, 0.00368),
    ("zeros", "Bi"): (0.0307, 0.00185),
    ("zeros", "Bi′"): (0.0354, 0.00191),
    ("Airy", "Ai"): (1.63, 0.397),
    ("Airy", "Ai′"): (2.53, 0.529),
    ("Airy", "Bi"): (2.08, 0.471),
    ("Airy", "Bi′"): (1.75, 0.419),
    ("scaled", "I"): (32.2, 1.18),
    ("scaled", "K"): (5.11, 0.803),
    ("scaled", "Ai"): (1.7, 0.455),
    ("scaled", "Ai′"): (1.93, 0.504),
    ("scaled", "Bi"): (1.83, 0.479),
    ("scaled", "Bi′"): (1.74, 0.52),
    ("near underflow", "J"): (1.75, 0.556),
    ("near underflow", "I"): (1.83, 0.412),
    ("near underflow", "K"): (2.75, 0.833),
    ("near underflow", "Ai"): (0.75, 0.441),
    ("near underflow", "Ai′"): (1.02, 0.476),
    ("Airy bands", "Ai"): (2.25, 0.395),
    ("Airy bands", "Ai′"): (2.77, 0.384),
    ("Airy bands", "Bi"): (2.33, 0.379),
    ("Airy bands", "Bi′"): (1.95, 0.334),
    ("Airy bands scaled", "Ai"): (2.1, 0.508),
    ("Airy bands scaled", "Ai′"): (2.26, 0.523),
    ("Airy bands scaled", "Bi"): (2.42, 0.497),
    ("Airy bands scaled", "Bi′"): (1.95, 0.438),
    ("order 0/1 pieces", "J"): (1.81, 0.183),
    ("order 0/1 pieces", "Y"): (1.78, 0.191),
    ("I K 0/1 bands", "I"): (1.57, 0.428),
    ("I K 0/1 bands", "K"): (1.64, 0.343),
    ("I K 0/1 scaled", "I"): (1.39, 0.359),
    ("I K 0/1 scaled", "K"): (1.69, 0.436),
    ("half-integer", "J"): (0.997, 0.0525),
    ("half-integer", "Y"): (0.905, 0.0536),
    ("half-integer", "I"): (1.2, 0.349),
    ("half-integer", "K"): (3.08, 0.507),
    ("general orders by band", "J"): (3.5, 0.645),
    ("general orders by band", "Y"): (8.99, 0.798),
    ("general orders by band", "I"): (8.27, 0.894),
    ("general orders by band", "K"): (8.14, 1.18),
    ("general orders by band scaled", "I"): (7.99, 0.879),
    ("general orders by band scaled", "K"): (7.93, 1.14),
}


def round_comparison(rows):
    lines = ["| table | function | max ε before | mean ε before | max ε now | mean ε now |",
             "|---|---|---:|---:|---:|---:|"]
    for key, g in real_groups(rows).items():
        c = [float(r["measure"]) for r in g if counted(r)]
        if not c:
            continue
        title = (g[0]["title"], NAMES.get(key[1], key[1]))
        before = ROUND_BEFORE.get(title)
        mx0, mean0 = (eps(before[0]), eps(before[1])) if before else ("new", "new")
        lines.append(f"| {title[0]} | {title[1]} | {mx0} | {mean0} | {eps(max(c))} | "
                     f"{eps(sum(c) / len(c))} |")
    return "\n".join(lines)


def general_order_comparison(rows):
    lines = ["| table | function | max ε before | mean ε before | max ε now | mean ε now |",
             "|---|---|---:|---:|---:|---:|"]
    groups = real_groups(rows)
    for key, (mx0, mean0) in GENERAL_ORDER_BEFORE.items():
        c = [float(r["measure"]) for r in groups.get(key, []) if counted(r)]
        if not c:
            continue
        lines.append(f"| {key[0]} | {key[1]} | {eps(mx0)} | {eps(mean0)} | {eps(max(c))} | "
                     f"{eps(sum(c) / len(c))} |")
    return "\n".join(lines)


def round_up(x):
    """x rounded up to two significant digits."""
    if x <= 0:
        return 0.0
    step = 10.0 ** (math.floor(math.log10(x)) - 1)
    return math.ceil(x / step - 1e-9) * step


def levels(rows):
    """The initializer of real_axis_levels in tests/accuracy/accuracy_test.cpp from these
    measurements: today's max and mean with a margin (25 % or 2 eps on the max, 20 % or 0.25 eps
    on the mean, whichever is larger), the count of low-band values that come back 0, and the
    largest low-band error with the max's margin."""
    lines = []
    for (title, func), g in real_groups(rows).items():
        c = [float(r["measure"]) for r in g if counted(r)]
        low = [r for r in g if r["band"] == "low" and r["flag"] in ("0", "3")]
        zero = [r for r in low if float(r["got_re"]) == 0 and float(r["got_im"]) == 0]
        low_err = [float(r["measure"]) for r in low if r not in zero]
        mx = max(c) if c else 0.0
        mean = sum(c) / len(c) if c else 0.0
        low_mx = max(low_err) if low_err else 0.0
        lines.append('    {"%s", "%s", %.3g, %.3g, %d, %.3g},' % (
            g[0]["table"], func, round_up(max(1.25 * mx, mx + 2.0)),
            round_up(max(1.2 * mean, mean + 0.25)), len(zero),
            round_up(max(1.25 * low_mx, low_mx + 2.0)) if low_err else 0.0))
    return "\n".join(lines)


def real_axis_section(rows):
    if not rows:
        return ""
    return f"""## The real axis

Tables of their own on the real axis, from mpmath at 60 digits confirmed at 80 (K at orders
from 10 up also against its integral form, `tools/refgen.py`), all inputs exact doubles:

| table | cases file | what |
|---|---|---|
| random orders | `tools/cases/real_random.py` | J, Y, I, K at orders 0 … 100 (two decimals), x log-uniform in 1e-3 … 1e5 (I, K to about 700) |
| orders 0 and 1 | `tools/cases/real_orders01.py` | J, Y, I, K of orders 0 and 1, the same x; J, I also at x < 0 |
| integer orders | `tools/cases/real_integer.py` | orders 2 … 100, the same x; J, I also at x < 0 |
| turning point | `tools/cases/real_turning.py` | \\|x − ν\\| ≤ 3ν^(1/3), orders 2 … 100, and J, Y just past it (ν/x in 0.75 … 0.95) |
| zeros | `tools/cases/real_zeros.py` | the double nearest each zero and its neighbours: J₀, J₁, Y₀, Y₁ (100 zeros, ±1 and ±3 units in the last place), J, Y of orders 0.3125, 2.5, 7.75, 36.25 (25 zeros, ±2), Ai, Ai′, Bi, Bi′ (zeros 1 … 30, 50, 100, 200, ±1) |
| Airy | `tools/cases/real_airy.py` | Ai, Ai′, Bi, Bi′ at −1e3 … −1e-3 and 1e-3 … 100 |
| scaled | `tools/cases/real_scaled.py` | I, K scaled to x = 1e5, Ai, Ai′, Bi, Bi′ scaled to 1e4 (Bi, Bi′ also at x < 0) |
| near underflow | `tools/cases/real_underflow.py` | J, I at orders 20 … 100 and small x, K near x = 700, Ai, Ai′ near 104: values about 1e-309 … 1e-292 |
| Airy bands | `tools/cases/real_airy_bands.py` | Ai, Ai′, Bi, Bi′ in every piece of the real-axis method (\\|x\\| < 2 by quarters, the eight pieces in \\|x\\|^(−3/2) out to \\|x\\| = 1000), at its piece ends and region ends with their neighbours, and at relative offsets ±1e-12, ±1e-8, ±1e-4 from the first 12 zeros and the 6364th (near −965) |
| Airy bands scaled | `tools/cases/real_airy_bands_scaled.py` | the same points scaled (scaled Ai, Ai′ complex on x < 0) |
| order 0/1 pieces | `tools/cases/real_order01_jy.py` | J0, J1, Y0, Y1 in every piece of the real-axis forms (x from 2^-26 to 65536 by bands, the small-x pieces, the cells of width 1/2 up to 16, modulus and phase beyond), at the piece ends and range ends with their neighbours, and at the first 12 zeros with neighbours 1 and 4 units away and relative offsets ±1e-9, ±1e-6, ±1e-3 |
| half-integer | `tools/cases/real_half_integer.py` | J, Y, I, K of order 1/2 at x 1e-3 … 1e5 (I, K to 700), J, Y of order 1/2 at their first 30 zeros ±1 unit, K of orders 1.5 … 12.5 at x 0.1 … 700 |
| I K 0/1 bands, I K 0/1 scaled | `tools/cases/real_order01_bands.py`, `real_order01_bands_scaled.py` | I, K of orders 0 and 1, plain and scaled, in every band of their real-arithmetic path: tiny x, x ≤ 1, each quarter octave of [1, 32), 32 … 3e4, plain K to 746 and plain I to 713 |
| general orders by band | `tools/cases/real_general.py` | J, Y, I, K (I, K also scaled) at orders 1/3, 0.5, 10.3, 50 and 0.49, 0.51, 2.5, 37.7, 99.6, five points in each band 0.1–1, 1–5, 5–30, 30–100, 100–1000, and the edges of the real-arithmetic methods' regions (x = 2, 20 and their neighbours, x = ν) |
| general orders by band scaled | `tools/cases/real_general_scaled.py` | I, K of those points scaled |
| large orders I K, large orders I K scaled | `tools/cases/real_large_order_ik.py`, `real_large_order_ik_scaled.py` | I, K at orders 10 … 150 (two decimals and integers), x log-uniform in 1e-3 … 1e6 and within a factor 3 of ν, K at tiny x with values 1e280 … 1e308, plain I at x 640 … 720 with values above 1e280 |

**Error measure, in units of ε = 2⁻⁵².** The relative error |computed − true| / |true|, except
within the conditioning of a zero; there the error against the function's local size, the
envelope of the table, which takes value and derivative together: √(J_ν² + J_ν+1²) for J
(J_ν+1 = (ν/x)J_ν − J_ν′), the modulus √(J² + Y²) for Y, for Ai √(Ai² + Ai′²/s²) and for Ai′
√(Ai′² + x²Ai²/s²) with s² = max(1, \\|x\\|) (each capped by the modulus of the pair √(Ai² + Bi²),
√(Ai′² + Bi′²)), and that modulus for Bi and Bi′: where the functions oscillate, the amplitude
of the oscillation, which at a zero is \\|f′\\| over the local wavenumber. A point is within the conditioning of a zero when the envelope exceeds 8 \\|f\\|:
near a zero f ≈ env·cos φ, an error δ of the phase moves f by env·δ, and a phase right to one ε
already costs (env/\\|f\\|)·ε of relative error, more than the 8 ε goal. Where a function does not
oscillate the envelope is within √2 of \\|f\\| and the measure is the relative error. The
"envelope" columns give the envelope measure for every row, as in the whole-plane table above.

**Counted rows**: flag 0 or 3 (3 is \\|x\\| > 3.3e4; on the real axis the argument is exact and the
value is measured alike) and a true value that is a normal double of magnitude ≥ 1e-300. Flag 2
near the top of the range (within 17 decades, as above) is counted apart. The test asserts
today's levels with a small margin (a change that loses accuracy here fails); the goal of
≤ 8 ε max and ≤ 2 ε mean is shown beside them and not asserted yet.

{real_axis_table(rows)}

### J, Y, I, K of general order: before and after the real-arithmetic paths

J, Y, I, K of an order other than 0 and 1 (up to 150; sequences of up to 16 members) at x in
(0, 1e6] are evaluated in real arithmetic (series, Temme's series, Steed's fractions, Miller's
recurrence, the large-x expansions, the uniform expansions of large order and exactly rounded
recurrence steps; `src/select/real_general_region.hpp`, `real_large_order_ik_region.hpp` and
`real_large_order_jy_region.hpp` name each region with its measurement), J and I at x < 0 by
reflection onto those paths. Values near the ends of the range and what those methods decline
keep the general path. Every table meets the goal of 8 ε max and 2 ε mean; the largest error
left is Y 0.49 (1.70089), 7.88 ε of the value and 1.1 ε of the envelope (Temme's series near
\\|μ\\| = 1/2). The columns "before" are the general complex path's figures, before the real-axis
paths of general order:

{general_order_comparison(rows)}

### The real axis before and after the uniform forms of large order

The figures of every real-axis table at 2e4f1d4, before the uniform (Debye) forms of J, Y, I, K
of large order in real arithmetic, Miller's recurrence and the recurrence form of Steed's
fraction for J and Y, the compensated fractions of I and K, the reflection of J and I onto
x < 0 and the real-axis sequences of Y and from orders 0 and 1, and now ("new": a table added
since):

{round_comparison(rows)}

### Near the bottom of the double range

True values from 1e-300 down to the smallest normal double (2.2e-308) are a band of their own,
and true values below it (subnormal) may come back as 0 or a subnormal value.

{low_band_table(rows)}

{low_band_zeros(rows)}

### Worst rows

The largest errors of all tables, at most two per table and function.

{worst_rows(rows)}

"""


def maps(rows, outdir):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np

    os.makedirs(outdir, exist_ok=True)
    made = []
    for func in ("J", "K", "Ai"):
        g = [r for r in rows if r["set"] == "accuracy_maps.csv" and r["func"] == func]
        if not g:
            continue
        xs = sorted({float(r["zre"]) for r in g})
        ys = sorted({float(r["zim"]) for r in g})
        grid = np.full((len(ys), len(xs)), np.nan)
        for r in g:
            i = ys.index(float(r["zim"]))
            k = xs.index(float(r["zre"]))
            e = float(r["error"])
            if r["counted"] == "1":
                grid[i, k] = math.log10(max(e, 1e-17))
        nu = float(g[0]["nu"])
        fig, ax = plt.subplots(figsize=(5.2, 4.4), dpi=110)
        im = ax.imshow(grid, origin="lower", extent=(xs[0], xs[-1], ys[0], ys[-1]),
                       vmin=-17, vmax=-12, cmap="viridis")
        fig.colorbar(im, ax=ax, label="log10 error (relative to the envelope)")
        title = {"J": f"J of order {nu:g}", "K": f"K of order {nu:g}", "Ai": "Ai"}[func]
        ax.set_title(f"{title}, plain")
        ax.set_xlabel("Re z")
        ax.set_ylabel("Im z")
        name = f"map_{func}.png"
        fig.tight_layout()
        fig.savefig(os.path.join(outdir, name))
        plt.close(fig)
        made.append((func, name))
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--levels", action="store_true",
                        help="print the real-axis levels for the accuracy test instead of "
                             "writing the report")
    args = parser.parse_args()
    rows, real_rows, passed = measure(args.build)
    if args.levels:
        print(levels(real_rows))
        return
    if not rows:
        sys.exit("accuracy_report: the accuracy test wrote no measurements")
    if not real_rows:
        sys.exit("accuracy_report: the accuracy test wrote no real-axis measurements")
    docs = os.path.join(ROOT, "docs")
    made = maps(rows, os.path.join(docs, "accuracy"))
    scattered = sum(1 for r in rows if r["set"] == "accuracy.csv")
    text = f"""# Accuracy

Generated by `tools/accuracy_report.py` from the measurements of the accuracy test
(`tests/accuracy/accuracy_test.cpp`, run by `./test.sh`); regenerate with

    /usr/bin/python3 tools/accuracy_report.py --build build

The reference values come from mpmath at 40 digits, each confirmed at 60 digits, and K (also
inside the Hankel functions) at large order confirmed by the I-difference formula at a precision
covering its cancellation (`tools/refgen.py`; mpmath's K alone was wrong at some large orders), for {scattered} points scattered over the plane and over orders from −50 to
1000 (`tools/cases/accuracy.py`: |z| from 1e-3 to 2e3, Airy plain to 200, every angle, both sides
of the negative real axis, the turning-point region |z| ≈ ν, the overflow and underflow
boundaries), and for the grids of the maps below (`tools/cases/accuracy_maps.py`). The test
evaluates them through the plug-in module, one call per function and scaling.

**Error measure.** |computed − true| / envelope. The envelope is the size of the function's
oscillation, so that the error near a zero is measured against the function's scale there and
not against the (tiny) value: for J and Y (|H⁽¹⁾| + |H⁽²⁾|)/2 (for J capped by
√(|J_ν|² + |J_ν+1|²) where J does not oscillate); for H⁽¹⁾, H⁽²⁾ and K the modulus itself; for I
the envelope of J at the rotated argument; for Ai and Bi √(|Ai|² + |Bi|²) (derivatives alike).
Elsewhere it equals the relative error. Scaled values are measured against the scaled envelope.

**Counted points** are those with flag 0 whose true value is a normal double; flag-2 points
(overflow) and points whose true value underflows are checked separately: every value beyond
the double range must be flagged 2; a representable value may be flagged 2 only within 17
decades of the largest double (the drivers' pre-tests refuse from the leading term of an
expansion; the earliest refusal measured is about 1e292, for K and H continued into the left
half-plane); a value that underflows gives 0. The targets: within the point's target at ≥ 99.9 % of the counted points, none worse
than 1e-10, no flag 1 or 5 where the true value is representable. The point's target is 1e-13;
for J and I it is 4·ε·(|ν| + |z| + |ln|f||) where that is larger: at large |z| or near the
underflow limit their large-|z| forms and power series build f as exp(E) with exponents of about
that size (ν·ln(…), the phase z − νπ/2, ln|f| itself), and rounding E costs ε·|E|. The column "≤ 1e-13" shows how often the plain 1e-13 is met as well.

Test result when this report was made: **{'passed' if passed else 'FAILED'}**.

{summary_table(rows)}

{real_axis_section(real_rows)}## Maps

log10 of the error over the square |Re z|, |Im z| ≤ 50 (plain values; white: not counted, e.g.
flagged).

"""
    for func, name in made:
        text += f"![{func}](accuracy/{name})\n\n"
    with open(os.path.join(docs, "accuracy.md"), "w") as f:
        f.write(text)
    print(summary_table(rows))
    print(real_axis_table(real_rows))


if __name__ == "__main__":
    main()
