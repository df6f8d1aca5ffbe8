#!/usr/bin/python3
"""The start order of the Miller recurrence for I (methods/i_miller.cpp, closed_form_start).

The recurrence of i_miller, run in 80-bit arithmetic (NumPy's longdouble) so that its own
rounding stays far below the truncation being measured, from a start order K + phi down to phi
with the normalising sum. The smallest K needed at a point is the smallest one from which every
start up to K + 70 gives every member within 0.05 ulp of a start 110 orders above trunc|z|
(relative to the larger of the member and its upper neighbour, so that a zero of a member does
not count).

    /usr/bin/python3 tools/miller_start.py --fit      # the closed form's coefficients (a few s)
    /usr/bin/python3 tools/miller_start.py --verify   # the start against the smallest needed

--fit measures the needed K over |z| in [2, 22] (step 1/4), |arg z| in [0, pi/2] (step 5
degrees) and phi in {0, 0.5, 0.99} with one member, takes the largest over phi, and fits
K - |z| = p(c) + sqrt|z|·q(c), c = Re z/|z|, p and q quadratics, by least squares; it prints the
coefficients and the largest residual (the margin added in i_miller). --verify draws 4000 random
points of the drivers' Miller region (|z| in (2, 21.8), Re z >= 0, orders up to 86, 1 to 16
members, outside the series region) and prints the closed-form start (with i_miller's forward
estimate from the highest order where that order reaches |z|) and the former forward estimates
against the smallest start needed.
"""
import math
import sys

import numpy as np

TOL = 2.0 ** -52
# The coefficients in methods/i_miller.cpp.
P = (10.2881, 7.8712, -1.9514)
Q = (5.3564, -4.1736, 0.7661)
MARGIN = 1.31


def closed_form(a, c):
    return math.ceil(a + P[0] + c * (P[1] + c * P[2]) + math.sqrt(a) * (Q[0] + c * (Q[1] + c * Q[2])) + MARGIN)


def forward_estimates(z, nu, n):
    """i_miller's forward estimates in double: (start from |z|, k2 or 0)."""
    a = abs(z)
    m_z, m_nu = int(a), int(nu)
    m_top = m_nu + n - 1
    rz = 2.0 / z
    t1 = float(m_z + 1)
    c = t1 / z
    p1, p2 = 0j, 1 + 0j
    g = (t1 + 1) / a
    rho = g + math.sqrt(g * g - 1)
    T = 2 * rho * rho / ((rho - 1) * (rho * rho - 1)) / TOL
    kappa, i1 = t1, 0
    for i in range(1, 81):
        p1, p2 = p2, p1 - c * p2
        c = c + rz
        if abs(p2) > T * kappa * kappa:
            i1 = i
            break
        kappa += 1
    k2 = 0
    if m_top >= m_z:
        t2 = float(m_top + 1)
        c = t2 / z
        p1, p2 = 0j, 1 + 0j
        T = math.sqrt((t2 / a) / TOL)
        second = False
        for k in range(1, 81):
            p1, p2 = p2, p1 - c * p2
            c = c + rz
            if abs(p2) < T:
                continue
            if second:
                k2 = k
                break
            g = abs(c)
            lam = g + math.sqrt(g * g - 1)
            rho = min(lam, abs(p2) / abs(p1))
            T = T * math.sqrt(rho / (rho * rho - 1))
            second = True
    return m_z + i1 + 1, k2


def ratios(z, phi, m_nu, n, K):
    """Members m_nu..m_nu+n-1 (plus phi) over the normalising sum, started at order K + phi;
    vectorised over the points (arrays of equal length)."""
    L = np.clongdouble
    z = z.astype(L)
    rz = L(2) / z
    M = len(z)
    p1 = np.zeros(M, L)
    p2 = np.zeros(M, L)
    s = np.zeros(M, L)
    b = np.ones(M, np.longdouble)
    nmax = int(n.max())
    vals = np.zeros((M, nmax), L)
    phi = phi.astype(np.longdouble)
    for kap in range(int(K.max()), -1, -1):
        start = kap == K
        p2 = np.where(start, L(1), p2)
        p1 = np.where(start, L(0), p1)
        b = np.where(start, np.longdouble(1), b)
        s = np.where(start, L(0), s)
        j = kap - m_nu
        for jj in range(nmax):
            vals[:, jj] = np.where((j == jj) & (jj < n), p2, vals[:, jj])
        if kap == 0:
            break
        kappa = np.longdouble(kap)
        nxt = p1 + (kappa + phi) * rz * p2
        bn = b * (1 - 2 * phi / (kappa + 2 * phi))
        act = kap <= K
        s = np.where(act, s + (b + bn) * p2, s)
        p1 = np.where(act, p2, p1)
        p2 = np.where(act, nxt, p2)
        b = np.where(act, bn, b)
    return vals / (p2 + s / b)[:, None]


def needed(z, nu, n, span=70):
    m_nu = np.floor(nu).astype(int)
    phi = nu - m_nu
    n1 = n + 1  # one member more, for the neighbour in the denominator
    base = np.maximum(np.floor(np.abs(z)).astype(int), m_nu + n)
    ref = ratios(z, phi, m_nu, n1, base + span + 40)
    den = np.maximum(np.abs(ref[:, :-1]), np.abs(ref[:, 1:]))
    mask = np.arange(ref.shape[1] - 1)[None, :] < n[:, None]
    need = base + span
    with np.errstate(invalid="ignore", divide="ignore"):
        for off in range(span, -1, -1):
            K = base + off
            v = ratios(z, phi, m_nu, n1, K)
            err = np.where(mask, np.abs(v[:, :-1] - ref[:, :-1]) / den, 0).max(axis=1)
            need = np.where((err <= 0.05 * TOL) & (need == K + 1), K, need)
    return need


def fit():
    pts = [(r, th, ph) for r in np.arange(2.0, 22.01, 0.25) for th in range(0, 91, 5)
           for ph in (0.0, 0.5, 0.99)]
    z = np.array([r * np.exp(1j * math.radians(th)) for r, th, ph in pts])
    nu = np.array([p[2] for p in pts])
    need = needed(z, nu, np.ones(len(pts), int))
    worst = {}
    for (r, th, ph), k in zip(pts, need):
        worst[(r, th)] = max(worst.get((r, th), 0), int(k))
    R = np.array([k[0] for k in worst])
    C = np.cos(np.radians([k[1] for k in worst]))
    y = np.array(list(worst.values())) - R
    s = np.sqrt(R)
    F = np.stack([np.ones_like(R), C, C * C, s, s * C, s * C * C], 1)
    coef, *_ = np.linalg.lstsq(F, y, rcond=None)
    res = y - F @ coef
    print("p:", np.round(coef[:3], 4), " q:", np.round(coef[3:], 4))
    print("residuals: min %.2f max %.2f (the margin)" % (res.min(), res.max()))


def verify():
    rng = np.random.default_rng(1)
    pts = []
    while len(pts) < 4000:
        r, th = rng.uniform(2, 21.8), rng.uniform(0, 90)
        nu = rng.choice([rng.uniform(0, 3), rng.uniform(0, 25), rng.uniform(0, 86)])
        n = int(rng.choice([1, 1, 2, 4, 16]))
        top = nu + n - 1
        if top > 85.9 or r * r / 4 <= top + 1:
            continue
        pts.append((r, th, nu, n))
    z = np.array([r * np.exp(1j * math.radians(th)) for r, th, nu, n in pts])
    nu = np.array([p[2] for p in pts])
    n = np.array([p[3] for p in pts])
    need = needed(z, nu, n, span=90)
    new, old = [], []
    for (r, th, v, k), zz, nd in zip(pts, z, need):
        first, k2 = forward_estimates(zz, v, k)
        m_top = int(v) + k - 1
        top = m_top + k2 + 1 if m_top >= int(abs(zz)) else 0
        new.append(max(closed_form(abs(zz), zz.real / abs(zz)), top) - nd)
        old.append(max(first, top) - nd)
    for name, d in (("closed form", new), ("forward estimates", old)):
        d = np.array(d)
        print("%-18s start - needed: min %d mean %.2f max %d over %d points" % (name, d.min(), d.mean(), d.max(), len(d)))


if __name__ == "__main__":
    if "--fit" in sys.argv:
        fit()
    elif "--verify" in sys.argv:
        verify()
    else:
        print(__doc__)
