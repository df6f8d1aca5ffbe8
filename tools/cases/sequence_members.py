# Members of sequences of consecutive orders whose evaluation together must give each member the
# value and flag of its own order: tables (a row of orders against a column of arguments) of the
# plug-in module and sequences of the C++ API whose high (or low) members overflow, sequences
# that cross order 0, a long J sequence whose top members lose precision, and the Airy
# functions in the table case. tests/gateway/sequence_members_test.cpp and
# tests/api/sequence_members_test.cpp hold the same rows and look every member up here.
# Regenerate: /usr/bin/python3 tools/refgen.py tools/cases/sequence_members.py tests/data/sequence_members.csv
CASES = []


def members(func, first, count, z, scaled, only=None):
    for k in range(count):
        if only is None or k in only:
            CASES.append((func, float(first + k), float(z[0]), float(z[1]), scaled))


# Module tables (plain values).
for func in ("Y", "K", "H1", "H2"):
    for z in ((1.0, 0.0), (3.0, -2.0)):
        members(func, 0, 201, z, 0)
members("I", 0, 151, (714.0, 0.0), 0)
members("K", -40.5, 82, (1e-10, 0.0), 0)
for z in ((1.0, 0.0), (-1.0, 2.0)):
    for func in ("Ai", "Aip", "Bi", "Bip"):
        CASES.append((func, 0.0, z[0], z[1], 0))

# API sequences.
for func in ("Y", "K", "H1", "H2"):
    members(func, 0.25, 120, (0.1, 0.05), 1)
members("J", 0, 100000, (20.0, 1.0), 0, only=set(range(41)) | {32767, 32768, 99999})
members("I", 0, 151, (714.0, 0.0), 1)
members("J", -40.25, 81, (1e-10, 0.0), 0)
# Y continued far into the lower half-plane overflows at low orders (through the I term) and at
# high orders, and is finite in between: a sequence from 0 overflows at both ends.
members("Y", 0, 3000, (1090.1015880951202, -721.8046791169894), 0,
        only={0, 400, 1000, 1500, 2000, 2999})
