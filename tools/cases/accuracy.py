# Reference set of the accuracy campaign: every function, plain and scaled, over the whole plane.
# Regenerate with:
#   /usr/bin/python3 tools/refgen.py tools/cases/accuracy.py tests/data/accuracy.csv
# Points are drawn with a fixed seed so the set is reproducible; every input is a double written
# with repr, so the tests read back exactly the argument mpmath was given.
import math
import random

rng = random.Random(20261222)
CASES = []

BESSEL = ["J", "Y", "I", "K", "H1", "H2"]
AIRY = ["Ai", "Aip", "Bi", "Bip"]


def polar(r, theta):
    return (r * math.cos(theta), r * math.sin(theta))


def log_uniform(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def any_angle():
    return rng.uniform(-math.pi, math.pi)


def add(func, nu, z, scaled):
    CASES.append((func, float(nu), float(z[0]), float(z[1]), bool(scaled)))


def bessel_orders():
    """Orders from -50 to 1000 with weight on the regions where methods meet."""
    kind = rng.random()
    if kind < 0.15:
        return float(rng.randint(0, 10))
    if kind < 0.35:
        return rng.uniform(0.0, 10.0)
    if kind < 0.45:
        return rng.randint(-50, -1) + rng.choice([0.0, 0.5, rng.random()])
    if kind < 0.60:
        return rng.uniform(10.0, 80.0)
    if kind < 0.75:
        return rng.uniform(80.0, 95.0)   # both sides of the uniform-expansion bound
    if kind < 0.90:
        return rng.uniform(95.0, 300.0)
    return rng.uniform(300.0, 1000.0)


def bessel_points(func, scaled, n):
    for _ in range(n):
        nu = bessel_orders()
        u = rng.random()
        if u < 0.55:
            z = polar(log_uniform(1e-3, 2e3), any_angle())
        elif u < 0.75:
            # turning-point region |z| ~ |nu|
            r = max(abs(nu), 1.0) * rng.uniform(0.7, 1.3)
            z = polar(r, any_angle())
        elif u < 0.85:
            # both sides of the negative real axis (cut): upper side and a hair below it
            r = log_uniform(1e-2, 1e3)
            z = (-r, rng.choice([0.0, -1e-300, -r * 2.0**-40]))
        elif u < 0.92:
            # real and imaginary axes
            r = log_uniform(1e-3, 2e3)
            z = rng.choice([(r, 0.0), (0.0, r), (0.0, -r)])
        else:
            # near the double-range boundaries of the plain values
            r = rng.uniform(650.0, 760.0)
            z = polar(r, rng.choice([0.0, math.pi / 2, -math.pi / 2, rng.uniform(-0.3, 0.3)]))
        if func in ("K", "H1", "H2", "Y") and z == (0.0, 0.0):
            continue
        add(func, nu, z, scaled)


def airy_points(func, scaled, n):
    rmax = 2e3 if scaled else 200.0
    for _ in range(n):
        u = rng.random()
        if u < 0.6:
            z = polar(log_uniform(1e-3, rmax), any_angle())
        elif u < 0.75:
            # negative real axis (zeros of Ai, Bi) and its lower side
            r = log_uniform(1e-2, min(rmax, 200.0))
            z = (-r, rng.choice([0.0, -r * 2.0**-40]))
        elif u < 0.85:
            # rays where the Airy functions change character (arg z = ±π/3, ±2π/3)
            z = polar(log_uniform(1e-1, rmax), rng.choice([1, -1, 2, -2]) * math.pi / 3)
        else:
            # near the plain double-range boundary: |zeta| ~ 700 for |z| ~ 103
            z = polar(rng.uniform(95.0, 115.0), any_angle())
        d = 0 if func in ("Ai", "Bi") else 1
        add(func, d, z, scaled)


for func in BESSEL:
    for scaled in (False, True):
        bessel_points(func, scaled, 420)
for func in AIRY:
    for scaled in (False, True):
        airy_points(func, scaled, 220)


def near_zeros():
    """Points at and beside the real zeros of J, Y (orders 0..20) and Ai, Bi (and derivatives),
    where the error is measured against the envelope: the rounding of z alone moves the value
    by about |f'|·|z|·eps there."""
    import mpmath as mp

    mp.mp.dps = 30
    for _ in range(40):
        nu = rng.choice([0.0, 1.0, 2.5, rng.uniform(0.0, 20.0)])
        k = rng.randint(1, 30)
        for func, kind in (("J", "j"), ("Y", "y")):
            x = float(mp.besseljzero(nu, k, derivative=0) if kind == "j" else mp.besselyzero(nu, k))
            x = x * (1.0 + rng.choice([0.0, 2.0**-50, -(2.0**-45)]))
            for scaled in (False, True):
                add(func, nu, (x, 0.0), scaled)
                add(func, nu, (-x, 0.0), scaled)
    for _ in range(25):
        k = rng.randint(1, 60)
        for func, zero in (("Ai", mp.airyaizero), ("Bi", mp.airybizero)):
            for d, name in ((0, func), (1, func + "p")):
                x = float(zero(k, derivative=d))
                for scaled in (False, True):
                    add(name, d, (x, 0.0), scaled)
                    add(name, d, (x, x * 2.0**-40), scaled)


near_zeros()
