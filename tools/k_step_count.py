#!/usr/bin/env python3
# The step count of k_evaluate's backward recurrence below |z| = t2 ≈ 28.67, where it comes from
# a fitted formula (methods/k_evaluate.cpp, backward_step_count): the fitted count against the
# smallest count whose p_0/Σp_k and p_1/p_0 agree to 4 ulp with a run four times as long, for
# that count and the next few (the same recurrence in double, as k_evaluate runs it).
# Prints one line per point (|z|, arg z in degrees, μ, fitted count, count needed) and the range
# of their ratio. Usage: python3 tools/k_step_count.py   (about half a minute)
import math, cmath, sys
tol = 2.0**-52
def run(N, x, y, h):
    k = float(N); kk = float(N)*N
    q1 = 0j; q0 = complex(tol, 0); cs = q0
    for i in range(N):
        a1 = kk - k
        ratio = (kk + k)/(a1 + h)
        qk = 2.0/(k + 1.0)
        bk = complex((k + x)*qk, y*qk)
        t = q0
        q0 = (t*bk - q1)*ratio
        q1 = t
        cs += q0
        kk = a1 - k + 1.0
        k -= 1.0
    return q0/cs, q1/q0
def estimate(a, theta, c):
    gamma = 1.8976999933151775*c/(tol*math.sqrt(math.sqrt(a)))
    A = (math.log(gamma) + a*math.cos(3.0*theta/(1.0 + a))/(1.0 + 0.008*a))/math.cos(14.7*theta/(28.0 + a))
    return int(0.12125*A*A/a + 1.5)
worst_ratio, best_ratio = 0, 1e9
rows = []
for a in [2.01, 3, 5, 8, 12, 17, 22, 28.6]:
    for th_deg in [0, 30, 60, 80, 89.9]:
        for mu in [-0.49, -0.3, 0.0, 0.2, 0.45]:
            th = math.radians(th_deg)
            x, y = a*math.cos(th), a*math.sin(th)
            c = abs(math.cos(math.pi*mu)); h = abs(0.25 - mu*mu)
            est = estimate(a, th, c)
            ref = run(4*est + 50, x, y, h)
            need = None
            for N in range(1, 4*est):
                v = run(N, x, y, h)
                if all(abs(v[i]/ref[i] - 1) <= 4*tol for i in range(2)):
                    # the count also holds for the next few
                    if all(all(abs(run(M, x, y, h)[i]/ref[i]-1) <= 4*tol for i in range(2)) for M in (N+1, N+2, N+5)):
                        need = N; break
            r = est/need
            worst_ratio = max(worst_ratio, r); best_ratio = min(best_ratio, r)
            rows.append((a, th_deg, mu, est, need))
for r in rows: print(*r)
print("estimate/needed: min %.2f max %.2f" % (best_ratio, worst_ratio))
