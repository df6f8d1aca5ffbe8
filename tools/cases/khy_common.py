# Shared point grid of the K, Hankel and Y tables (khy_plane.py, khy_negative.py,
# khy_sequences.py): arguments z = r·e^(iθ) over the whole plane, exactly representable (each
# value is a double written with repr), with both sides of the negative real axis: Im z = +0 (the
# upper side, arg z = π) and a small negative imaginary part (the lower side).
import math

RADII = [1e-3, 0.03125, 0.4, 1.5, 2.5, 6.0, 18.0, 40.0, 120.0, 500.0, 2000.0]
# Angles in degrees; "cut-" is the lower side of the negative real axis.
ANGLES = [0, 15, 45, 80, 90, 100, 135, 170, 180, "cut-", -10, -45, -90, -120, -165]
CUT_ANGLES = [180, "cut-"]


def point(r, angle):
    if angle == "cut-":
        return (-r, -r * 1e-9)
    if angle == 0:
        return (r, 0.0)
    if angle == 90:
        return (0.0, r)
    if angle == -90:
        return (0.0, -r)
    if angle == 180:
        return (-r, 0.0)
    t = math.radians(angle)
    return (r * math.cos(t), r * math.sin(t))
