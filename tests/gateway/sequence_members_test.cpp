// Tables of the module (a row of consecutive orders against a column of arguments): every member
// carries the value and flag of its own order, as a single element at that order gives it, and
// agrees with mpmath (tests/data/sequence_members.csv). The rows are tables that used to come
// back wrong: Y, K, H1 and H2 whose high members overflow (every member was +inf with flag 2),
// I at a large argument where the low members overflow, a row that crosses order 0 with
// overflowing members at both ends, the Airy functions (members after the first were 0 + 0i),
// and H1/H2 at z = 0 (NaN with flag 0).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/sequence_members.hpp"
#include "gateway/module_fixture.hpp"

namespace gateway_test {
namespace {

struct TableRow {
    const char* func;  // reference name
    double code;
    double first;  // NU = first, first + 1, ..., first + count − 1
    int count;
    std::vector<cplx> z;  // the column of arguments
    bool scaled;
};

class SequenceMembers : public ModuleTest {};

TEST_F(SequenceMembers, EveryTableMemberHasItsOwnValueAndFlag) {
    const quorvane::test::MemberReferences references("sequence_members.csv");
    const cplx one(1.0, 0.0);
    const cplx w(3.0, -2.0);
    const std::vector<TableRow> rows = {
        {"Y", 89, 0, 201, {one, w}, false},    {"K", 75, 0, 201, {one, w}, false},
        {"H1", 72, 0, 201, {one, w}, false},   {"H2", 144, 0, 201, {one, w}, false},
        {"I", 73, 0, 151, {cplx(714, 0)}, false}, {"K", 75, -40.5, 82, {cplx(1e-10, 0)}, false},
        {"Ai", 65, 0, 3, {one, cplx(-1, 2)}, false}, {"Bi", 66, 0, 2, {one, cplx(-1, 2)}, false},
        {"H1", 72, -1.5, 4, {cplx(0, 0)}, false},  {"H2", 144, 0, 3, {cplx(0, 0)}, true},
    };
    for (const TableRow& row : rows) {
        Array code = scalar(row.code);
        Array nu = quorvane::host::make_array(1, row.count, false);
        vq_handle h = nu.get();
        for (int j = 0; j < row.count; ++j) VQGETPR(&h)[j] = row.first + j;
        Array z = quorvane::host::make_array(static_cast<int>(row.z.size()), 1, true);
        vq_handle zh = z.get();
        for (std::size_t k = 0; k < row.z.size(); ++k) {
            VQGETPR(&zh)[k] = row.z[k].real();
            VQGETPI(&zh)[k] = row.z[k].imag();
        }
        Array scaling = scalar(row.scaled ? 1.0 : 0.0);
        CallOutcome out = call(2, {&code, &nu, &z, &scaling});
        ASSERT_FALSE(out.failed) << out.message;
        const int n = static_cast<int>(row.z.size());
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < row.count; ++j) {
                const double order = row.first + j;
                const cplx v = value(out.outputs[0], k + n * j);
                const int flag = static_cast<int>(real_value(out.outputs[1], k + n * j));
                const std::string where = std::string(row.func) + " table from " +
                                          std::to_string(row.first) + ", member " +
                                          std::to_string(j);
                const auto single = element(row.code, order, row.z[k], row.scaled ? 1.0 : 0.0);
                quorvane::test::expect_flag_of_single_call(v, flag, single.first, single.second,
                                                           where);
                if (row.z[k] == cplx(0, 0)) {
                    // H1 and H2 at 0: +inf + 0i with flag 2.
                    EXPECT_EQ(flag, 2) << where;
                    EXPECT_EQ(v, cplx(inf, 0.0)) << where;
                    continue;
                }
                // The Airy columns: the function, its derivative, then an invalid selector.
                std::string func = row.func;
                if (row.code == 65 || row.code == 66) {
                    if (j == 2) {
                        EXPECT_EQ(flag, 1) << where;
                        EXPECT_TRUE(std::isnan(v.real())) << where;  // NaN + 0i on the real axis
                        continue;
                    }
                    if (j == 1) func += "p";
                }
                const double ref_order = (row.code == 65 || row.code == 66) ? 0.0 : order;
                const quorvane::test::ReferenceValue* r =
                    references.find(func, ref_order, row.z[k], row.scaled);
                ASSERT_NE(r, nullptr) << "no reference for " << where << " at " << row.z[k];
                quorvane::test::expect_member_matches_reference(v, flag, *r, where);
            }
        }
    }
}

}  // namespace
}  // namespace gateway_test
