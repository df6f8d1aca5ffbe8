#!/usr/bin/python3
"""Reference values of the derived functions (derivatives, spherical Bessel and Riccati–Bessel
functions), computed with mpmath from the cylinder functions of tools/refgen.py.

Usage (Debian's python3-mpmath, run with /usr/bin/python3):

    /usr/bin/python3 tools/derived_ref.py tools/cases/derived.py tests/data/derived.csv [--jobs N]

The cases file defines CASES, a list of (func, nu, z_re, z_im, scaled) as for tools/refgen.py,
func one of

    Jp Yp Ip Kp H1p H2p          derivatives of J, Y, I, K, H1, H2 with respect to z
    sj sy si sk sh1 sh2          spherical Bessel functions jn, yn, in, kn, h1n, h2n (order n = nu)
    sjp syp sip skp sh1p sh2p    their derivatives
    psi xi psip xip              Riccati–Bessel psi_n = z jn, xi_n = z h1n and their derivatives

The CSV has the columns of tools/refgen.py (func,nu,zre,zim,scaled,re,im,env,log10abs) and is
read by the same reader (tests/common/reference.hpp).

Definitions, at the working precision (the cylinder values come from refgen.plain_value, which
forms the Hankel functions through K where J +- iY would cancel and checks K at large order):
* C'(nu) = (s_lo C(nu-1) + s_hi C(nu+1))/2 with (s_lo, s_hi) = (1, -1) for J, Y, H1, H2, (1, 1)
  for I, (-1, -1) for K (DLMF 10.6.1, 10.29.1).
* fn(z) = sqrt(pi/2) / sqrt(z) * C(n + 1/2, z), sqrt principal (DLMF 10.47.3-10.47.9; kn has the
  factor sqrt(pi/(2z)), so k0 = (pi/2) e^-z / z).
* fn' = (s_lo n f(n-1) + s_hi (n+1) f(n+1)) / (2n+1) (DLMF 10.51.2, 10.51.5; s_hi f(n+1) +
  (n/z) fn where 2n+1 = 0).
* psi_n = z jn, xi_n = z h1n; psi_n' = z j(n-1) - n jn, xi_n' likewise with h1.
* Scaled values: the plain value times the family's factor (J, Y, j, y, psi e^-|Im z|; I, i
  e^-|Re z|; K, k e^z; H1, h1, xi e^-iz; H2, h2 e^iz), formed at high precision.

Each value is computed at --dps and at --dps + --extra digits and kept only when the two agree to
1e-25 relative (else retried at 2 and 4 times --dps, else dropped): the recurrence forms cancel
near zeros of the derivative and at large order, which the extra digits cover.

Envelopes (the error measure |got - expected| / env; never below |value|). A derived value is a
combination of cylinder (spherical) members; its envelope is the smallest over its equivalent
forms of sum |coefficient| * envelope(member), with the member envelopes of tools/refgen.py:
* C': min((e(nu-1) + e(nu+1))/2, e(nu-1) + |nu/z| e(nu), e(nu+1) + |nu/z| e(nu)).
* fn: |sqrt(pi/(2z))| e(C, n + 1/2).
* fn': min((|n| e(n-1) + |n+1| e(n+1)) / |2n+1| (where 2n+1 != 0), e(n-1) + |(n+1)/z| e(n),
  e(n+1) + |n/z| e(n)), e(m) the envelope of fm.
* psi_n, xi_n: |z| e(n); psi_n', xi_n': min(|z| e(n-1) + |n| e(n), |n+1| e(n) + |z| e(n+1)).
Where the function does not oscillate these are about |value| (the members do not cancel); near
a zero they are the size of the neighbouring members, the scale of the error that the rounding
of z itself causes.
"""

import argparse
import multiprocessing
import os
import runpy
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import refgen  # noqa: E402
import mpmath  # noqa: E402
from mpmath import mp  # noqa: E402

CYL = {"J": (1, -1), "Y": (1, -1), "H1": (1, -1), "H2": (1, -1), "I": (1, 1), "K": (-1, -1)}
SPH = {"sj": "J", "sy": "Y", "si": "I", "sk": "K", "sh1": "H1", "sh2": "H2"}
FUNCS = (["%sp" % c for c in CYL] + list(SPH) + ["%sp" % s for s in SPH]
         + ["psi", "xi", "psip", "xip"])
REL_AGREEMENT = mpmath.mpf("1e-25")
SNAP = mpmath.mpf("1e-30")


def member(c, nu, z, want_env):
    """(value, envelope) of the cylinder function c at order nu."""
    v = mp.mpc(refgen.plain_value(c, nu, z))
    return v, (refgen.plain_envelope(c, nu, z, v) if want_env else None)


def sph_member(c, n, z, want_env):
    pref = mp.sqrt(mp.pi / 2) / mp.sqrt(z)
    v, e = member(c, n + mp.mpf(1) / 2, z, want_env)
    return pref * v, (abs(pref) * e if want_env else None)


def family_of(func):
    if func.endswith("p") and func[:-1] in CYL:
        return func[:-1]
    base = func[:-1] if func.endswith("p") and func[:-1] in SPH else func
    if base in SPH:
        return SPH[base]
    return "J" if func.startswith("psi") else "H1"


def plain(func, nu, z, want_env):
    if func.endswith("p") and func[:-1] in CYL:
        c = func[:-1]
        lo_s, hi_s = CYL[c]
        lo, elo = member(c, nu - 1, z, want_env)
        hi, ehi = member(c, nu + 1, z, want_env)
        value = (lo_s * lo + hi_s * hi) / 2
        if not want_env:
            return value, None
        _, emid = member(c, nu, z, True)
        q = abs(nu / z)
        return value, min((elo + ehi) / 2, elo + q * emid, ehi + q * emid)
    if func in SPH:
        return sph_member(SPH[func], nu, z, want_env)
    if func[:-1] in SPH:
        c = SPH[func[:-1]]
        lo_s, hi_s = CYL[c]
        lo, elo = sph_member(c, nu - 1, z, want_env)
        hi, ehi = sph_member(c, nu + 1, z, want_env)
        if 2 * nu + 1 != 0:
            value = (lo_s * nu * lo + hi_s * (nu + 1) * hi) / (2 * nu + 1)
        else:
            value = hi_s * hi + nu / z * sph_member(c, nu, z, False)[0]
        if not want_env:
            return value, None
        _, emid = sph_member(c, nu, z, True)
        forms = [elo + abs((nu + 1) / z) * emid, ehi + abs(nu / z) * emid]
        if 2 * nu + 1 != 0:
            forms.append((abs(nu) * elo + abs(nu + 1) * ehi) / abs(2 * nu + 1))
        return value, min(forms)
    c = "J" if func.startswith("psi") else "H1"
    if func in ("psi", "xi"):
        v, e = sph_member(c, nu, z, want_env)
        return z * v, (abs(z) * e if want_env else None)
    lo, elo = sph_member(c, nu - 1, z, want_env)
    mid, emid = sph_member(c, nu, z, want_env)
    value = z * lo - nu * mid
    if not want_env:
        return value, None
    _, ehi = sph_member(c, nu + 1, z, True)
    return value, min(abs(z) * elo + abs(nu) * emid, abs(nu + 1) * emid + abs(z) * ehi)


def evaluate(func, nu, z, scaled, dps, want_env):
    with mp.workdps(dps):
        nu = mp.mpf(nu)
        z = mp.mpc(z)
        value, env = plain(func, nu, z, want_env)
        if scaled:
            factor = refgen.scale_factor(family_of(func), z)
            value *= factor
            if env is not None:
                env *= abs(factor)
        return value, env


def compute_case(args):
    index, case, dps, extra, timeout = args
    func, nu, zre, zim, scaled = case
    z = complex(float(zre), float(zim) if zim != 0 else 0.0)
    signal.signal(signal.SIGALRM, refgen._on_alarm)
    signal.alarm(timeout)
    problem = None
    try:
        for level in range(3):
            work = dps << level
            first, _ = evaluate(func, float(nu), z, scaled, work, False)
            second, _ = evaluate(func, float(nu), z, scaled, work + extra, False)
            with mp.workdps(work + extra):
                diff = abs(first - second)
                if diff <= REL_AGREEMENT * abs(second):
                    problem = None
                    break
                problem = "the %d- and %d-digit results disagree" % (work, work + extra)
        if problem is None:
            second, env = evaluate(func, float(nu), z, scaled, work + extra, True)
    except refgen.Timeout:
        return index, None, "timed out after %d s" % timeout
    except Exception as exc:
        return index, None, "mpmath failed: %r" % (exc,)
    finally:
        signal.alarm(0)
    if problem:
        return index, None, problem
    with mp.workdps(work + extra):
        floor = SNAP * abs(second)
        re = 0.0 if abs(second.real) <= floor else refgen.to_double(second.real)
        im = 0.0 if abs(second.imag) <= floor else refgen.to_double(second.imag)
        env_out = refgen.to_double(env)
        log10abs = float("-inf") if second == 0 else float(mp.log10(abs(second)))
    row = ",".join([func, refgen.fmt(nu), refgen.fmt(zre), refgen.fmt(zim), str(int(scaled)),
                    refgen.fmt(re), refgen.fmt(im), refgen.fmt(env_out), refgen.fmt(log10abs)])
    return index, row, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("cases")
    parser.add_argument("output")
    parser.add_argument("--dps", type=int, default=40)
    parser.add_argument("--extra", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=300)
    opts = parser.parse_args()
    cases = runpy.run_path(opts.cases)["CASES"]
    for case in cases:
        if case[0] not in FUNCS or float(case[2]) == 0 and float(case[3]) == 0:
            sys.exit("derived_ref: bad case %r (unknown function, or z = 0)" % (case,))
    work = [(i, tuple(c), opts.dps, opts.extra, opts.timeout) for i, c in enumerate(cases)]
    rows = [None] * len(work)
    dropped = 0
    with multiprocessing.Pool(max(1, opts.jobs)) as pool:
        for index, row, problem in pool.imap_unordered(compute_case, work, chunksize=1):
            if problem:
                dropped += 1
                print("derived_ref: dropped case %d %r: %s" % (index, cases[index], problem),
                      file=sys.stderr)
            rows[index] = row
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    source = os.path.relpath(os.path.abspath(opts.cases), root)
    with open(opts.output, "w") as out:
        out.write("# generated by tools/derived_ref.py from %s\n" % source)
        out.write("# regenerate: /usr/bin/python3 tools/derived_ref.py %s %s\n"
                  % (source, os.path.relpath(os.path.abspath(opts.output), root)))
        out.write(refgen.COLUMNS + "\n")
        for row in rows:
            if row is not None:
                out.write(row + "\n")
    print("derived_ref: %d values written, %d dropped" % (len(rows) - dropped, dropped),
          file=sys.stderr)


if __name__ == "__main__":
    main()
