"""Scaled Y (and J of negative order, which takes Y) of large order at |Im z| < 350, where the
scaled Hankel function of the kind with the factor e^(-2|Im z|) overflows while Y e^(-|Im z|)
is representable (tests/drivers/scaled_y_large_order_test.cpp). Points from a sweep of scaled
against plain values; mpmath at 150 digits, verified at 200.
Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/scaled_y_large_order.py tests/data/scaled_y_large_order.csv --dps 150 --extra 50
"""
CASES = [
    ("Y", 969.42506853640828, -361.97018330122165, 300.16905593944347, 1),
    ("Y", 808.40390636225413, 114.15220412915669, 345.8442141811733, 1),
    ("J", -1335.4031004556252, -596.65703794516207, 345.94168524524576, 1),
    ("Y", 936.26822039362423, 214.6734056912174, 309.51685729279802, 1),
    ("J", -881.48102752911518, 72.937392092481829, 310.98581412268265, 1),
    ("Y", 1007.1218671123185, -123.86191359324796, 347.51113457557022, 1),
    ("Y", 1534.1463309567796, 764.05345677795253, 241.67820812198426, 1),
    ("Y", 703.8663810824263, -44.647443100052172, 205.96554163326843, 1),
    ("Y", 801.031374329404, -221.05416284713073, -157.56673352282542, 1),
    ("Y", -862.09231399760529, -272.55646382181709, -132.38617013614305, 1),
    ("Y", 631.75687881815918, 97.288046319883009, 119.32517694599055, 1),
]
