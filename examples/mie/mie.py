"""Mie scattering by a homogeneous sphere over the quorvane ufuncs.

The same computation as mie.cpp (which explains the method), over the sequence functions
(besselj_seq, bessely_seq at the orders 1/2 .. n_max + 1/2): a sphere of size parameter x and
relative refractive index m (time factor e^(-i omega t), so Im m >= 0 absorbs); the
coefficients a_n, b_n, n = 1 .. n_max = floor(x + 8 x^(1/3) + 3) (where the usual cut-off
x + 4 x^(1/3) + 2 leaves out up to 2e-10 of Q_ext for absorbing spheres), and the efficiencies

    Q_ext  = (2/x^2) sum (2n+1) Re(a_n + b_n)
    Q_sca  = (2/x^2) sum (2n+1) (|a_n|^2 + |b_n|^2)
    Q_back = (1/x^2) |sum (2n+1) (-1)^n (a_n - b_n)|^2
    g      = (4/(x^2 Q_sca)) [sum n(n+2)/(n+1) Re(a_n a*_{n+1} + b_n b*_{n+1})
                              + sum (2n+1)/(n(n+1)) Re(a_n b*_n)]

Usage: PYTHONPATH=build/python /usr/bin/python3 examples/mie/mie.py X MRE MIM
"""

import math
import sys
from dataclasses import dataclass

import numpy as np

import quorvane as qv

# Largest size parameter and largest |m x| accepted, and the smallest size parameter (below it
# |a_1|^2 ~ x^6 and zeta_n(x) ~ x^-n leave the double range).
MAX_SIZE = 1e6
MIN_SIZE = 1e-40


@dataclass
class Efficiencies:
    """The efficiencies of one sphere; `flag` is the worst flag of the Bessel function values
    used (qv.Flag.NORMAL when all were normal)."""
    n_max: int
    q_ext: float
    q_sca: float
    q_back: float
    g: float
    flag: int


# Rank of a flag for "the worst one" (as in mie.cpp).
_SEVERITY = {0: 0, 3: 1, 4: 2, 2: 3, 5: 4, 1: 5}


def _worst(flags):
    return max((int(f) for f in np.unique(flags)), key=_SEVERITY.get, default=0)


def series_length(x):
    """The series cut-off floor(x + 8 x^(1/3) + 3)."""
    return int(x + 8.0 * x ** (1.0 / 3.0) + 3.0)


def _check(x, m):
    if not (math.isfinite(x) and MIN_SIZE <= x <= MAX_SIZE and math.isfinite(m.real)
            and math.isfinite(m.imag) and m.imag >= 0 and m != 0 and abs(m) * x <= MAX_SIZE):
        raise ValueError(f"x must lie in [{MIN_SIZE:g}, {MAX_SIZE:g}], m be finite and nonzero with "
                         f"Im m >= 0, and |m x| <= {MAX_SIZE:g}")


def _log_derivative(z, n_max):
    """G_n(z) = z D_n(z) - (n + 1), n = 0 .. n_max, by the downward recurrence
    G_{n-1} = -z^2/(2n + 1 + G_n) from G = 0 far above max(n_max, |z|)."""
    start = int(max(n_max, math.ceil(abs(z))) + math.ceil(10.0 * (abs(z) / 2.0) ** (1.0 / 3.0))
                + 16)
    z2 = z * z
    out = np.zeros(n_max + 1, dtype=complex if isinstance(z, complex) else float)
    value = 0.0
    for n in range(start, 0, -1):
        if n <= n_max:
            out[n] = value
        value = -z2 / (2 * n + 1 + value)
    out[0] = value
    return out


def _riccati(x, n_max):
    """psi_n(x) = x j_n(x) and zeta_n(x) = x y_n(x), n = 0 .. n_max, and their worst flag."""
    j, j_flags = qv.besselj_seq_flags(0.5, n_max + 1, x)   # J at the orders 1/2 .. n_max + 1/2
    y, y_flags = qv.bessely_seq_flags(0.5, n_max + 1, x)
    s = math.sqrt(math.pi * x / 2.0)
    return s * j, s * y, _worst(np.concatenate([j_flags, y_flags]))


def coefficients(x, m):
    """(a, b, flag): a_n and b_n, n = 1 .. n_max, in a[n-1], b[n-1]."""
    x = float(x)
    m = complex(m)
    _check(x, m)
    n_max = series_length(x)
    psi, zeta, flag = _riccati(x, n_max)
    gm = _log_derivative(m * x, n_max)[1:]
    gx = _log_derivative(x, n_max)[1:]
    n = np.arange(1, n_max + 1, dtype=float)
    k, q = n + 1.0, n / x
    m2 = m * m
    fm = k + gm                                  # m x D_n(m x)
    ta, tb = fm / (m2 * x) + q, fm / x + q
    p, p_prev, c, c_prev = psi[1:], psi[:-1], zeta[1:], zeta[:-1]
    with np.errstate(invalid="ignore", divide="ignore"):
        # Beyond the turning point (n > x) the numerators without their cancelling terms.
        ratio_form = (n > x) & np.isfinite(gx)
        na = np.where(ratio_form, p / x * (k * ((1 - m) * (1 + m) / m2) + gm / m2 - gx),
                      ta * p - p_prev)
        nb = np.where(ratio_form, p / x * (gm - gx), tb * p - p_prev)
        a = na / (na + 1j * (ta * c - c_prev))
        b = nb / (nb + 1j * (tb * c - c_prev))
        # psi_n(m x) = 0: the limit of both coefficients.
        pole = ~np.isfinite(gm)
        a[pole] = b[pole] = p[pole] / (p[pole] + 1j * c[pole])
    return a, b, flag


def efficiencies(x, m):
    """Q_ext, Q_sca, Q_back and g of one sphere (an Efficiencies)."""
    a, b, flag = coefficients(x, m)
    n = np.arange(1, a.size + 1, dtype=float)
    w = 2 * n + 1
    x2 = float(x) ** 2
    sca = np.sum(w * (np.abs(a) ** 2 + np.abs(b) ** 2))
    sign = np.where(n % 2 == 1, -1.0, 1.0)
    back = np.sum(sign * w * (a - b))
    # g from the coefficients scaled by a power of two to the largest of them: for a small
    # sphere the products a_1 b_1* ~ x^8 would otherwise leave the normal double range.
    scale = np.ldexp(1.0, -np.frexp(max(np.abs(a).max(), np.abs(b).max()))[1] + 1)
    sa, sb = scale * a, scale * b
    nn = n[:-1]
    asym = (np.sum(nn * (nn + 2) / (nn + 1) * (sa[:-1] * np.conj(sa[1:]) + sb[:-1] * np.conj(sb[1:])).real)
            + np.sum(w / (n * (n + 1)) * (sa * np.conj(sb)).real))
    sca_scaled = np.sum(w * (np.abs(sa) ** 2 + np.abs(sb) ** 2))
    return Efficiencies(int(a.size), float(2 * np.sum(w * (a.real + b.real)) / x2),
                        float(2 * sca / x2), float(abs(back) ** 2 / x2), float(2 * asym / sca_scaled),
                        flag)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    try:
        e = efficiencies(float(argv[1]), complex(float(argv[2]), float(argv[3])))
    except ValueError as error:
        print(f"mie.py: {error}", file=sys.stderr)
        return 1
    print(f"n_max {e.n_max}\nQ_ext {e.q_ext!r}\nQ_sca {e.q_sca!r}\nQ_back {e.q_back!r}\n"
          f"g {e.g!r}\nflag {e.flag}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
