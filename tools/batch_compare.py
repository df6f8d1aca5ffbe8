#!/usr/bin/python3
"""Compares two builds of `quorvane --batch` on a large generated mixed input.

Usage:

    /usr/bin/python3 tools/batch_compare.py OLD_COMMAND NEW_COMMAND [--lines N] [--seed S]
                                             [--module-dir DIR]

Both commands read the same input: N lines (default 1 000 000) of every function code and
letter, code 68, unlisted and fractional codes, NaN and infinite numbers, negative, huge and
non-integer orders, invalid scalings, numbers in several spellings, blank lines, comments,
CR-LF endings and malformed lines (wrong field counts, numbers that are not numbers). Each
command runs twice: with the input as a file (standard output and standard error apart) and
through a pipe with standard error joined to standard output (the interleaving of answers and
diagnostics). Printed: whether standard output, standard error, the joined stream and the exit
status are identical, and the first differing line otherwise; the exit status is 0 when all
are identical. --module-dir is passed to both commands.

For a change of the reader itself (not of the values): build the old and the new command in
two build trees and compare them, e.g.

    /usr/bin/python3 tools/batch_compare.py old-build/cli/quorvane build/cli/quorvane \\
        --module-dir build/module
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

CODES = ["74", "J", "j", "Y", "89", "I", "K", "75", "H", "h1", "H2", "144", "A", "65", "B", "D",
         "68", "88", "74.5", "-74", "1e300", "nan", "74.0", "0", "h", "y"]
ORDERS = ["0", "1", "0.5", "-2.5", "3.25", "10.3", "-1", "50", "1e300", "nan", "inf", "-inf",
          "-0", "2", "-3", "200", "-50.5", "1e-300"]
SPECIALS = ["0", "-0", "nan", "inf", "-inf", "1e-300", "1e5", "-700", "1e400", "+2.5", "1E-3",
            "-1e-400", "0x10", "1e308", "-1e-320"]
SCALINGS = ["0", "1", "0", "1", "0.5", "2", "nan", "-0", "-0.5", "1e10", "-1",
            "0.99999999999999999", "1.5"]
MALFORMED = ["74 0 1 0", "J 1 2 x3 0", "J 1 2 3 0 7", "Q 1 2 3 0"]


def generate(lines, seed):
    rng = random.Random(seed)

    def number():
        if rng.random() < 0.1:
            return rng.choice(SPECIALS)
        x = rng.uniform(-40, 40)
        return repr(x) if rng.random() < 0.7 else "%.6g" % x

    out = []
    for _ in range(lines):
        r = rng.random()
        end = "\r\n" if rng.random() < 0.05 else "\n"
        if r < 0.01:
            out.append(" \t" + end)
        elif r < 0.02:
            out.append("# a comment" + end)
        elif r < 0.04:
            out.append(rng.choice(MALFORMED) + end)
        else:
            nu = rng.choice(ORDERS) if rng.random() < 0.2 else repr(rng.uniform(-20, 20))
            if rng.random() < 0.3:
                nu = str(rng.randint(-5, 12))
            sep = " \t " if rng.random() < 0.1 else " "
            out.append(sep.join([rng.choice(CODES), nu, number(), number(),
                                 rng.choice(SCALINGS)]) + end)
    return "".join(out).encode()


def run(command, extra, input_path, joined):
    with open(input_path, "rb") as source:
        if joined:
            cat = subprocess.Popen(["cat", input_path], stdout=subprocess.PIPE)
            p = subprocess.run([command, "--batch"] + extra, stdin=cat.stdout,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            cat.wait()
            return p.returncode, p.stdout, b""
        p = subprocess.run([command, "--batch"] + extra, stdin=source, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
        return p.returncode, p.stdout, p.stderr


def first_difference(a, b):
    la, lb = a.split(b"\n"), b.split(b"\n")
    for k, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return "line %d: %r / %r" % (k + 1, x, y)
    return "%d / %d lines" % (len(la), len(lb))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--module-dir")
    args = parser.parse_args()
    extra = ["--module-dir", args.module_dir] if args.module_dir else []
    same = True
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "input.txt")
        with open(path, "wb") as f:
            f.write(generate(args.lines, args.seed))
        for joined in (False, True):
            old = run(args.old, extra, path, joined)
            new = run(args.new, extra, path, joined)
            names = ["exit status", "joined output" if joined else "standard output",
                     "standard error"]
            for name, a, b in zip(names, old, new):
                if joined and name == "standard error":
                    continue
                if a == b:
                    detail = "%d" % a if name == "exit status" else "%d lines" % a.count(b"\n")
                    print("identical %s (%s)" % (name, detail))
                else:
                    same = False
                    detail = "%s / %s" % (a, b) if name == "exit status" else first_difference(a, b)
                    print("DIFFERENT %s: %s" % (name, detail))
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
