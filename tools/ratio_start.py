#!/usr/bin/python3
"""The start of the backward run of i_ratios (methods/i_ratios.cpp, closed_form_steps).

i_ratios gives I(mu+1, z)/I(mu, z) at the top order mu from the backward recurrence
I(l-1) = (2l/z)·I(l) + I(l+1), started with 0, 1 at orders mu + S + 1, mu + S. Its caller, the
Wronskian, forms I(mu) = 1/(z·(K(mu+1) + ratio·K(mu))), so an error d in the ratio puts
|d|·|z|·|I(mu)|²·|K(mu)| into I(mu). The smallest S needed at a point is the smallest from which
every start up to S = 130 puts less than 0.05 ulp of I's envelope max(|I|, |K|/pi) into I(mu),
with the recurrence run in 80-bit arithmetic (NumPy's longdouble) and I, K from mpmath.

    /usr/bin/python3 tools/ratio_start.py --fit      # the closed form's coefficients (~10 s)
    /usr/bin/python3 tools/ratio_start.py --verify   # the start against the smallest needed

--fit measures S over |z| in [20, 90] (step 2.5), arg z in [0, 90] degrees (step 10) and mu
from 0.3 to 0.92·|z|, and fits the start order mu + S − |z| by least squares to
p(c) + sqrt|z|·q(c) + |z|·c·v·(r1 + r2·c) + |z|·c·v²·(r3 + r4·c), c = Re z/|z|,
v = 1 − (mu/|z|)², p and q quadratics; it prints the coefficients and the largest residual
(the margin in i_ratios is that plus 7). --verify draws 3000 random points (|z| in
[21.8, 90], arg z in [0, 90] degrees, mu up to 0.9·|z|) and prints the closed form's S and the
forward run's S against the smallest needed. Uses 4 processes for mpmath.
"""
import math
import sys
from multiprocessing import Pool

import mpmath as mp
import numpy as np

TOL = 2.0 ** -52
COEF = (9.8668, 29.525, -18.945, 2.4737, -5.243, 2.5958, -1.1577, 0.79031, 0.19522, -0.33675)
MARGIN = 9.13


def closed_form(a, c, top):
    s, v = math.sqrt(a), 1 - (top / a) ** 2
    C = COEF
    e = (C[0] + c * (C[1] + c * C[2]) + s * (C[3] + c * (C[4] + c * C[5])) +
         a * c * v * (C[6] + c * C[7]) + a * c * v * v * (C[8] + c * C[9]))
    return max(1, math.ceil(a + e + MARGIN - top))


def forward_run(z, order, n=1):
    """i_ratios' forward estimate in double: the number of backward steps it gives."""
    a = abs(z)
    m_top, m_z = float(int(order)) + (n - 1), float(int(a))
    t0, d = max(m_z + 1.0, m_top), min(m_top - m_z - 1.0, 0.0)
    rz = 2.0 / z
    t = t0 * rz
    p2, p1 = -t, 1 + 0j
    t += rz
    a2, a1 = abs(p2), abs(p1)
    bound1 = math.sqrt(2.0 * a2 / (a1 * TOL))
    bound = bound1
    p1, p2, a2 = p1 / a1, p2 / a1, a2 / a1
    k, tight = 1.0, False
    while True:
        k += 1.0
        a1 = a2
        p1, p2 = p2, p1 - t * p2
        t += rz
        a2 = abs(p2)
        if not a1 > bound:
            continue
        if tight:
            break
        tight = True
        g = abs(t) / 2.0
        rho = min(a2 / a1, g + math.sqrt(g * g - 1.0))
        tt = bound1 * math.sqrt(rho / (rho * rho - 1.0))
        if tt > 0 and math.isfinite(tt):
            bound = tt
    return int(k + 1.0 - d)


def ratio(z, top, S):
    """I(top+1)/I(top) from starts S (arrays), vectorised over the points."""
    C, L = np.clongdouble, np.longdouble
    z = z.astype(C)
    rz = C(2) / z
    p1 = np.zeros(len(z), C)
    p2 = np.zeros(len(z), C)
    top = top.astype(L)
    for k in range(int(S.max()), 0, -1):
        p2 = np.where(S == k, C(1), p2)
        p1 = np.where(S == k, C(0), p1)
        nxt = (top + L(k)) * rz * p2 + p1
        act = S >= k
        p1 = np.where(act, p2, p1)
        p2 = np.where(act, nxt, p2)
    return p1 / p2


def i_and_k(p):
    r, th, t = p
    mp.mp.dps = 30
    z = mp.mpc(r * math.cos(math.radians(th)), r * math.sin(math.radians(th)))
    return float(abs(mp.besseli(t, z))), float(abs(mp.besselk(t, z)))


def needed(pts, span=130):
    z = np.array([r * np.exp(1j * math.radians(th)) for r, th, t in pts])
    top = np.array([p[2] for p in pts])
    with Pool(4) as pool:
        ik = pool.map(i_and_k, pts)
    aI = np.array([a for a, b in ik])
    aK = np.array([b for a, b in ik])
    weight = np.abs(z) * aI ** 2 * aK / np.maximum(aI, aK / np.pi)
    ref = ratio(z, top, np.full(len(z), span + 60))
    need = np.full(len(z), span + 1)
    for S in range(span, 0, -1):
        good = np.abs(ratio(z, top, np.full(len(z), S)) - ref) * weight <= 0.05 * TOL
        need = np.where(good & (need == S + 1), S, need)
    return need


def fit():
    pts = [(r, th, t) for r in np.arange(20, 90.1, 2.5) for th in range(0, 91, 10)
           for t in np.arange(0.3, r, max(1.0, r / 12))]
    S = needed(pts)
    R = np.array([p[0] for p in pts])
    T = np.array([p[2] for p in pts])
    c = np.cos(np.radians([p[1] for p in pts]))
    v = 1 - (T / R) ** 2
    s = np.sqrt(R)
    F = np.stack([np.ones_like(R), c, c * c, s, s * c, s * c * c, R * c * v, R * c * c * v,
                  R * c * v * v, R * c * c * v * v], 1)
    y = T + S - R
    coef, *_ = np.linalg.lstsq(F, y, rcond=None)
    res = y - F @ coef
    print("unconverged:", int((S > 130).sum()), "of", len(pts))
    print("coefficients:", ", ".join("%.5g" % x for x in coef))
    print("residuals: min %.2f max %.2f" % (res.min(), res.max()))


def verify():
    rng = np.random.default_rng(2)
    pts = []
    while len(pts) < 3000:
        r = rng.uniform(21.8, 90)
        pts.append((r, rng.uniform(0, 90), rng.uniform(0, 0.9 * r)))
    S = needed(pts, span=140)
    new, old = [], []
    for (r, th, t), s in zip(pts, S):
        z = r * np.exp(1j * math.radians(th))
        new.append(closed_form(r, z.real / r, t) - s)
        old.append(forward_run(complex(z), t) - s)
    for name, d in (("closed form", new), ("forward run", old)):
        d = np.array(d)
        print("%-12s start - needed: min %d mean %.2f max %d over %d points" % (name, d.min(), d.mean(), d.max(), len(d)))


if __name__ == "__main__":
    if "--fit" in sys.argv:
        fit()
    elif "--verify" in sys.argv:
        verify()
    else:
        print(__doc__)
