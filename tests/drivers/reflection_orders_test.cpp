// The reflections to negative orders next to integers and half-odd integers
// (tests/data/reflection_orders.csv, tools/cases/reflection_orders.py): ν = −(k + ½) ± d and
// −k ± d, d from 1e-12 to 1e-3, for J, Y, I, K, H1, H2 through the order dispatch. One of
// cos(μπ), sin(μπ) is small there and multiplies a large value (Y(μ) at small |z|), so both must
// keep their relative accuracy: the error is measured against the value's own size. (Y next to
// half-odd orders lost 3e-17/d before the factors were formed from the exact complement.) The
// bound allows for the cancellation of the two terms where the value is near a zero in ν (up to
// 30 times at Y(−3.499999, 0.473)).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>

#include "common/reference.hpp"
#include "khy_eval.hpp"

TEST(ReflectionOrders, RelativeErrorNextToIntegersAndHalfOddIntegers) {
    const auto table = quorvane::test::load_reference("reflection_orders.csv");
    ASSERT_GT(table.size(), 2000u);
    std::map<std::string, double> worst;
    int checked = 0;
    for (const auto& r : table) {
        if (!quorvane::test::in_double_range(r)) continue;
        const auto d = quorvane::test::dispatch(
            r.func, r.nu, r.z,
            r.scaled ? quorvane::detail::Scaling::scaled : quorvane::detail::Scaling::plain);
        ASSERT_EQ(d.flag, 0) << describe(r);
        const double e = std::abs(d.values[0] - r.value) / std::abs(r.value);
        worst[r.func] = std::max(worst[r.func], e);
        EXPECT_LE(e, 5e-14) << describe(r) << " got " << d.values[0];
        ++checked;
    }
    for (const auto& [func, e] : worst) std::cout << func << " worst relative error " << e << "\n";
    EXPECT_GT(checked, 2000);
}
