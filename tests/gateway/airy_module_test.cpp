// Codes 65 (Ai, Ai') and 66 (Bi, Bi') end to end: the real module through the loader and
// KOLFUNCTION, against the mpmath table tests/data/airy.csv (whole plane, plain to |z| = 200,
// scaled to |z| = 2000, zeros on the negative axis, edges of the double range).
//
// Each function and scaling is one call with all its arguments in Z. Values inside the double
// range: flag 0 (3 above |z| = 1024), error relative to the envelope <= 1e-13 at >= 99.9% of
// the flag-0 points and never above 1e-10. Beyond the largest double: flag 2 shown as +inf+0i.
// Below the smallest normal double: flag 0 and a value below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/airy_measure.hpp"
#include "common/reference.hpp"
#include "module_fixture.hpp"

namespace gateway_test {
namespace {

using quorvane::test::describe;
using quorvane::test::load_reference;
using quorvane::test::check_representable;
using quorvane::test::representable;
using quorvane::test::ReferenceValue;

class AiryModule : public ModuleTest {};

Array complex_column(const std::vector<cplx>& values) {
    Array a = quorvane::host::make_array(static_cast<int>(values.size()), 1, true);
    vq_handle h = a.get();
    for (std::size_t k = 0; k < values.size(); ++k) {
        VQGETPR(&h)[k] = values[k].real();
        VQGETPI(&h)[k] = values[k].imag();
    }
    return a;
}

TEST_F(AiryModule, WholePlaneAgainstMpmath) {
    const std::vector<ReferenceValue> table = load_reference("airy.csv");
    ASSERT_GT(table.size(), 9000u);
    // Group the rows by (function, scaled): one call per group.
    std::map<std::pair<std::string, bool>, std::vector<const ReferenceValue*>> groups;
    for (const ReferenceValue& r : table) groups[{r.func, r.scaled}].push_back(&r);

    const double log10_max = std::log10(std::numeric_limits<double>::max());
    const double log10_min = std::log10(std::numeric_limits<double>::min());
    std::vector<double> errors;
    int above = 0;
    int overflow_rows = 0;
    int underflow_rows = 0;
    for (const auto& [key, rows] : groups) {
        const double code = key.first[0] == 'A' ? 65.0 : 66.0;
        const double derivative = key.first.size() == 3 ? 1.0 : 0.0;
        std::vector<cplx> zs;
        for (const ReferenceValue* r : rows) zs.push_back(r->z);
        Array c = scalar(code), nu = scalar(derivative), z = complex_column(zs),
              s = scalar(key.second ? 1.0 : 0.0);
        CallOutcome out = call(2, {&c, &nu, &z, &s});
        ASSERT_FALSE(out.failed) << out.message;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const ReferenceValue& r = *rows[k];
            const cplx v = value(out.outputs[0], static_cast<int>(k));
            const int flag = static_cast<int>(real_value(out.outputs[1], static_cast<int>(k)));
            if (representable(r)) {
                double error = 0.0;
                if (!check_representable(r, v, flag, error)) continue;
                if (flag == 0) {
                    errors.push_back(error);
                    if (error > 1e-13) ++above;
                }
            } else if (r.log10abs >= log10_max) {
                ++overflow_rows;
                EXPECT_EQ(flag, 2) << describe(r);
                EXPECT_EQ(v, cplx(inf, 0.0)) << describe(r);
            } else if (r.log10abs <= log10_min) {
                ++underflow_rows;
                EXPECT_EQ(flag, 0) << describe(r);
                EXPECT_LT(std::abs(v), std::numeric_limits<double>::min()) << describe(r);
            }
        }
    }
    std::sort(errors.begin(), errors.end());
    ASSERT_FALSE(errors.empty());
    const std::size_t n = errors.size();
    std::printf("  codes 65/66: %zu flag-0 values, median %.3g, 99.9%% %.3g, max %.3g, above "
                "1e-13: %d; %d beyond the largest double, %d below the smallest\n",
                n, errors[n / 2], errors[std::min(n - 1, n * 999 / 1000)], errors.back(), above,
                overflow_rows, underflow_rows);
    EXPECT_LE(above, static_cast<int>(0.001 * n));
    EXPECT_GT(overflow_rows, 50);
    EXPECT_GT(underflow_rows, 20);
}

TEST_F(AiryModule, EdgeCases) {
    // Ai(0), Ai'(0); Bi(0), Bi'(0).
    EXPECT_EQ(element(65, 0, 0.0), std::make_pair(cplx(0.3550280538878172, 0.0), 0));
    EXPECT_EQ(element(65, 1, 0.0), std::make_pair(cplx(-0.2588194037928068, 0.0), 0));
    EXPECT_EQ(element(66, 0, 0.0), std::make_pair(cplx(0.6149266274460007, 0.0), 0));
    EXPECT_EQ(element(66, 1.75, 0.0), std::make_pair(cplx(0.4482883573538264, 0.0), 0));
    // Ai(200): plain underflows to 0, scaled about 0.075.
    EXPECT_EQ(element(65, 0, 200.0), std::make_pair(cplx(0.0, 0.0), 0));
    auto [scaled, flag] = element(65, 0, 200.0, 1.0);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(scaled.real(), 0.07501041684381093, 1e-15);
    EXPECT_EQ(scaled.imag(), 0.0);
    // Ai(−200i) plain overflows; Bi(600) plain overflows, scaled is finite.
    EXPECT_EQ(element(65, 0, cplx(0.0, -200.0)), std::make_pair(cplx(inf, 0.0), 2));
    EXPECT_EQ(element(65, 0, cplx(0.0, -200.0), 1.0).second, 0);
    EXPECT_EQ(element(66, 0, 600.0), std::make_pair(cplx(inf, 0.0), 2));
    auto [bi600, bflag] = element(66, 0, 600.0, 1.0);
    EXPECT_EQ(bflag, 0);
    EXPECT_NEAR(bi600.real(), 0.11399618811629181, 1e-15);
    // A derivative selector other than 0 or 1, or a bad scaling: flag 1, NaN.
    for (double bad : {2.0, -1.0, 3.5}) {
        auto [v, f] = element(65, bad, cplx(1.0, 2.0));
        EXPECT_EQ(f, 1);
        EXPECT_TRUE(std::isnan(v.real()) && std::isnan(v.imag()));
        EXPECT_EQ(element(66, bad, cplx(-3.0, 0.5)).second, 1);
    }
    EXPECT_EQ(element(65, 0, cplx(1.0, 2.0), 2.0).second, 1);
    EXPECT_EQ(element(66, 1, cplx(1.0, 2.0), -1.0).second, 1);
}

}  // namespace
}  // namespace gateway_test
