# Shared case-building helpers of the I method tables (i_asymptotic.py, i_miller.py,
# i_power_series.py): a sequence of consecutive orders nu, nu+1, ... at one argument, plain (0)
# and scaled (1), and arguments z = r·e^(iθ) with the imaginary axis taken exactly (Re z = 0).
# Every value is a double, so the generator sees the same numbers as the tests.
import math


def add_sequence(cases, nu, zre, zim, members, scalings=(0, 1)):
    """Appends the members nu, nu+1, ..., nu+members-1 of I at zre + i·zim to cases."""
    for s in scalings:
        for j in range(members):
            cases.append(("I", float(nu + j), float(zre), float(zim), s))


def polar(r, theta):
    """(Re z, Im z) of r·e^(iθ); θ = ±π/2 gives Re z = 0 exactly."""
    if theta == math.pi / 2:
        return 0.0, r
    if theta == -math.pi / 2:
        return 0.0, -r
    return r * math.cos(theta), r * math.sin(theta)
