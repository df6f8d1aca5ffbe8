#!/usr/bin/python3
"""Reference cases (mpmath) for the tests of the overflow/underflow pre-test.

    /usr/bin/python3 tools/uniform_pretest_ref.py tests/data/uniform_pretest.csv

The pre-test decides from the leading term of a uniform expansion of I or K: its exponent
E (Debye form: nu*r - nu*ln((1+r)/s), r = sqrt(1 + s^2), s = z/nu; Airy form, at the rotated
argument zn: nu*q - nu*ln((1+q)/b), q = sqrt(1 - b^2), b = zn/nu), refined near a limit by
ln|prefactor| (Airy form: also -ln|nu^(2/3) zeta|/4 - ln(2 sqrt(pi))) and, just above the
underflow limit, by the phase of the leading term. Each case places the exact value of the
deciding quantity, computed here with mpmath from those definitions, a margin of 0.25 away from
exp_limit, exp_limit_reduced or their negatives (or, for the phase cases, puts the phase well
inside the underflowing or the non-underflowing range), and records the decision that the exact
quantities imply. It also records the true magnitudes ln|f| (f the plain or scaled I or K, by
mpmath) of the lowest and the highest member, so that a test can check that the decision is
sound.

Columns: selector (1 I, 2 K), scaling (1 plain, 2 scaled), nu, count, zre, zim, expected
(-1 overflow, else the number of members zeroed), true_low, true_high (ln|f| of the members
of orders nu and nu+count-1; nan where not computed), target (the quantity placed: a short
label, as a number code, see LABELS).
"""
import math
import sys
from multiprocessing import Pool

import mpmath

TOLERANCE = 2.0 ** -52
TINY = 2.0 ** -1022
EXP_LIMIT = 2.303 * (1021 * 0.3010299956639812 - 3.0)
EXP_LIMIT_REDUCED = EXP_LIMIT + max(-2.303 * (0.3010299956639812 * 52), -41.45)
AIC = mpmath.mpf("1.2655121234846454")
FORM_RATIO = 1.7321
MARGIN = 0.25

LABELS = {"x": 1, "xref": 2, "walk": 3, "phase": 4}


def leading(selector, nu, z, scaling):
    """Exact leading-term quantities at order nu: (x, xref, phase) as the pre-test forms them
    (sign flipped for K, reduced by z when scaled). Also the form."""
    zr = -z if z.real < 0 else z
    airy = abs(zr.imag) > FORM_RATIO * abs(zr.real)
    nu = mpmath.mpf(nu)
    if airy:
        zn = mpmath.mpc(zr.imag, -zr.real)
        if zr.imag <= 0:
            zn = mpmath.mpc(-zn.real, zn.imag)
        b = zn / nu
        w2 = 1 - b * b
        q = mpmath.sqrt(w2)
        e = mpmath.log((1 + q) / b)
        exponent = nu * q - nu * e
        theta = mpmath.mpf(3) / 2 * (e - q)
        ang = mpmath.arg(theta)
        if ang < 0:
            ang += 2 * mpmath.pi
        zeta = abs(theta) ** (mpmath.mpf(2) / 3) * mpmath.expj(2 * ang / 3)
        phi = nu ** (-mpmath.mpf(1) / 3) * mpmath.sqrt(2 * mpmath.sqrt(zeta) / q)
        arg = nu ** (mpmath.mpf(2) / 3) * zeta
        log_rest = mpmath.log(phi) - mpmath.log(arg) / 4 - AIC
    else:
        s = zr / nu
        r = mpmath.sqrt(1 + s * s)
        exponent = nu * r - nu * mpmath.log((1 + r) / s)
        const = 1 / mpmath.sqrt(2 * mpmath.pi) if selector == 1 else mpmath.sqrt(mpmath.pi / 2)
        prefactor = mpmath.sqrt((1 / r) / nu) * const
        log_rest = mpmath.log(prefactor)
    if scaling == 2:
        exponent -= zr
    if selector == 2:
        exponent = -exponent
    x = exponent.real
    return x, x + log_rest.real, (exponent + log_rest).imag, airy


def underflow_check(v, threshold, tol):
    st = min(abs(v.real), abs(v.imag))
    if st > threshold:
        return 0
    ss = max(abs(v.real), abs(v.imag))
    return 1 if st / tol > ss else 0


def marginal(xref, phase):
    mag = math.exp(float(xref)) / TOLERANCE
    v = complex(mag * math.cos(float(phase)), mag * math.sin(float(phase)))
    return underflow_check(v, 1000 * TINY / TOLERANCE, TOLERANCE) == 1


def decide(selector, scaling, nu, n, z):
    """The decision the exact leading quantities imply; also the smallest distance of a
    deciding quantity from the threshold it was compared with (to check the margin)."""
    gaps = []
    g = max(nu, 1) if selector == 1 else max(nu + n - 1, n)
    x, xref, phase, _ = leading(selector, g, z, scaling)
    if x > EXP_LIMIT:
        gaps.append(x - EXP_LIMIT)
        return -1, gaps
    total = False
    if x >= EXP_LIMIT_REDUCED:
        gaps += [x - EXP_LIMIT_REDUCED, EXP_LIMIT - x, abs(EXP_LIMIT - xref)]
        if xref > EXP_LIMIT:
            return -1, gaps
    elif x < -EXP_LIMIT:
        gaps.append(-EXP_LIMIT - x)
        total = True
    elif not x > -EXP_LIMIT_REDUCED:
        gaps += [x + EXP_LIMIT, -EXP_LIMIT_REDUCED - x, abs(xref + EXP_LIMIT)]
        total = xref <= -EXP_LIMIT or marginal(xref, phase)
    else:
        gaps += [x + EXP_LIMIT_REDUCED, EXP_LIMIT_REDUCED - x]
    if total:
        return n, gaps
    if selector == 2 or n == 1:
        return 0, gaps
    count, m = 0, n
    while m > 0:
        gm = nu + m - 1
        if not gm > 0:
            break
        x, xref, phase, _ = leading(1, gm, z, scaling)
        if not x < -EXP_LIMIT:
            if x > -EXP_LIMIT_REDUCED:
                gaps.append(x + EXP_LIMIT_REDUCED)
                break
            gaps += [-EXP_LIMIT_REDUCED - x, abs(xref + EXP_LIMIT)]
            if xref > -EXP_LIMIT and not marginal(xref, phase):
                break
        else:
            gaps.append(-EXP_LIMIT - x)
        count += 1
        m -= 1
    return count, gaps


def solve_radius(selector, scaling, nu, n, degrees, quantity, target):
    """Radius rho of z = rho e^(i degrees) at which the quantity ('x' or 'xref' at the first
    test order) equals target; bisection in ln rho."""
    g = max(nu, 1) if selector == 1 else max(nu + n - 1, n)
    if quantity == "xtop":
        g = nu + n - 1
    direction = mpmath.expjpi(mpmath.mpf(degrees) / 180)

    def f(t):
        x, xref, _, _ = leading(selector, g, mpmath.exp(t) * direction, scaling)
        return (xref if quantity == "xref" else x) - target

    lo, hi = mpmath.mpf(-60), mpmath.mpf(12)
    flo, fhi = f(lo), f(hi)
    if flo * fhi > 0:
        raise SystemExit("no sign change for %r" % ((selector, scaling, nu, degrees, target),))
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (fhi > 0):
            hi, fhi = mid, fm
        else:
            lo, flo = mid, fm
    return mpmath.exp((lo + hi) / 2)


def to_double_point(rho, degrees):
    if degrees == 0:
        return float(rho), 0.0
    if degrees == 180:
        return -float(rho), 0.0
    z = rho * mpmath.expjpi(mpmath.mpf(degrees) / 180)
    return float(z.real), float(z.imag)


def besselk(nu, z):
    try:
        return mpmath.besselk(nu, z)
    except ValueError:
        return mpmath.besselk(nu, z, maxprec=60000)


def true_log(selector, scaling, nu, z):
    if selector == 1:
        v = mpmath.besseli(nu, z)
        if scaling == 2:
            v *= mpmath.exp(-abs(z.real))
    else:
        v = besselk(nu, z)
        if scaling == 2:
            v *= mpmath.exp(z)
    return mpmath.log(abs(v))


# (selector, scaling, nu, count, degrees, quantity, target) or, for quantity "point",
# target = the radius itself; for "phase", target = (xref, phase in degrees).
L, R = EXP_LIMIT, EXP_LIMIT_REDUCED
CASES = [
    # I, plain, Debye form: underflow side (small z, order 40) and overflow side (large z).
    (1, 1, 40.0, 1, 0.25, "x", -L - MARGIN),
    (1, 1, 40.0, 1, 0.25, "x", -L + MARGIN),
    (1, 1, 40.0, 1, 0.25, "xref", -L - MARGIN),
    (1, 1, 40.0, 1, 0.25, "x", -R - MARGIN),
    (1, 1, 40.0, 1, 0.25, "x", -R + MARGIN),
    (1, 1, 40.0, 3, -20.0, "x", -L - MARGIN),
    (1, 1, 40.0, 1, None, "phase", (-L + 0.3, 10.0)),
    (1, 1, 40.0, 1, None, "phase", (-L + 0.3, 40.0)),
    (1, 1, 0.5, 1, 0.0, "x", L + MARGIN),
    (1, 1, 0.5, 1, 0.0, "x", L - MARGIN),
    (1, 1, 0.5, 1, 0.0, "x", R + MARGIN),
    (1, 1, 0.5, 1, 0.0, "x", R - MARGIN),
    (1, 1, 0.5, 1, 30.0, "x", L + MARGIN),
    (1, 1, 0.5, 1, 180.0, "x", L + MARGIN),
    (1, 1, 90.0, 2, 50.0, "x", L + MARGIN),
    # I, plain: walk down the sequence (top members zeroed).
    (1, 1, 30.0, 10, 0.0, "x", -R + 40.0),
    (1, 1, 30.0, 10, 0.0, "x", -R + 5.0),
    (1, 1, 30.0, 12, 35.0, "x", -L + 20.0),
    (1, 1, 0.3, 40, 0.0, "xtop", -L - 9.0),
    (1, 1, 0.0, 60, 0.0, "xtop", -L - 9.0),
    (1, 1, 25.0, 8, 0.0, "x", R + 1.0),
    # I, scaled, Debye form.
    (1, 2, 40.0, 1, 0.25, "x", -L - MARGIN),
    (1, 2, 40.0, 1, 0.25, "x", -R + MARGIN),
    (1, 2, 40.0, 6, -10.0, "x", -R + 20.0),
    (1, 2, 0.5, 1, 0.0, "point", 800.0),
    # K, plain, Debye form: overflow at small z, underflow at large z.
    (2, 1, 40.0, 1, 0.25, "x", L + MARGIN),
    (2, 1, 40.0, 1, 0.25, "x", L - MARGIN),
    (2, 1, 40.0, 1, 0.25, "x", R + MARGIN),
    (2, 1, 40.0, 1, 0.25, "x", R - MARGIN),
    (2, 1, 36.0, 5, -30.0, "x", L + MARGIN),
    (2, 1, 0.5, 1, 0.0, "x", -L - MARGIN),
    (2, 1, 0.5, 3, 0.0, "x", -L - MARGIN),
    (2, 1, 0.5, 1, 0.0, "x", -L + MARGIN),
    (2, 1, 0.5, 1, 0.0, "x", -R - MARGIN),
    (2, 1, 0.5, 1, 0.0, "x", -R + MARGIN),
    (2, 1, 0.5, 1, 45.0, "x", -L - MARGIN),
    (2, 1, 100.0, 1, -40.0, "x", -L - MARGIN),
    # K, scaled, Debye form.
    (2, 2, 40.0, 1, 0.25, "x", L + MARGIN),
    (2, 2, 40.0, 1, 0.25, "x", L - MARGIN),
    (2, 2, 0.5, 1, 0.0, "point", 800.0),
    # I, plain, Airy form (|Im z| > 1.7321 |Re z|).
    (1, 1, 40.0, 1, 80.0, "x", -L - MARGIN),
    (1, 1, 40.0, 1, 80.0, "xref", -L - MARGIN),
    (1, 1, 40.0, 1, 80.0, "x", -R + MARGIN),
    (1, 1, 40.0, 1, -85.0, "x", -R - MARGIN),
    (1, 1, 150.0, 1, 88.0, "x", -L - MARGIN),
    (1, 1, 0.5, 1, 62.0, "x", L + MARGIN),
    (1, 1, 0.5, 1, 62.0, "x", L - MARGIN),
    (1, 1, 0.5, 1, -75.0, "x", L + MARGIN),
    (1, 1, 30.0, 10, 80.0, "x", -R + 30.0),
    # I, scaled, Airy form.
    (1, 2, 40.0, 1, 80.0, "x", -L - MARGIN),
    (1, 2, 40.0, 1, -80.0, "x", -R + MARGIN),
    (1, 2, 0.5, 1, 62.0, "point", 1600.0),
    # K, plain, Airy form.
    (2, 1, 40.0, 1, 80.0, "x", L + MARGIN),
    (2, 1, 40.0, 1, 80.0, "x", L - MARGIN),
    (2, 1, 40.0, 1, -80.0, "x", L + MARGIN),
    (2, 1, 0.5, 1, 62.0, "x", -L - MARGIN),
    (2, 1, 0.5, 1, 62.0, "x", -R + MARGIN),
    (2, 1, 0.5, 2, -62.0, "x", -L - MARGIN),
    # K, scaled, Airy form.
    (2, 2, 40.0, 1, 80.0, "x", L + MARGIN),
    (2, 2, 40.0, 1, 80.0, "x", L - MARGIN),
    (2, 2, 0.5, 1, 62.0, "point", 1600.0),
]


def phase_case(selector, scaling, nu, n, xref_target, phase_degrees):
    """Direction and radius at which xref = xref_target and the phase of the leading term
    (mod 90 degrees) is phase_degrees."""
    want = math.radians(phase_degrees)
    best = None
    for k in range(1, 400):
        degrees = k * 0.01
        rho = solve_radius(selector, scaling, nu, n, degrees, "xref", xref_target)
        zre, zim = to_double_point(rho, degrees)
        _, _, phase, _ = leading(selector, max(nu, 1), mpmath.mpc(zre, zim), scaling)
        miss = abs(math.remainder(float(phase) - want, math.pi / 2))
        if best is None or miss < best[0]:
            best = (miss, zre, zim)
        if miss < math.radians(1.0):
            break
    return best[1], best[2]


def build(case):
    mpmath.mp.dps = 40
    selector, scaling, nu, n, degrees, quantity, target = case
    if quantity == "phase":
        zre, zim = phase_case(selector, scaling, nu, n, *target)
        label = LABELS["phase"]
    elif quantity == "point":
        zre, zim = to_double_point(mpmath.mpf(target), degrees)
        label = LABELS["x"]
    else:
        rho = solve_radius(selector, scaling, nu, n, degrees, quantity, target)
        zre, zim = to_double_point(rho, degrees)
        label = LABELS["walk"] if n > 1 and selector == 1 else LABELS[quantity]
        if quantity == "xtop":
            label = LABELS["walk"]
    z = mpmath.mpc(zre, zim)
    expected, gaps = decide(selector, scaling, nu, n, z)
    if gaps and min(gaps) < 0.05:
        raise SystemExit("case %r too close to a threshold (%s)" % (case, min(gaps)))
    lows = true_log(selector, scaling, nu, z)
    high = true_log(selector, scaling, nu + n - 1, z)
    mpmath.mp.dps = 60
    check = true_log(selector, scaling, nu, z)
    if abs(check - lows) > mpmath.mpf("1e-20"):
        raise SystemExit("reference not stable for %r" % (case,))
    return [selector, scaling, nu, n, zre, zim, expected, float(lows), float(high), label]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: uniform_pretest_ref.py OUTPUT.csv")
    with Pool() as pool:
        rows = pool.map(build, CASES, chunksize=1)
    with open(sys.argv[1], "w") as f:
        f.write("selector,scaling,nu,count,zre,zim,expected,true_low,true_high,target\n")
        for r in rows:
            f.write(",".join(repr(float(v)) if isinstance(v, float) else str(v) for v in r)
                    + "\n")


if __name__ == "__main__":
    main()
