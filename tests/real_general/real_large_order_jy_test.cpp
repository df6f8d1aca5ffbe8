// J and Y of large order on the real axis from the Debye forms (methods/real_debye_jy.cpp,
// select/real_large_order_jy_region.hpp):
//  * the forms answer at every point of their region, down to its edges next to the turning
//    band, for orders 20 … 150 (a region wider than their reach would silently cost their full
//    sums before the older methods run);
//  * the drivers against mpmath (tests/data/real_large_order_jy.csv: both sides of the turning
//    point, the band, zeros of large order, values beyond [1e-280, 1e280]) to the real-axis goal;
//  * beyond the real paths' range the general path keeps its decision: overflow stays flag 2,
//    values it answers keep flag 0 and come from the Debye form.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/reference.hpp"
#include "drivers/khy_eval.hpp"
#include "methods/real_debye_jy.hpp"
#include "select/real_large_order_jy_region.hpp"

namespace {

using quorvane::detail::Scaling;
using quorvane::test::dispatch;
using cplx = std::complex<double>;

constexpr double eps = 2.220446049250313e-16;

TEST(RealLargeOrderJY, FormsAnswerThroughoutTheirRegion) {
    using quorvane::detail::real_debye_jy;
    using quorvane::detail::real_large_order_jy_region;
    int inside = 0;
    for (double nu = 20.0; nu <= 150.0; nu += 2.75) {
        const double c = std::cbrt(nu);
        // t = (x − ν)/ν^(1/3) from −ν/c (x = 0) to 2000, finer next to the band.
        std::vector<double> xs;
        for (double t = -7.0; t >= -nu / c; t -= 0.125) xs.push_back(nu + t * c);
        for (double t = 10.0; t <= 60.0; t += 0.125) xs.push_back(nu + t * c);
        for (double f = 2.0; f <= 2000.0; f *= 1.5) xs.push_back(nu * f);
        for (double x : xs) {
            if (!(x > 0.0) || !real_large_order_jy_region(nu, x)) continue;
            for (bool y : {false, true}) {
                double v = 0.0;
                EXPECT_TRUE(real_debye_jy(nu, x, y, v)) << (y ? "Y " : "J ") << nu << " " << x;
            }
            ++inside;
        }
    }
    EXPECT_GT(inside, 3000);
}

TEST(RealLargeOrderJY, AgreeWithMpmath) {
    // Relative error, or against the envelope within the conditioning of a zero (env above 8
    // times the value), as the accuracy test measures; values that are normal doubles.
    const auto table = quorvane::test::load_reference("real_large_order_jy.csv");
    ASSERT_GT(table.size(), 700u);
    for (const char* func : {"J", "Y"}) {
        double worst = 0.0, sum = 0.0;
        int n = 0, beyond = 0;
        for (const auto& r : table) {
            if (r.func != func) continue;
            const double truth = r.value.real();
            if (!(std::fabs(truth) >= 0x1p-1022 && std::isfinite(truth))) continue;
            const auto got = dispatch(func, r.nu, r.z, Scaling::plain);
            if (got.flag == 2 && r.log10abs > 305.0) continue;  // the general path's margin
            ASSERT_TRUE(got.flag == 0 || got.flag == 3) << quorvane::test::describe(r);
            const double scale = (r.env > 8.0 * std::fabs(truth)) ? r.env : std::fabs(truth);
            const double e = std::abs(got.values[0] - r.value) / scale / eps;
            EXPECT_LE(e, 8.0) << quorvane::test::describe(r) << ": " << got.values[0];
            worst = std::max(worst, e);
            sum += e;
            ++n;
            if (std::fabs(r.log10abs) > 280.0) ++beyond;
        }
        EXPECT_GT(beyond, 10) << func;
        std::printf("%s: %d rows (%d beyond 1e±280), max %.2f eps, mean %.3f eps\n", func, n,
                    beyond, worst, sum / n);
        EXPECT_LE(sum / n, 2.0) << func;
    }
}

TEST(RealLargeOrderJY, BeyondTheRangeTheGeneralPathDecides) {
    // Y_100(1e-3) is about 1e485: overflow (flag 2) as before; J_150(0.01) about 1e-609:
    // underflow to 0 with flag 0 as before. Where the general path answers (flag 0), the value
    // is the Debye form's.
    auto y = dispatch("Y", 100.0, cplx(1e-3, 0.0), Scaling::plain);
    EXPECT_EQ(y.flag, 2);
    auto j = dispatch("J", 150.0, cplx(0.01, 0.0), Scaling::plain);
    EXPECT_EQ(j.flag, 0);
    EXPECT_EQ(j.values[0], cplx(0.0, 0.0));
    for (const auto& [func, nu, x] : {std::tuple{"Y", 65.72, 0.00174484},
                                      std::tuple{"J", 80.5, 0.0135}}) {
        const auto got = dispatch(func, nu, cplx(x, 0.0), Scaling::plain);
        ASSERT_EQ(got.flag, 0) << func;
        double v = 0.0;
        ASSERT_TRUE(quorvane::detail::real_large_order_jy_beyond_range(func[0] == 'Y', nu, x, v));
        EXPECT_EQ(got.values[0], cplx(v, 0.0)) << func;
    }
}

}  // namespace
