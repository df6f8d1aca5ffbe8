# Accuracy set of the derived functions (tools/derived_ref.py): every function over the whole
# plane at orders 0 ... 500, plain and scaled, plus z -> 0, |z| >> n, n >> |z| and points at the
# real zeros of the functions and of their derivatives (where the recurrence forms cancel).
# Regenerate: /usr/bin/python3 tools/derived_ref.py tools/cases/derived.py tests/data/derived.csv
import math

import mpmath

FUNCS = ["Jp", "Yp", "Ip", "Kp", "H1p", "H2p", "sj", "sy", "si", "sk", "sh1", "sh2",
         "sjp", "syp", "sip", "skp", "sh1p", "sh2p", "psi", "xi", "psip", "xip"]
CYLINDER = FUNCS[:6]

state = [20261224]


def uniform():
    state[0] = (state[0] * 6364136223846793005 + 1442695040888963407) % 2 ** 64
    return (state[0] >> 11) / 2 ** 53


def point(radius):
    angle = math.pi * (2 * uniform() - 1)
    return float(radius * math.cos(angle)), float(radius * math.sin(angle))


def order(func, top=500):
    n = math.floor(math.exp(uniform() * math.log(top + 1))) - 1
    if func in CYLINDER and uniform() < 0.4:
        return n + math.floor(uniform() * 4) / 4  # fractional orders for the cylinder functions
    return n


CASES = []
for func in FUNCS:
    # the whole plane: |z| from 1e-2 to 3e3, orders 0 ... 500
    for _ in range(90):
        zre, zim = point(10 ** (-2 + 5.5 * uniform()))
        CASES.append((func, order(func), zre, zim, int(uniform() < 0.5)))
    # z -> 0
    for n in (0, 1, 2, 5):
        for radius in (1e-5, 1e-40, 1e-150, 1e-300):
            zre, zim = point(radius)
            CASES.append((func, n, zre, zim, 0))
    # |z| >> n, near the real axis (the plain values stay in range)
    for n in (0, 3, 40):
        for radius in (1500.0, 3000.0):
            angle = 0.02 * (2 * uniform() - 1) + (math.pi if uniform() < 0.3 else 0.0)
            CASES.append((func, n, float(radius * math.cos(angle)), float(radius * math.sin(angle)),
                          int(uniform() < 0.5)))
    # n >> |z|
    for n in (150, 300, 500):
        for radius in (0.5, 5.0, 30.0):
            zre, zim = point(radius)
            CASES.append((func, n, zre, zim, int(uniform() < 0.5)))
    # negative orders
    for n in (-1, -2, -3.5 if func in CYLINDER else -5):
        zre, zim = point(10 ** (2 * uniform()))
        CASES.append((func, n, zre, zim, 0))

# orders whose neighbour nu - 1 is not a double (negative orders, and 0 < nu < 1/2, beside a
# power of two): the lower member must not be taken at a rounded order
for func in ("Jp", "Yp", "Ip", "Kp", "H1p", "sjp", "syp", "sip", "skp", "sh2p", "psip", "xip"):
    for nu in (-127.3, -63.7, 0.1, 0.3, -255.1):
        zre, zim = point(10 ** (1.5 * uniform()))
        CASES.append((func, nu, zre, zim, int(uniform() < 0.5)))

# near the bottom and the top of the double range: plain values whose evaluations are zeroed or
# overflow while the derived value is representable (large |Im z| or |Re z|, large orders with
# the factor shrinking the scaled members; xi at tiny |z|, where H1(n + 1/2) overflows)
for func, nu, zre, zim in (("H1p", 5, 4256.287869829299, 697.2120910211547),
                           ("H2p", 7, 3170.168229210849, -699.283026322432),
                           ("Kp", 6, 703.9410419958665, 446.26809282648617),
                           ("sk", 6, 703.9410419958665, 446.26809282648617),
                           ("sh1", 2, 3000.0, 699.0),
                           ("sip", 756, -219.19916660726284, 38.24174617800032),
                           ("sj", 746, -44.370205872420286, 309.55170146589904),
                           ("sjp", 644, 12.23104262693691, -183.95887264562876),
                           ("psi", 700, 40.0, -290.0),
                           ("sj", 0, 1e6, 720.0), ("sjp", 1, 2e6, -725.0)):
    CASES.append((func, nu, zre, zim, 0))
for nu, zre, zim in ((1, 4.583696174788343e-289, -1.7800407042458063e-288),
                     (3, -9.245255983027526e-95, -4.979706148338232e-95), (2, 0.0, 1e-140)):
    for scaled in (0, 1):
        CASES.append(("xi", nu, zre, zim, scaled))

# real zeros: of J and Y (where J', Y' are largest) and of J', Y' (where the forms cancel)
mpmath.mp.dps = 30
for nu in (0, 1, 2.5, 10, 50):
    for k in (1, 2, 5):
        for derivative in (0, 1):
            x = float(mpmath.besseljzero(nu, k, derivative=derivative))
            if x != 0.0:  # J0' counts 0 as its first zero
                CASES.append(("Jp", nu, x, 0.0, 0))
            y = float(mpmath.besselyzero(nu, k, derivative=derivative))
            CASES.append(("Yp", nu, y, 0.0, 0))
# zeros of jn (= zeros of psi_n) and of jn', psi_n'
for n in (0, 1, 4, 20, 100):
    for k in (1, 3):
        x = float(mpmath.besseljzero(n + 0.5, k))
        for func in ("sj", "sjp", "psi", "psip"):
            CASES.append((func, n, x, 0.0, 0))
        guess = mpmath.besseljzero(n + 0.5, k, derivative=1)
        jp = lambda t: n * mpmath.sqrt(mpmath.pi / (2 * t)) * mpmath.besselj(n - 0.5, t) - \
            (n + 1) * mpmath.sqrt(mpmath.pi / (2 * t)) * mpmath.besselj(n + 1.5, t)
        x = float(mpmath.re(mpmath.findroot(jp, guess)))
        CASES.append(("sjp", n, x, 0.0, 0))
        psip = lambda t: (n + 1) * mpmath.sqrt(mpmath.pi * t / 2) * mpmath.besselj(n + 0.5, t) - \
            t * mpmath.sqrt(mpmath.pi * t / 2) * mpmath.besselj(n + 1.5, t)
        x = float(mpmath.re(mpmath.findroot(psip, guess)))
        CASES.append(("psip", n, x, 0.0, 0))
