#!/usr/bin/python3
"""Reference values (mpmath) for the exponent companions of the large-order kernels.

    /usr/bin/python3 tools/uniform_exponent_ref.py tests/data/uniform_exponent.csv

Each value is written as two doubles, hi and lo (hi = the double nearest the value, lo = the
double nearest the rest), so that the table holds about 106 bits.

form 1, Debye rows (order nu, z in the right half-plane): D = sqrt(nu^2 + z^2) - z
- nu ln((nu + sqrt(nu^2 + z^2))/z), the exponent rest of the Debye form.

form 2, Airy-type rows (order nu, zn with Re zn >= 0, Im zn <= 0): X = sqrt(nu^2 - zn^2)
- nu ln((nu + sqrt(nu^2 - zn^2))/zn) (the root in the first quadrant, a zero imaginary part of
nu^2 - zn^2 counted as +0), the Airy argument a = nu^(2/3) zeta with zeta on the branch of
tools/uniform_kernel_ref.py (arg theta in [0, 2 pi), arg zeta in [0, pi]), and a e^(-2 pi i/3),
the point of the K form.

Computed at 50 digits and again at 70; the script stops if the two disagree beyond 1e-40
relative to nu + |z|. Inputs are doubles written with repr. The table has no comment lines
(the kernel tests' reader takes a column line and numbers only).
"""
import sys

import mpmath

ORDERS = [90, 200, 1000, 5000]
DEBYE_MODULI = [0.1, 0.5, 1.0, 2.0, 5.0, 30.0]
DEBYE_ANGLES = [0, 20, 40, 59, -30, -59]          # degrees
AIRY_B = [(1.05, 0), (0.95, 0), (1.1, 0), (0.9, 0), (1.08, -4), (0.97, -8), (1.0, -6),
          (1.02, -12), (0.5, 0), (0.2, 0), (0.8, -20), (1.3, 0), (2.0, 0), (4.0, 0),
          (1.5, -15), (2.5, -25), (0.6, -29), (1.2, -29), (1.5, -50), (0.5, -70), (3.0, -85),
          (6.0, 0), (30.0, 0), (20.0, -10)]


def point(nu, modulus, degrees):
    z = nu * modulus * mpmath.expjpi(mpmath.mpf(degrees) / 180)
    re = float(z.real)
    im = float(z.imag) if degrees != 0 else 0.0
    return re, im


def debye(nu, zre, zim):
    nu = mpmath.mpf(nu)
    z = mpmath.mpc(zre, zim)
    r = mpmath.sqrt(nu * nu + z * z)
    return [r - z - nu * mpmath.log((nu + r) / z)]


def airy(nu, zre, zim):
    nu = mpmath.mpf(nu)
    zn = mpmath.mpc(zre, zim)
    q2 = nu * nu - zn * zn
    if q2.imag == 0:
        q2 = mpmath.mpc(q2.real, 0)
    root = mpmath.sqrt(q2)
    x = root - nu * mpmath.log((nu + root) / zn)
    b = zn / nu
    w2 = 1 - b * b
    if w2.imag == 0:
        w2 = mpmath.mpc(w2.real, 0)
    q = mpmath.sqrt(w2)
    theta = mpmath.mpf(3) / 2 * (mpmath.log((1 + q) / b) - q)
    ang = mpmath.arg(theta)
    if ang < 0:
        ang += 2 * mpmath.pi
    zeta = abs(theta) ** (mpmath.mpf(2) / 3) * mpmath.expj(2 * ang / 3)
    if abs(zeta.imag) < mpmath.mpf(10) ** (-mpmath.mp.dps + 5) * abs(zeta):
        zeta = mpmath.mpc(zeta.real, 0)
    a = nu ** (mpmath.mpf(2) / 3) * zeta
    return [x, a, a * mpmath.expjpi(-mpmath.mpf(2) / 3)]


def checked(func, args):
    mpmath.mp.dps = 50
    low = func(*args)
    mpmath.mp.dps = 70
    high = func(*args)
    scale = args[0] + abs(mpmath.mpc(args[1], args[2]))
    for x, y in zip(low, high):
        if abs(x - y) / scale > mpmath.mpf("1e-40"):
            raise SystemExit("reference not stable at %r: %s vs %s" % (args, x, y))
    return high


def split(x):
    hi = float(x)
    return [repr(hi), repr(float(x - hi))]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: uniform_exponent_ref.py OUT.csv")
    rows = []
    for nu in ORDERS:
        for s in DEBYE_MODULI:
            for d in DEBYE_ANGLES:
                args = (nu,) + point(nu, s, d)
                rows.append(("1", args, checked(debye, args) + [0, 0]))
    for nu in ORDERS:
        for m, d in AIRY_B:
            args = (nu,) + point(nu, m, d)
            rows.append(("2", args, checked(airy, args)))
    with open(sys.argv[1], "w") as f:
        f.write("form,nu,zre,zim,e_re,e_re_lo,e_im,e_im_lo,a_re,a_re_lo,a_im,a_im_lo,"
                "ka_re,ka_re_lo,ka_im,ka_im_lo\n")
        for kind, (nu, zre, zim), vals in rows:
            cols = [kind, repr(float(nu)), repr(zre), repr(zim)]
            for v in vals:
                v = mpmath.mpc(v)
                cols += split(v.real) + split(v.imag)
            f.write(",".join(cols) + "\n")


if __name__ == "__main__":
    main()
