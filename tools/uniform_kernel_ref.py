#!/usr/bin/python3
"""Reference values (mpmath) for the tests of the large-order expansion kernels.

    /usr/bin/python3 tools/uniform_kernel_ref.py tests/data/uniform_debye.csv \
        tests/data/uniform_airy.csv

Debye points (order nu, argument z = nu*s in the right half-plane): the complex logarithms of
I_nu(z) and K_nu(z).

Airy points (order nu, argument zn = nu*b with Re zn >= 0, Im zn <= 0): ln J_nu(zn), ln I_nu(z)
at z = i*zn (so that zn = -i*z, the rotation the I routines use), the exact Airy argument
a = nu^(2/3) zeta, the exact prefactor phi = nu^(-1/3) (4 zeta/w2)^(1/4), and the scaled Airy
values Ai(a) exp((2/3) a^(3/2)), Ai'(a) exp((2/3) a^(3/2)). zeta is taken on the branch that
belongs to the fourth quadrant of zn: theta = (3/2)(ln((1 + q)/b) - q) with q = sqrt(1 - b^2)
(a zero imaginary part of w2 = 1 - b^2 counted as +0), zeta = theta^(2/3) with arg theta taken
in [0, 2 pi), so that arg zeta lies in [0, pi].

Every value is computed at 40 digits and again at 60; the script stops if the two disagree
beyond 1e-25 (relative; logarithms modulo 2 pi i). Where mpmath's K does not converge
(nu = 1000, |z| >= 2 nu) K comes from its integral along the path through the saddle point.
Inputs are doubles written with repr.
"""
import sys
from multiprocessing import Pool

import mpmath

ORDERS = [90, 200, 1000]
DEBYE_MODULI = [0.1, 0.5, 1.0, 2.0, 5.0]
DEBYE_ANGLES = [0, 20, 40, 59, -30, -59, 75]          # degrees
# b = zn/nu: near the turning point (|1 - b^2| <= 0.25), then away from it.
AIRY_B = [(1.0, 0), (1.05, 0), (0.95, 0), (1.1, 0), (0.9, 0), (1.08, -4), (0.97, -8),
          (1.0, -6), (0.87, 0), (1.11, 0), (1.02, -12),
          (0.5, 0), (0.2, 0), (0.8, -20), (1.3, 0), (2.0, 0), (4.0, 0), (1.5, -15),
          (2.5, -25), (0.6, -29), (1.2, -29), (1.5, -50), (0.5, -70), (3.0, -85)]


def point(nu, modulus, degrees):
    z = nu * modulus * mpmath.expjpi(mpmath.mpf(degrees) / 180)
    re = float(z.real)
    im = float(z.imag) if degrees != 0 else 0.0
    return re, im


def besselk_saddle(nu, z):
    """K_nu(z) = (1/2) int exp(-z cosh t + nu t) dt over the real line (DLMF 10.32.9,
    |arg z| < pi/2), integrated along the horizontal line through the saddle point
    sinh t0 = nu/z, where the integrand does not oscillate much."""
    nu = mpmath.mpf(nu)
    z = mpmath.mpc(z)
    t0 = mpmath.asinh(nu / z)
    beta = t0.imag

    def f(x):
        t = mpmath.mpc(x, beta)
        return -z * mpmath.cosh(t) + nu * t

    peak = f(t0.real).real
    lo, hi = t0.real - 1, t0.real + 1
    while f(lo).real > peak - 150:
        lo -= mpmath.mpf(1) / 4
    while f(hi).real > peak - 150:
        hi += mpmath.mpf(1) / 4
    width = 1 / mpmath.sqrt(abs(z * mpmath.cosh(t0)))
    pieces = int(min(2000, max(20, (hi - lo) / width * 2)))
    integral = mpmath.quad(lambda x: mpmath.exp(f(x) - peak), mpmath.linspace(lo, hi, pieces + 1))
    return integral * mpmath.exp(peak) / 2


def besselk(nu, z):
    # For large nu and |z| > nu mpmath's K does not converge within its precision cap; the
    # saddle-point integral takes over there.
    try:
        return mpmath.besselk(nu, z)
    except ValueError:
        return besselk_saddle(nu, z)


def debye_values(nu, zre, zim):
    z = mpmath.mpc(zre, zim)
    return [mpmath.log(mpmath.besseli(nu, z)), mpmath.log(besselk(nu, z))]


def airy_values(nu, zre, zim):
    zn = mpmath.mpc(zre, zim)
    nu = mpmath.mpf(nu)
    b = zn / nu
    w2 = 1 - b * b
    if w2.imag == 0:
        w2 = mpmath.mpc(w2.real, 0)
    if w2 == 0:
        zeta = mpmath.mpc(0)
        phi = nu ** (-mpmath.mpf(1) / 3) * mpmath.root(4 * mpmath.cbrt(mpmath.mpf(1) / 4), 4)
    else:
        q = mpmath.sqrt(w2)
        theta = mpmath.mpf(3) / 2 * (mpmath.log((1 + q) / b) - q)
        ang = mpmath.arg(theta)
        if ang < 0:
            ang += 2 * mpmath.pi
        zeta = abs(theta) ** (mpmath.mpf(2) / 3) * mpmath.expj(2 * ang / 3)
        if abs(zeta.imag) < mpmath.mpf(10) ** (-mpmath.mp.dps + 5) * abs(zeta):
            zeta = mpmath.mpc(zeta.real, 0)  # on the real axis (b real); arg a = pi or 0
        phi = nu ** (-mpmath.mpf(1) / 3) * mpmath.sqrt(2 * mpmath.sqrt(zeta) / q)
    a = nu ** (mpmath.mpf(2) / 3) * zeta
    scale = mpmath.exp(mpmath.mpf(2) / 3 * a ** (mpmath.mpf(3) / 2))
    ai = mpmath.airyai(a) * scale
    aip = mpmath.airyai(a, derivative=1) * scale
    z = mpmath.mpc(0, 1) * zn
    return [mpmath.log(mpmath.besselj(nu, zn)), mpmath.log(mpmath.besseli(nu, z)), a, phi, ai,
            aip]


def checked(func, args):
    """func's values at 40 and at 60 digits; the first two are logarithms, compared modulo
    2 pi i."""
    mpmath.mp.dps = 40
    low = func(*args)
    mpmath.mp.dps = 60
    high = func(*args)
    for i, (x, y) in enumerate(zip(low, high)):
        d = x - y
        if i < 2:
            d = mpmath.mpc(d.real, d.imag - 2 * mpmath.pi * mpmath.nint(d.imag / (2 * mpmath.pi)))
            scale = 1
        else:
            scale = max(abs(y), mpmath.mpf(1))
        if abs(d) / scale > mpmath.mpf("1e-25"):
            raise SystemExit("reference not stable at %r: %s vs %s" % (args, x, y))
    return [complex(v) for v in high]


def debye_job(args):
    return args, checked(debye_values, args)


def airy_job(args):
    return args, checked(airy_values, args)


def fmt(x):
    return repr(float(x))


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: uniform_kernel_ref.py DEBYE.csv AIRY.csv")
    mpmath.mp.dps = 40
    debye_points = [(nu,) + point(nu, s, d) for nu in ORDERS for s in DEBYE_MODULI
                    for d in DEBYE_ANGLES]
    airy_points = [(nu,) + point(nu, m, d) for nu in ORDERS for m, d in AIRY_B]
    with Pool() as pool:
        debye = pool.map(debye_job, debye_points, chunksize=1)
        airy = pool.map(airy_job, airy_points, chunksize=1)
    with open(sys.argv[1], "w") as f:
        f.write("nu,zre,zim,log_i_re,log_i_im,log_k_re,log_k_im\n")
        for (nu, zre, zim), (li, lk) in debye:
            f.write(",".join([repr(float(nu)), fmt(zre), fmt(zim), fmt(li.real), fmt(li.imag),
                              fmt(lk.real), fmt(lk.imag)]) + "\n")
    with open(sys.argv[2], "w") as f:
        f.write("nu,zre,zim,log_j_re,log_j_im,log_i_re,log_i_im,arg_re,arg_im,phi_re,phi_im,"
                "ai_re,ai_im,aip_re,aip_im\n")
        for (nu, zre, zim), vals in airy:
            cols = [repr(float(nu)), fmt(zre), fmt(zim)]
            for v in vals:
                cols += [fmt(v.real), fmt(v.imag)]
            f.write(",".join(cols) + "\n")


if __name__ == "__main__":
    main()
