// K, H1, H2 and Y of any order, and J, Y, I, K, H1, H2 at negative orders, against the committed
// mpmath tables (tools/cases/khy_*.py), through the per-element dispatch; the requirements are
// those of khy_check.hpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "khy_check.hpp"
#include "khy_eval.hpp"

namespace quorvane::test {
namespace {

using namespace khy;

void run_single_table(const std::string& file, const std::string& title) {
    Summary s;
    for (const ReferenceValue& r : load_reference(file)) {
        const Dispatched d =
            dispatch(r.func, r.nu, r.z, r.scaled ? Scaling::scaled : Scaling::plain);
        check_point(r, d.values[0], d.flag, group_of(r), s);
    }
    report(s, title);
    expect_targets(s);
}

TEST(KHYReference, NonNegativeOrdersOverThePlane) {
    run_single_table("khy_plane.csv", "K, H1, H2, Y, orders 0..1000");
}

TEST(KHYReference, NegativeOrdersOverThePlane) {
    run_single_table("khy_negative.csv", "J, Y, I, K, H1, H2 at negative orders");
}

TEST(KHYReference, ScatteredPoints) {
    run_single_table("khy_scattered.csv", "scattered points, all orders");
}

// Sequences of five consecutive orders in one call: every member as its own row, with the flag
// of its own evaluation.
TEST(KHYReference, SequencesMatchTheirMembers) {
    const std::vector<ReferenceValue> rows = load_reference("khy_sequences.csv");
    Summary s;
    int sequences = 0;
    for (std::size_t i = 0; i + 5 <= rows.size();) {
        bool whole = true;
        for (int k = 1; k < 5 && whole; ++k) {
            const ReferenceValue& a = rows[i];
            const ReferenceValue& b = rows[i + k];
            whole = b.func == a.func && b.z == a.z && b.scaled == a.scaled && b.nu == a.nu + k;
        }
        if (!whole) {  // a row dropped by the generator: skip to the next start
            ++i;
            continue;
        }
        const ReferenceValue& first = rows[i];
        const Dispatched d = dispatch(first.func, first.nu, first.z,
                                      first.scaled ? Scaling::scaled : Scaling::plain, 5);
        for (int k = 0; k < 5; ++k) {
            check_point(rows[i + k], d.values[k], d.flags[k], group_of(rows[i + k]), s);
            const Dispatched single = dispatch(first.func, first.nu + k, first.z,
                                               first.scaled ? Scaling::scaled : Scaling::plain);
            EXPECT_EQ(d.flags[k], single.flag) << describe(rows[i + k]);
        }
        ++sequences;
        i += 5;
    }
    std::printf("%d sequences\n", sequences);
    report(s, "sequences of 5 orders");
    expect_targets(s);
}

}  // namespace
}  // namespace quorvane::test
