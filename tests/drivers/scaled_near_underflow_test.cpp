// Scaled values that came back as exactly 0 with flag 0 (tests/data/scaled_near_underflow.csv,
// tools/cases/scaled_near_underflow.py, mpmath at 150 digits verified at 200): K and H of large
// order continued into the left half-plane near 1e-290 (members were zeroed below
// 1000·smallest normal/tolerance instead of 1000·smallest normal), and I of negative order at
// Re z > 745, where the factor e^(−Re z) of its K term underflowed; and continued K and H of
// large order near 1e-300 whose K or I part fell below the range of the large-order forms and
// was dropped (an error of up to 1e-5 of the value); and I of negative order at Re z >= 0
// where the plain K term overflows while the scaled result is representable (I(−2500.25, 1000)
// scaled ≈ 1e183 was +inf with flag 2). Through the order dispatch,
// and the report's rows through the module.
#include <gtest/gtest.h>

#include <cmath>

#include "common/reference.hpp"
#include "khy_eval.hpp"
#include "module_cli.hpp"

TEST(ScaledNearUnderflow, ValuesAboveTheUnderflowLimitAreKept) {
    const auto table = quorvane::test::load_reference("scaled_near_underflow.csv");
    ASSERT_GE(table.size(), 28u);
    for (const auto& r : table) {
        const auto d = quorvane::test::dispatch(
            r.func, r.nu, r.z,
            r.scaled ? quorvane::detail::Scaling::scaled : quorvane::detail::Scaling::plain);
        EXPECT_EQ(d.flag, 0) << describe(r);
        const double e = std::abs(d.values[0] - r.value) / std::abs(r.value);
        EXPECT_LE(e, 1e-13) << describe(r) << " got " << d.values[0];
    }
}

TEST(ScaledNearUnderflow, ReportRowsThroughTheModule) {
    using namespace quorvane::test::cli;
    const auto r = batch({"144 -2475.057810905969 -2203.6114064466965 1056.6703539499006 1",
                          "75 -2097.7805065886996 -1106.1643844347534 1733.8849861692556 1"},
                         "scaled_near_underflow");
    const cplx expected[2] = {{-1.089573231432152e-290, 4.80244999092486e-290},
                              {7.111989589467607e-290, -2.7506072754747616e-290}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r[k].flag, 0) << k;
        EXPECT_LE(std::abs(r[k].value - expected[k]), 1e-13 * std::abs(expected[k])) << k;
    }
}
