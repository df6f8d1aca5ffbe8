// Scaled Y of large order at |Im z| < 350 (tests/data/scaled_y_large_order.csv, tools/cases/
// scaled_y_large_order.py, mpmath at 150 digits): the scaled Hankel function of the kind that
// carries e^(−2|Im z|) overflows there (|H|·e^(|Im z|)) while Y·e^(−|Im z|) is representable, and
// Y, and J of negative order through it, were +inf with flag 2. Through the order dispatch, and
// one row through the module.
#include <gtest/gtest.h>

#include <cmath>

#include "common/reference.hpp"
#include "khy_eval.hpp"
#include "module_cli.hpp"

TEST(ScaledYLargeOrder, RepresentableValuesAreNotOverflow) {
    const auto table = quorvane::test::load_reference("scaled_y_large_order.csv");
    ASSERT_GE(table.size(), 11u);
    for (const auto& r : table) {
        const auto d = quorvane::test::dispatch(
            r.func, r.nu, r.z,
            r.scaled ? quorvane::detail::Scaling::scaled : quorvane::detail::Scaling::plain);
        EXPECT_EQ(d.flag, 0) << describe(r);
        EXPECT_LE(quorvane::test::envelope_error(d.values[0], r), 1e-14)
            << describe(r) << " got " << d.values[0];
    }
}

TEST(ScaledYLargeOrder, ThroughTheModule) {
    using namespace quorvane::test::cli;
    const auto r = batch({"89 969.42506853640828 -361.97018330122165 300.16905593944347 1"},
                         "scaled_y_large_order");
    const cplx expected(-1.7211255032844748e47, -1.2532281793885801e47);
    EXPECT_EQ(r[0].flag, 0);
    EXPECT_LE(std::abs(r[0].value - expected), 1e-13 * std::abs(expected)) << r[0].value;
}
