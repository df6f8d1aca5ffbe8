// complex_abs, larger_magnitude and underflow_check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/core.hpp"

using namespace quorvane::detail;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_ = std::numeric_limits<double>::quiet_NaN();

TEST(ComplexAbs, ValuesAndRange) {
    EXPECT_EQ(complex_abs({3.0, 4.0}), 5.0);
    EXPECT_EQ(complex_abs({-4.0, 3.0}), 5.0);
    EXPECT_EQ(complex_abs({0.0, 0.0}), 0.0);
    EXPECT_EQ(complex_abs({-0.0, -0.0}), 0.0);
    EXPECT_EQ(complex_abs({0.0, -2.5}), 2.5);
    EXPECT_EQ(complex_abs({5e-324, 0.0}), 5e-324);
    // neither overflow nor underflow of the squares
    EXPECT_DOUBLE_EQ(complex_abs({1e300, 1e300}), 1.4142135623730951e300);
    EXPECT_DOUBLE_EQ(complex_abs({1e-300, 1e-300}), 1.4142135623730951e-300);
    EXPECT_DOUBLE_EQ(complex_abs({1e308, 1e307}), 1.004987562112089e308);
    EXPECT_EQ(complex_abs({1.5e308, 1.5e308}), inf);  // |z| itself beyond the largest double
    EXPECT_DOUBLE_EQ(complex_abs({3e-320, 4e-320}), 5e-320);
}

// The inline max keeps std::fmax's treatment of NaN (a NaN part is ignored), which the range
// tests of the recurrences rely on; std::max would hand the NaN on when it comes first.
TEST(LargerMagnitude, AsFmaxIncludingNaN) {
    const double cases[][2] = {{3.0, -4.0}, {-4.0, 3.0}, {0.0, -0.0}, {-0.0, 0.0},
                               {nan_, 2.0}, {2.0, nan_}, {nan_, nan_}, {inf, nan_},
                               {nan_, -inf}, {5e-324, 0.0}, {1e308, -1.7e308}};
    for (const auto& c : cases) {
        const double want = std::fmax(std::fabs(c[0]), std::fabs(c[1]));
        const double got = larger_magnitude({c[0], c[1]});
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << c[0] << " " << c[1];
        } else {
            EXPECT_EQ(got, want) << c[0] << " " << c[1];
            EXPECT_FALSE(std::signbit(got));
        }
        EXPECT_EQ(std::isnan(max_ignoring_nan(c[0], c[1])), std::isnan(c[0]) && std::isnan(c[1]));
    }
}

TEST(ComplexAbs, NonFiniteParts) {
    EXPECT_TRUE(std::isnan(complex_abs({nan_, 1.0})));
    EXPECT_TRUE(std::isnan(complex_abs({1.0, nan_})));
    EXPECT_TRUE(std::isnan(complex_abs({nan_, 0.0})));
    EXPECT_EQ(complex_abs({inf, 1.0}), inf);
    EXPECT_EQ(complex_abs({2.0, -inf}), inf);
    // both infinite: +inf, so that the callers' range tests see it (not NaN from inf/inf)
    EXPECT_EQ(complex_abs({inf, -inf}), inf);
    EXPECT_EQ(complex_abs({-inf, inf}), inf);
}

TEST(UnderflowCheck, Cases) {
    // The limits with a round threshold (the rescale threshold is 1.002e-289).
    Limits limits = double_limits();
    limits.rescale_threshold = 1e-289;
    limits.tolerance = std::ldexp(1.0, -52);
    struct Case {
        complex value;
        int flag;
    };
    const Case cases[] = {
        {{1e-300, 1e-320}, 0},   // smaller part negligible beside the larger: 4.5e-305 < 1e-300
        {{1e-300, 1e-300}, 1},   // smaller part would be lost: 4.5e-285 > 1e-300
        {{-1e-300, 2e-300}, 1},  // signs do not matter
        {{1.0, 1e-300}, 0},      // below the threshold but negligible beside 1
        {{1e-200, 1e-250}, 0},   // smaller part above the threshold
        {{1e-289, 1e-289}, 1},   // at the threshold: st > threshold is strict
        {{0.0, 0.0}, 0},         // exact zero: 0 / tolerance > 0 is false
        {{nan_, 1e-300}, 0},     // NaN never sets the flag
        {{1e-300, nan_}, 0},
        {{inf, 1e-300}, 0},
    };
    for (const Case& c : cases) {
        int flag = -1;
        underflow_check(c.value, flag, limits);
        EXPECT_EQ(flag, c.flag) << c.value;
    }
}

}  // namespace
