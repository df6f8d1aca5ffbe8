# Shared helpers of the real-axis accuracy tables (real_random.py, real_orders01.py,
# real_integer.py, real_turning.py, real_zeros.py, real_underflow.py, real_airy.py,
# real_scaled.py): reproducible draws of orders and arguments that are short decimals (so a
# table row reads J 30.49 (72.13)) and exact doubles, the neighbours of a double a few units in
# the last place away, and rough magnitudes of J, Y, I, K and Ai from their leading terms, used
# only to keep the drawn points inside the range of normal doubles above 1e-295 (the tables'
# figures come from refgen's exact values, never from these estimates).
import math

LN10 = math.log(10.0)


def short(x, digits):
    """x rounded to `digits` significant decimal digits, as the double nearest that decimal."""
    return float("%.*g" % (digits, x))


def log_uniform(rng, lo, hi, digits=6):
    return short(10.0 ** rng.uniform(math.log10(lo), math.log10(hi)), digits)


def neighbours(x, steps):
    """x and the doubles `steps` units in the last place below and above it, in order."""
    out = [x]
    for k in steps:
        below, above = x, x
        for _ in range(k):
            below = math.nextafter(below, -math.inf)
            above = math.nextafter(above, math.inf)
        out = [below] + out + [above]
    return out


def _debye_ik(nu, x):
    """(ln I_nu(x), ln K_nu(x)) from the leading terms of the uniform expansions (DLMF 10.41.3,
    10.41.4), with nu raised to 1/2 at smaller orders (there the values are moderate anyway)."""
    nu = max(nu, 0.5)
    z = x / nu
    s = math.sqrt(1.0 + z * z)
    eta = s + math.log(z / (1.0 + s))
    log_i = nu * eta - 0.5 * math.log(2.0 * math.pi * nu) - 0.5 * math.log(s)
    log_k = -nu * eta + 0.5 * math.log(math.pi / (2.0 * nu)) - 0.5 * math.log(s)
    return log_i, log_k


def _debye_jy(nu, x):
    """(ln |J_nu(x)|, ln |Y_nu(x)|) below the turning point (DLMF 10.19.3); 0 (moderate) where
    x >= 0.9 nu or nu < 1, where the functions oscillate or stay near 1 in size."""
    if nu < 1.0 or x >= 0.9 * nu:
        return 0.0, 0.0
    a = math.acosh(nu / x)
    t = math.tanh(a)
    e = nu * (a - t)
    return -e - 0.5 * math.log(2.0 * math.pi * nu * t), e - 0.5 * math.log(0.5 * math.pi * nu * t)


def log10_size(func, nu, x):
    """Rough log10 |f(nu, x)| for x > 0 (see the file comment)."""
    if func in ("J", "Y"):
        return _debye_jy(nu, x)[0 if func == "J" else 1] / LN10
    if func in ("I", "K"):
        return _debye_ik(nu, x)[0 if func == "I" else 1] / LN10
    if func in ("Ai", "Aip"):
        if x <= 1.0:
            return 0.0
        zeta = 2.0 / 3.0 * x ** 1.5
        return (-zeta - math.log(2.0 * math.sqrt(math.pi)) + (0.25 if func == "Aip" else -0.25)
                * math.log(x)) / LN10
    if func in ("Bi", "Bip"):
        if x <= 1.0:
            return 0.0
        zeta = 2.0 / 3.0 * x ** 1.5
        return (zeta - 0.5 * math.log(math.pi) + (0.25 if func == "Bip" else -0.25)
                * math.log(x)) / LN10
    raise ValueError(func)


def in_range(func, nu, x, lo=-295.0, hi=305.0):
    """True where the rough size of f(nu, x) lies between 10^lo and 10^hi."""
    return lo <= log10_size(func, nu, x) <= hi


def solve_size(func, nu, target, lo, hi):
    """An x in [lo, hi] where log10_size(func, nu, x) is about `target` (bisection in log x;
    the size is monotonic there)."""
    f_lo = log10_size(func, nu, lo) - target
    a, b = math.log(lo), math.log(hi)
    for _ in range(200):
        m = 0.5 * (a + b)
        f_m = log10_size(func, nu, math.exp(m)) - target
        if (f_m < 0) == (f_lo < 0):
            a, f_lo = m, f_m
        else:
            b = m
    return math.exp(0.5 * (a + b))
