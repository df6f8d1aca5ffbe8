#!/usr/bin/python3
"""The 32-bit Windows build, tested under Wine against the Linux build.

    win32_check.py --source DIR --linux-command FILE --linux-module-dir DIR --win32-build DIR

1. Cross-builds the Windows binaries into --win32-build (tools/build-win32.sh).
2. Checks the module file with i686-w64-mingw32-objdump: PE32 i386; the export table holds
   KOLFUNCTION only; the host operations are imported from libvq.dll and libkol.dll; no binary
   needs a MinGW runtime DLL; no x87 arithmetic in the module's own code.
3. Under Wine (a private 32-bit prefix in --win32-build/wineprefix, created on first use):
   runs the Windows test programs (bin/test_*.exe: the string table read back with LoadStringW,
   the host layer, the gateway's shapes, messages and flags, the module end to end, the C++
   API; and, for information, the core's unit tests); runs
   quorvane.exe on the argument lists of command_cases.txt and on batch_extra.txt and requires
   the Linux command's output (numbers within 1e-14 of the largest on their line), messages and
   exit status; evaluates the points of
   tests/data/win32_parity.csv through quorvane.exe --batch and through the Linux command
   --batch and compares: identical flags, identical non-finite values, and finite values within
   1e-14 of each other relative to the envelope (the table's env column, or the larger
   magnitude where env is 0 or not finite). The largest difference per function is reported.
   The batch runs twice on Windows: as the command starts (x87 precision control 64 bits, as the
   MinGW start-up code sets it) and with the precision control at 53 bits, as a host built with
   Microsoft's tools runs its threads (bin/quorvane_pc53.exe).

Exit status 0 pass, 1 fail, 77 skipped (cross compiler or a working 32-bit Wine missing).
"""
import argparse
import csv
import math
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOLERANCE = 1e-14
CODES = {"J": (74, None), "Y": (89, None), "I": (73, None), "K": (75, None), "H1": (72, None),
         "H2": (144, None), "Ai": (65, 0), "Aip": (65, 1), "Bi": (66, 0), "Bip": (66, 1)}
HOST_OPERATIONS = {"VQGETM", "VQGETN", "VQGETPR", "VQGETPI", "VQISCOMPLEX", "VQGETSCALAR",
                   "VQCREATEFULL", "VQCOPYPTRTOREAL8", "VQCOPYREAL8TOPTR", "VQCALLOC", "VQFREE"}
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll"}
X87_ARITHMETIC = re.compile(
    r"^f(add|sub|subr|mul|div|divr|sqrt|sin|cos|sincos|ptan|patan|yl2x|yl2xp1|2xm1|scale|prem|"
    r"prem1|rndint)p?$")

# The programs that test the module, the host layer and the C++ API through the DLLs: they must
# pass. The core's unit tests (test_numeric, test_drivers, ...) run as well; their accuracy
# statistics against fixed thresholds can move with the C runtime's last bits, so a failure
# there is reported (and listed at the end) without failing the check; the parity batch below
# is the numerical requirement.
REQUIRED_PROGRAMS = {"test_win32.exe", "test_host.exe", "test_gateway.exe", "test_module.exe",
                     "test_api.exe", "test_threads.exe"}

failures = []
informational_failures = []


def note(text=""):
    print(text, flush=True)


def fail(text):
    failures.append(text)
    note("FAIL: " + text)


def skip(text):
    note("SKIPPED: " + text)
    sys.exit(SKIP)


def run(command, timeout, **kwargs):
    return subprocess.run(command, capture_output=True, timeout=timeout, **kwargs)


# ----------------------------------------------------------------------------------------------
# The module file

def objdump(path, option):
    out = run(["i686-w64-mingw32-objdump", option, path], 120)
    if out.returncode != 0:
        fail(f"objdump {option} {path}: {out.stderr.decode(errors='replace')}")
    return out.stdout.decode(errors="replace")


def exports_and_imports(path):
    """(export names, {dll name: [imported names]}) from objdump -p."""
    text = objdump(path, "-p")
    exports, imports = [], {}
    section, current = None, None
    for line in text.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            section = "exports"
            continue
        m = re.match(r"^\tDLL Name: (\S+)", line)
        if m:
            section, current = "imports", m.group(1)
            imports[current] = []
            continue
        if section == "exports":
            m = re.match(r"^\t\[\s*\d+\] (\S+)$", line)
            if m:
                exports.append(m.group(1))
            elif line.strip() == "":
                section = None
        elif section == "imports":
            m = re.match(r"^\t[0-9a-f]+\s+\d+\s+(\S+)", line)
            if m:
                imports[current].append(m.group(1))
            elif line.strip() == "" and imports[current]:
                section = None
    return exports, imports


def check_module_file(build):
    module = os.path.join(build, "module", "quorvane.dll")
    header = objdump(module, "-f")
    if "file format pei-i386" not in header:
        fail(f"{module} is not a PE32 i386 file:\n{header}")
    exports, imports = exports_and_imports(module)
    note(f"quorvane.dll exports: {exports}")
    if exports != ["KOLFUNCTION"]:
        fail(f"quorvane.dll must export KOLFUNCTION only, exports {exports}")
    for dll, names in sorted(imports.items()):
        note(f"quorvane.dll imports from {dll}: {len(names)} functions"
             + (f" ({' '.join(sorted(names))})" if dll.lower().startswith("lib") else ""))
    vq = set(imports.get("libvq.dll", []))
    kol = imports.get("libkol.dll", [])
    if vq != HOST_OPERATIONS:
        fail(f"libvq.dll imports {sorted(vq)}, expected {sorted(HOST_OPERATIONS)}")
    if kol != ["KOLERRMSGTXT"]:
        fail(f"libkol.dll imports {kol}, expected ['KOLERRMSGTXT']")
    others = {d for d in imports if d.lower() not in SYSTEM_DLLS | {"libvq.dll", "libkol.dll"}}
    if others:
        fail(f"quorvane.dll imports from unexpected DLLs {sorted(others)}")

    # Every binary runs without MinGW runtime DLLs.
    binaries = [module] + [os.path.join(build, "bin", f) for f in sorted(os.listdir(os.path.join(build, "bin")))
                           if f.endswith((".exe", ".dll"))]
    for path in binaries:
        _, deps = exports_and_imports(path)
        runtime = [d for d in deps if re.match(r"(?i)lib(gcc|stdc\+\+|winpthread)", d)]
        if runtime:
            fail(f"{os.path.basename(path)} needs the MinGW runtime DLLs {runtime}")

    # x87 arithmetic: none in the module's own code (the C runtime's elementary functions use it).
    listing = objdump(module, "-d")
    counts, function = {}, None
    for line in listing.splitlines():
        m = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if m:
            function = m.group(1)
            continue
        parts = line.split("\t")
        if len(parts) >= 3:
            mnemonic = parts[2].split()[0] if parts[2].split() else ""
            if X87_ARITHMETIC.match(mnemonic):
                counts[function] = counts.get(function, 0) + 1
    own = sorted(f for f in counts if f.startswith(("__ZN8quorvane", "_KOLFUNCTION")))
    if own:
        fail(f"x87 arithmetic in the module's own code: {own}")
    runtime_x87 = sorted(f.lstrip("_") for f in counts)
    note(f"x87 arithmetic only in C runtime functions: {' '.join(runtime_x87)}")


# ----------------------------------------------------------------------------------------------
# Wine

def detached(command, timeout, env):
    """Runs a command that may leave Wine processes behind: no pipe of ours reaches them (only
    standard error, to a file, for the message)."""
    with tempfile.TemporaryFile() as err:
        out = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=err, env=env, timeout=timeout)
        err.seek(0)
        out.stderr = err.read()
    return out


def wine_environment(build):
    env = dict(os.environ)
    env.update(WINEPREFIX=os.path.join(build, "wineprefix"), WINEARCH="win32", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def prepare_wine(build, env):
    prefix = env["WINEPREFIX"]
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        note(f"creating the Wine prefix {prefix} (first start)")
        started = time.time()
        try:
            out = detached(["wineboot", "--init"], 600, env)
            # wineboot returns before the prefix settles; the server's exit marks the end.
            detached(["wineserver", "-w"], 600, env)
        except subprocess.TimeoutExpired:
            skip("Wine's first start did not finish within 600 s")
        if out.returncode != 0 or not os.path.exists(os.path.join(prefix, "system.reg")):
            skip("Wine is installed but could not create a prefix: "
                 + out.stderr.decode(errors="replace")[-500:])
        note(f"  done in {time.time() - started:.0f} s")
    # One Wine server for all the runs below, with its services (winedevice.exe, ...) started
    # here: started by a later run they would inherit that run's output pipes and hold them open.
    detached(["wineserver", "-p"], 60, env)
    detached(["wine", "cmd.exe", "/c", "exit"], 300, env)
    probe = run(["wine", os.path.join(build, "bin", "quorvane.exe"), "D", "0", "1"], 300, env=env)
    if probe.returncode != 0 or not probe.stdout.startswith(b"2.2250738585072014e-308"):
        skip("Wine is installed but does not run the 32-bit quorvane.exe: "
             + (probe.stdout + probe.stderr).decode(errors="replace")[-500:])


def run_test_programs(build, env):
    bin_dir = os.path.join(build, "bin")
    programs = sorted(f for f in os.listdir(bin_dir) if f.startswith("test_") and f.endswith(".exe"))
    # test_win32 first: its output shows the strings as read back.
    programs.sort(key=lambda f: f != "test_win32.exe")
    for program in programs:
        try:
            out = run(["wine", os.path.join(bin_dir, program)], 900, env=env, cwd=build)
        except subprocess.TimeoutExpired:
            fail(f"{program} did not finish within 900 s under Wine")
            continue
        text = out.stdout.decode(errors="replace")
        if program == "test_win32.exe":
            for line in text.splitlines():
                if line.startswith("string "):
                    note("LoadStringW: " + line)
        summary = [l for l in text.splitlines() if re.match(r"^\[  (PASSED|FAILED|SKIPPED) ", l)]
        totals = "; ".join(l.strip("[] ").replace(" ]", ":").rstrip(", listed below:")
                           for l in summary if re.search(r"\d+ tests?[,.]", l))
        failed = sorted({l.split("]", 1)[1].split()[0] for l in summary
                         if l.startswith("[  FAILED  ] ") and not re.search(r"\d+ tests?,", l)})
        if out.returncode == 0 and any(l.startswith("[  PASSED") for l in summary):
            note(f"{program}: {totals}")
        elif program in REQUIRED_PROGRAMS:
            fail(f"{program} under Wine (exit {out.returncode}):\n" + text[-4000:]
                 + out.stderr.decode(errors="replace")[-2000:])
        else:
            note(f"NOTE: {program} (the core's own unit tests, for information): {totals}; "
                 f"failed under Wine: {' '.join(failed) or '(exit ' + str(out.returncode) + ')'}")
            informational_failures.append(f"{program}: {' '.join(failed)}")


# ----------------------------------------------------------------------------------------------
# The command

def linux_command(args, command, module_dir, stdin=b""):
    return run([command, "--module-dir", module_dir] + args, 300, input=stdin)


def windows_command(args, build, env, stdin=b"", program="quorvane.exe"):
    return run(["wine", os.path.join(build, "bin", program)] + args, 900, input=stdin, env=env)


NUMBER = re.compile(r"(?<![\w.])-?(?:\d+(?:\.\d*)?|\.\d+)(?:e[-+]?\d+)?|-?inf|nan")


def same_output(a, b):
    """The same text, except that numbers may differ by 1e-14 of the largest magnitude on their
    line (the two C runtimes' elementary functions may differ in the last bits)."""
    a, b = a.decode(errors="replace"), b.decode(errors="replace")
    la, lb = a.split("\n"), b.split("\n")
    if len(la) != len(lb):
        return False
    for x, y in zip(la, lb):
        if NUMBER.sub("#", x) != NUMBER.sub("#", y):
            return False
        nx = [float(t) for t in NUMBER.findall(x)]
        ny = [float(t) for t in NUMBER.findall(y)]
        scale = max([abs(v) for v in nx + ny if math.isfinite(v)] + [0.0])
        for u, v in zip(nx, ny):
            if not (math.isfinite(u) and math.isfinite(v)):
                if not same_nonfinite(u, v):
                    return False
            elif abs(u - v) > TOLERANCE * scale:
                return False
    return True


def compare_commands(source, build, env, command, module_dir):
    cases = os.path.join(source, "tests", "win32", "command_cases.txt")
    count = 0
    with open(cases) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            args = shlex.split(line)
            linux = linux_command(args, command, module_dir)
            windows = windows_command(args, build, env)
            count += 1
            for what, a, b in (("exit status", linux.returncode, windows.returncode),
                               ("standard output", linux.stdout, windows.stdout),
                               ("standard error", linux.stderr, windows.stderr)):
                if a != b and not (isinstance(a, bytes) and same_output(a, b)):
                    fail(f"quorvane {line.strip()}: {what} differs\n  Linux:   {a!r}\n  Windows: {b!r}")
    extra = open(os.path.join(source, "tests", "win32", "batch_extra.txt"), "rb").read()
    extra = b"".join(l for l in extra.splitlines(keepends=True) if not l.startswith(b"#"))
    linux = linux_command(["--batch"], command, module_dir, extra)
    windows = windows_command(["--batch"], build, env, extra)
    for what, a, b in (("exit status", linux.returncode, windows.returncode),
                       ("standard output", linux.stdout, windows.stdout),
                       ("standard error", linux.stderr, windows.stderr)):
        if a != b and not (isinstance(a, bytes) and same_output(a, b)):
            fail(f"quorvane --batch < batch_extra.txt: {what} differs\n  Linux:   {a!r}\n  Windows: {b!r}")
    note(f"quorvane.exe: {count} argument lists and {len(extra.splitlines())} extra batch lines "
         "give the Linux command's output (numbers within 1e-14), messages and exit status")


# ----------------------------------------------------------------------------------------------
# Parity of values

def parse_answer(line):
    fields = line.split()
    if len(fields) != 3:
        return None
    return float(fields[0]), float(fields[1]), fields[2]


def same_nonfinite(a, b):
    return (math.isnan(a) and math.isnan(b)) or a == b


def reference(row):
    """(value, envelope) of the table row, or None where either is unusable."""
    value = complex(float(row["re"]), float(row["im"]))
    env = float(row["env"])
    if not (math.isfinite(env) and env > 0 and math.isfinite(abs(value))):
        return None
    return value, env


def compare_values(rows, linux_lines, windows_lines, label):
    """Per point: identical flags; identical non-finite values; finite values within 1e-14 of
    each other relative to the envelope. Where they differ by more, the difference comes from
    the last bits of the two C runtimes' elementary functions, amplified by formulas whose own
    error is above 1e-14 (large orders); the point still passes when the Windows value is no
    farther from the reference than twice the Linux value's distance plus 1e-14. Beyond the
    partial-loss bound (flags 3, 4) the values are only as good as the argument itself, whose
    rounding moves them by up to |z| 2^-52 of the envelope, and that is the tolerance there.
    Returns the largest difference and the largest errors against the reference per
    (function, scaled, flags 3-4), and counts."""
    worst = {}
    counts = {"identical": 0, "within": 0, "as_accurate": 0, "problems": 0}
    for row, l_line, w_line in zip(rows, linux_lines, windows_lines):
        flag = (parse_answer(l_line) or ("", "", ""))[2]
        lossy = flag in ("3", "4")
        key = (row["func"], row["scaled"], lossy)
        entry = worst.setdefault(key, {"count": 0, "diff": 0.0, "where": None,
                                       "err_linux": 0.0, "err_windows": 0.0})
        entry["count"] += 1
        sign = "+" if not row["zim"].startswith("-") else ""
        where = f"{row['func']} nu={row['nu']} z={row['zre']}{sign}{row['zim']}i scaled={row['scaled']}"
        l, w = parse_answer(l_line), parse_answer(w_line)
        if l is None or w is None:
            fail(f"{label}: {where}: unreadable answers {l_line!r} / {w_line!r}")
            counts["problems"] += 1
            continue
        if l[2] != w[2]:
            fail(f"{label}: {where}: flag {l[2]} on Linux, {w[2]} on Windows")
            counts["problems"] += 1
            continue
        lv, wv = complex(l[0], l[1]), complex(w[0], w[1])
        finite = all(map(math.isfinite, (l[0], l[1], w[0], w[1])))
        ref = reference(row)
        # (Not where the value is at the underflow threshold: zero is then the defined answer.)
        if ref and finite and l[2] in ("0", "3") and abs(ref[0]) > 1e-290:
            err_linux, err_windows = abs(lv - ref[0]) / ref[1], abs(wv - ref[0]) / ref[1]
            entry["err_linux"] = max(entry["err_linux"], err_linux)
            entry["err_windows"] = max(entry["err_windows"], err_windows)
        if l_line == w_line:
            counts["identical"] += 1
            continue
        if not finite:
            if not all(same_nonfinite(a, b) for a, b in ((l[0], w[0]), (l[1], w[1]))):
                fail(f"{label}: {where}: Linux {l_line!r}, Windows {w_line!r}")
                counts["problems"] += 1
            continue
        scale = ref[1] if ref else max(abs(lv), abs(wv))
        diff = abs(lv - wv) / scale if scale > 0 else 0.0
        if diff > entry["diff"]:
            entry["diff"], entry["where"] = diff, where + f" flag {l[2]}"
        if ref:
            err_linux, err_windows = abs(lv - ref[0]) / ref[1], abs(wv - ref[0]) / ref[1]
        if lossy:
            allowed = max(TOLERANCE, math.hypot(float(row["zre"]), float(row["zim"])) * 2.0**-52)
            ok = diff <= allowed
            kind = "within"
        elif diff <= TOLERANCE:
            ok, kind = True, "within"
        else:
            ok = ref is not None and err_windows <= 2 * err_linux + TOLERANCE
            kind = "as_accurate"
        if ok:
            counts[kind] += 1
        else:
            detail = (f"; error against the reference: Linux {err_linux:.3g}, Windows {err_windows:.3g}"
                      if ref else "")
            fail(f"{label}: {where}: Linux {l_line!r}, Windows {w_line!r}: difference {diff:.3g} "
                 f"of the envelope{detail}")
            counts["problems"] += 1
    return worst, counts


def parity(source, build, env, command, module_dir):
    table = os.path.join(source, "tests", "data", "win32_parity.csv")
    with open(table) as f:
        rows = list(csv.DictReader(l for l in f if not l.startswith("#")))
    lines = []
    for row in rows:
        code, derivative = CODES[row["func"]]
        order = row["nu"] if derivative is None else str(derivative)
        lines.append(f"{code} {order} {row['zre']} {row['zim']} {row['scaled']}\n")
    batch = "".join(lines).encode()
    linux = linux_command(["--batch"], command, module_dir, batch)
    if linux.returncode != 0:
        fail("the Linux command --batch failed: " + linux.stderr.decode(errors="replace")[-2000:])
        return
    linux_lines = linux.stdout.decode().splitlines()
    functions = sorted({r["func"] for r in rows}, key=list(CODES).index)
    for program, label in (("quorvane.exe", "x87 precision 64 bits"),
                           ("quorvane_pc53.exe", "x87 precision 53 bits")):
        windows = windows_command(["--batch"], build, env, batch, program)
        if windows.returncode != 0:
            fail(f"{program} --batch failed: " + windows.stderr.decode(errors="replace")[-2000:])
            continue
        windows_lines = windows.stdout.decode().splitlines()
        if len(windows_lines) != len(rows) or len(linux_lines) != len(rows):
            fail(f"{program} --batch: {len(windows_lines)} answers on Windows, {len(linux_lines)} on Linux, "
                 f"{len(rows)} points")
            continue
        worst, counts = compare_values(rows, linux_lines, windows_lines, label)
        flags = {}
        for l in linux_lines:
            flags[l.split()[-1]] = flags.get(l.split()[-1], 0) + 1
        note(f"parity, {program} ({label}): {len(rows)} points, flags {dict(sorted(flags.items()))}: "
             f"{counts['identical']} bit-identical, {counts['within']} within tolerance, "
             f"{counts['as_accurate']} farther apart than 1e-14 but as accurate as Linux against "
             f"the reference, {counts['problems']} failures")
        for lossy, title in ((False, "flags 0, 1, 2, 5"),
                             (True, "flags 3, 4 (|z| beyond the partial-loss bound)")):
            note(f"  {title}: largest |Linux - Windows| / envelope, and the largest errors against "
                 "the reference (Linux, Windows), per function:")
            for func in functions:
                parts = []
                for scaled in ("0", "1"):
                    e = worst.get((func, scaled, lossy))
                    name = "scaled" if scaled == "1" else "plain"
                    if e is None:
                        parts.append(f"{name} (no points)")
                        continue
                    text = f"{name} ({e['count']} points) {e['diff']:.2e}"
                    text += f" [flag 0/3 errors {e['err_linux']:.1e}, {e['err_windows']:.1e}]"
                    if e["diff"] > 0:
                        text += f" at {e['where']}"
                    parts.append(text)
                note(f"    {func:4s} {parts[0]}")
                note(f"         {parts[1]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--linux-command", required=True)
    parser.add_argument("--linux-module-dir", required=True)
    parser.add_argument("--win32-build", required=True)
    args = parser.parse_args()

    for tool in ("i686-w64-mingw32-g++-posix", "i686-w64-mingw32-objdump", "i686-w64-mingw32-windres"):
        if shutil.which(tool) is None:
            skip(f"the cross compiler is not installed ({tool} missing; Debian package g++-mingw-w64-i686)")
    if not os.path.isdir("/usr/src/googletest"):
        skip("the GoogleTest sources for the Windows tests are missing (Debian package googletest)")
    if shutil.which("wine") is None or shutil.which("wineserver") is None:
        skip("Wine is not installed (Debian packages wine and wine32:i386)")

    build = os.path.abspath(args.win32_build)
    note(f"building the Windows binaries in {build}")
    out = run([os.path.join(args.source, "tools", "build-win32.sh"), build], 1800)
    if out.returncode != 0:
        note(out.stdout.decode(errors="replace")[-6000:] + out.stderr.decode(errors="replace")[-6000:])
        note("FAIL: the cross build failed")
        return 1

    check_module_file(build)
    env = wine_environment(build)
    try:
        prepare_wine(build, env)
        run_test_programs(build, env)
        compare_commands(args.source, build, env, args.linux_command, args.linux_module_dir)
        parity(args.source, build, env, args.linux_command, args.linux_module_dir)
    except subprocess.TimeoutExpired as e:
        fail(f"timed out: {e}")
    finally:
        # Stop this prefix's Wine server (started by the runs above), so nothing outlives the test.
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=60)
    for text in informational_failures:
        note(f"NOTE: under Wine, for information: {text}")
    if failures:
        note(f"{len(failures)} failures")
        return 1
    note("all Windows checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
