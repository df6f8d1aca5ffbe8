#!/usr/bin/env python3
"""Per-cell medians over several outputs of bench_real_axis or bench_complex.

On a shared machine a single run of either program can be off in a few cases; docs/performance.md
takes, for every cell, the median over several complete runs (each run's cell is itself a median
of its timed passes). Ratios are recomputed from the median times, as the programs compute them.

    for i in 1 2 3 4 5; do build/bench/bench_real_axis > ra.$i.txt; done
    bench/median_tables.py ra.*.txt
"""
import re
import statistics
import sys

PEERS = ["quorvane", "libstdc++", "Boost", "GSL", "GSL int"]


def rows(path):
    """The table rows of one output, as lists of cells, and the points per case."""
    points, out = None, []
    for line in open(path, encoding="utf-8"):
        m = re.match(r"points per case (\d+)", line)
        if m:
            points = int(m.group(1))
        if line.startswith("| ") and not line.startswith("| case"):
            out.append([c.strip() for c in line.strip().strip("|").split("|")])
    return points, out


def number(cell):
    """The time in a cell ("812", "812 (37)"), or None for "—" and "(all n)"."""
    m = re.match(r"^([\d.]+)", cell)
    return float(m.group(1)) if m else None


def main(paths):
    runs = [rows(p) for p in paths]
    points, base = runs[0]
    if any(len(r) != len(base) or [x[:2] for x in r] != [x[:2] for x in base] for _, r in runs):
        sys.exit("median_tables.py: the outputs have different cases")
    real_axis = len(base[0]) == 8
    if real_axis:
        print("| case | x | " + " | ".join(PEERS) + " | best peer / quorvane |")
        print("|---|---|---:|---:|---:|---:|---:|---:|")
    else:
        print("| case | \\|z\\| | quorvane | floor | ratio | flagged |\n|---|---|---:|---:|---:|---:|")
    cases = faster = 0
    for i, row in enumerate(base):
        cells = [r[i] for _, r in runs]
        if not real_axis:
            ours = statistics.median(float(c[2]) for c in cells)
            floor = statistics.median(float(c[3]) for c in cells)
            print(f"| {row[0]} | {row[1]} | {ours:.0f} | {floor:.0f} | {ours / floor:.2f} | {row[5]} |")
            continue
        times, shown = [], []
        for c in range(5):
            t = number(row[2 + c])
            if t is None:
                times.append(None)
                shown.append(row[2 + c])
                continue
            t = statistics.median(number(x[2 + c]) for x in cells)
            skip = re.search(r"\((\d+)\)", row[2 + c])
            skipped = int(skip.group(1)) if skip else 0
            times.append(t if skipped * 100 <= points else None)
            shown.append(f"{t:.0f}" + (f" ({skipped})" if skipped else ""))
        peers = [(times[c], c) for c in range(1, 5) if times[c] is not None]
        if peers and times[0]:
            best, c = min(peers)
            cases += 1
            faster += best >= times[0]
            ratio = f"{best / times[0]:.2f} {PEERS[c]}"
        else:
            ratio = "—"
        print("| " + " | ".join(row[:2] + shown + [ratio]) + " |")
    if real_axis:
        print(f"\nquorvane at least as fast as the fastest peer in {faster} of {cases} cases")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
