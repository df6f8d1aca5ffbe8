// The real-axis forms of J0, J1, Y0, Y1 (methods/real_order01_jy.hpp) against the general
// complex path over their whole range and across its ends: the drivers at z = x + 0i take the
// forms (select/real_order01_jy_region.hpp), at z = x + 1e-290i the complex machinery, whose
// value differs from the one on the axis by far less than a unit in the last place. Accuracy
// against mpmath is in the accuracy test's real-axis tables (tests/data/real_order01_jy.csv,
// real_orders01.csv, real_zeros.csv).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "core/core.hpp"
#include "functions/functions.hpp"
#include "methods/real_order01_jy.hpp"
#include "select/real_order01_jy_region.hpp"

using namespace quorvane::detail;

namespace {

constexpr double eps = 0x1p-52;
constexpr double off_axis = 1e-290;

struct Value {
    complex v;
    int flag = -1;
};

Value driver(bool y, complex z, double order, Scaling scaling, int count = 1) {
    Value r;
    complex values[2];
    complex scratch[2];
    int underflow = 0;
    if (y) {
        bessel_y(z, order, scaling, count, values, underflow, scratch, r.flag);
    } else {
        bessel_j(z, order, scaling, count, values, underflow, r.flag);
    }
    r.v = values[0];
    return r;
}

// The forms as the region hands them out (J at x < 0 by its parity).
double form(bool y, int n, double x) { return y ? real_order01_y(n, x) : real_order01_j(n, x); }

// Points over the forms' range and its ends: log-spaced from 2^-26 to 65536, dense on (0, 20]
// (the small-x pieces, the cells and the first zeros), the piece ends with their neighbours
// and the ends of the range.
std::vector<double> sweep_points() {
    std::vector<double> x;
    for (int k = 0; k <= 1200; ++k) x.push_back(std::ldexp(1.0, -26) * std::pow(2.0, 42.0 * k / 1200.0));
    for (int k = 1; k <= 1280; ++k) x.push_back(k / 64.0 + 1.0 / 1024.0);
    std::vector<double> ends = {1.0, 1.5, 2.0, 16.0, 16384.0, 32768.0, real_order01_lowest,
                                real_order01_highest};
    for (int k = 5; k < 32; ++k) ends.push_back(k / 2.0);
    for (double e : ends) {
        x.push_back(e);
        x.push_back(std::nextafter(e, 0.0));
        x.push_back(std::nextafter(e, 1e6));
    }
    return x;
}

}  // namespace

// Both paths agree within the complex path's own error (up to about 75 eps of the local size
// at |x| = 13 ... 15, where the forms are within 2 eps of mpmath) of the local size: |f|, or
// the modulus √(J² + Y²)/8 where |f| is smaller (next to a zero the phase decides); J also at
// −x; the flags agree (0 up to the partial-loss bound, 3 beyond, where
// the drivers leave the forms to the general path); an imaginary part −0 and the scaled form
// give the value of the plain one at +0; and the region's ends join the general path without
// a step.
TEST(RealOrder01JY, AgreesWithTheComplexPathOverItsRange) {
    double worst = 0.0;
    for (double magnitude : sweep_points()) {
        for (int n = 0; n <= 1; ++n) {
            const double modulus = std::hypot(form(false, n, magnitude), form(true, n, magnitude));
            for (bool y : {false, true}) {
                for (double x : {magnitude, -magnitude}) {
                    if (y && x < 0.0) continue;  // Y is complex there
                    const Value axis = driver(y, complex(x, 0.0), n, Scaling::plain);
                    const Value general = driver(y, complex(x, off_axis), n, Scaling::plain);
                    ASSERT_EQ(axis.flag, general.flag) << (y ? "Y" : "J") << n << "(" << x << ")";
                    const complex z(x, 0.0);
                    const bool region = y ? real_order01_y_region(z, n, 1) : real_order01_j_region(z, n, 1);
                    const bool inside = region && axis.flag == 0;
                    if (inside) {
                        ASSERT_EQ(axis.v, complex(form(y, n, x), 0.0)) << x;
                    }
                    for (const Value& other : {driver(y, complex(x, -0.0), n, Scaling::plain),
                                               driver(y, complex(x, 0.0), n, Scaling::scaled)}) {
                        ASSERT_EQ(other.flag, axis.flag) << x;
                        if (inside) {
                            ASSERT_EQ(other.v, axis.v) << (y ? "Y" : "J") << n << "(" << x << ")";
                        }
                    }
                    const double f = form(y, n, x);
                    const double e =
                        std::fabs(f - general.v.real()) / std::max(std::fabs(f), modulus / 8) / eps;
                    worst = std::max(worst, e);
                    EXPECT_LE(e, 96.0) << (y ? "Y" : "J") << n << "(" << x << "): " << f
                                       << " against " << general.v.real();
                }
            }
        }
    }
    std::printf("largest difference from the complex path: %.3g eps of the local size\n", worst);
}

// The drivers leave to the general path what lies outside the region: sequences (count 2
// gives the general J0, J1 side by side; their first member equals the form to the general
// path's accuracy), other orders, Y at negative x, points off the axis and below 2^-26; and the
// shortcut of the flag rule holds: the partial-loss bound lies above the point up to which the
// region skips the lookup.
TEST(RealOrder01JY, RegionAndFlagRule) {
    EXPECT_GT(double_limits().partial_loss_bound, real_order01_flag_free_below);
    for (auto region : {real_order01_j_region, real_order01_y_region}) {
        EXPECT_FALSE(region(complex(2.5, 0.0), 0.0, 2));
        EXPECT_FALSE(region(complex(2.5, 0.0), 0.5, 1));
        EXPECT_FALSE(region(complex(2.5, 0.0), 2.0, 1));
        EXPECT_FALSE(region(complex(2.5, 1e-300), 1.0, 1));
        EXPECT_FALSE(region(complex(std::nextafter(real_order01_lowest, 0.0), 0.0), 0.0, 1));
        EXPECT_FALSE(region(complex(std::nextafter(real_order01_highest, 1e6), 0.0), 0.0, 1));
        EXPECT_TRUE(region(complex(2.5, -0.0), 1.0, 1));
    }
    EXPECT_TRUE(real_order01_j_region(complex(-2.5, 0.0), 1.0, 1));
    EXPECT_FALSE(real_order01_y_region(complex(-2.5, 0.0), 1.0, 1));
    EXPECT_TRUE(real_order01_jy_flag_is_zero(32767.0, 1.0));
    EXPECT_FALSE(real_order01_jy_flag_is_zero(32768.0, 0.0));

    for (bool y : {false, true}) {
        for (double x : {0.75, 3.25, 40.0}) {
            const Value pair = driver(y, complex(x, 0.0), 0.0, Scaling::plain, 2);
            ASSERT_EQ(pair.flag, 0);
            EXPECT_NEAR(pair.v.real(), form(y, 0, x), 40 * eps * std::fabs(form(y, 0, x))) << x;
        }
    }
}

// J1·Y0 − J0·Y1 = 2/(πx) (DLMF 10.5.2) from the forms' own values, relative to the product of
// the moduli √(J0² + Y0²)·√(J1² + Y1²), which checks the four functions, and above 16 their
// amplitudes and phases, against each other.
TEST(RealOrder01JY, WronskianOfItsValues) {
    constexpr double two_over_pi = 0.6366197723675814;
    double worst = 0.0;
    for (double x : sweep_points()) {
        if (x < real_order01_lowest || x > real_order01_highest) continue;
        const double j0 = real_order01_j0(x), j1 = real_order01_j1(x);
        const double y0 = real_order01_y0(x), y1 = real_order01_y1(x);
        const double size = std::hypot(j0, y0) * std::hypot(j1, y1);
        const double e = std::fabs((j1 * y0 - j0 * y1) - two_over_pi / x) / size / eps;
        worst = std::max(worst, e);
        EXPECT_LE(e, 6.0) << "x = " << x;
    }
    std::printf("largest Wronskian defect: %.3g eps\n", worst);
}
