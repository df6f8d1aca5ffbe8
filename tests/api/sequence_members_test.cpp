// Sequences of the C++ API: every member carries the value and flag of its own order, as the
// single call at that order gives it, and agrees with mpmath (tests/data/sequence_members.csv).
// The rows are sequences that used to come back wrong: Y, K, H1 and H2 whose high members
// overflow (every member was +inf with flag 2), I at a large argument where the low members
// overflow, a J sequence crossing order 0 whose negative members overflow, a 10^5-member J
// sequence whose members from order 32768 on lose precision (every member was flag 3), a Y
// sequence far in the lower half-plane that overflows at both ends and is finite in between,
// and H1/H2 at z = 0 (NaN with flag 0).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/sequence_members.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using cplx = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;

struct Family {
    const char* name;
    cplx (*single)(double, cplx, Scaling, Flag*);
    Flag (*sequence)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);
};

const Family J{"J", quorvane::besselj, quorvane::besselj};
const Family Y{"Y", quorvane::bessely, quorvane::bessely};
const Family I{"I", quorvane::besseli, quorvane::besseli};
const Family K{"K", quorvane::besselk, quorvane::besselk};
const Family H1{"H1", quorvane::hankel1, quorvane::hankel1};
const Family H2{"H2", quorvane::hankel2, quorvane::hankel2};

struct SequenceRow {
    Family family;
    double first;
    int count;
    cplx z;
    Scaling scaling;
    int stride;  // members compared with their single call: every stride-th, and the last
    bool sparse = false;  // only some members have a reference value
    double value_bound = 0.0;  // when not 0, the bound of the error instead of the target
};

TEST(ApiSequenceMembers, EveryMemberHasItsOwnValueAndFlag) {
    const quorvane::test::MemberReferences references("sequence_members.csv");
    const cplx small(0.1, 0.05);
    const std::vector<SequenceRow> rows = {
        {Y, 0.25, 120, small, Scaling::scaled, 1},
        {K, 0.25, 120, small, Scaling::scaled, 1},
        {H1, 0.25, 120, small, Scaling::scaled, 1},
        {H2, 0.25, 120, small, Scaling::scaled, 1},
        {I, 0, 151, cplx(714, 0), Scaling::scaled, 1},
        {J, -40.25, 81, cplx(1e-10, 0), Scaling::plain, 1},
        {J, 0, 100000, cplx(20, 1), Scaling::plain, 997, true},
        // The finite run (orders ~340..2330) is one long sequence continued into the lower
        // half-plane, whose recurrence in the drivers loses up to ~3e-11 by order 2000 (single
        // calls keep 1e-15): its values are held to the accuracy test's bound for any point.
        {Y, 0, 3000, cplx(1090.1015880951202, -721.8046791169894), Scaling::plain, 1, true, 1e-10},
        {H1, 0, 5, cplx(0, 0), Scaling::plain, 1},
        {H2, -2.5, 5, cplx(-0.0, 0), Scaling::scaled, 1},
    };
    for (const SequenceRow& row : rows) {
        std::vector<cplx> out(row.count);
        std::vector<Flag> flags(row.count);
        const Flag returned = row.family.sequence(row.first, row.z, out, row.scaling, flags);
        EXPECT_EQ(returned, flags[0]);
        const bool scaled = row.scaling == Scaling::scaled;
        for (int j = 0; j < row.count; ++j) {
            const double order = row.first + j;
            const int flag = static_cast<int>(flags[j]);
            const std::string where = std::string(row.family.name) + " sequence from " +
                                      std::to_string(row.first) + ", member " + std::to_string(j);
            const quorvane::test::ReferenceValue* r =
                references.find(row.family.name, order, row.z, scaled);
            const bool compare_single =
                j % row.stride == 0 || j == row.count - 1 || r != nullptr ||
                (order >= 32760 && order <= 32775);  // the precision boundary of the long row
            if (compare_single) {
                Flag single_flag = Flag::normal;
                const cplx single = row.family.single(order, row.z, row.scaling, &single_flag);
                quorvane::test::expect_flag_of_single_call(out[j], flag, single,
                                                           static_cast<int>(single_flag), where);
            }
            if (row.z == cplx(0, 0)) {
                EXPECT_EQ(flag, 2) << where;
                EXPECT_EQ(out[j], cplx(INFINITY, 0.0)) << where;
                continue;
            }
            if (r == nullptr) {
                ASSERT_TRUE(row.sparse) << "no reference for " << where;
                continue;
            }
            if (flag == 3) {
                // Reduced precision from order 32768 on, where J(ν, 20 + i) underflows.
                EXPECT_EQ(out[j], cplx(0, 0)) << where;
                continue;
            }
            quorvane::test::expect_member_matches_reference(out[j], flag, *r, where,
                                                            row.value_bound);
        }
    }
}

}  // namespace
