// The real-axis path of I and K at orders 0 and 1 (methods/real_order01_ik, region
// select/real_order01_ik_region.hpp) against the general path forced (i_evaluate, k_evaluate),
// over the whole real axis and at the joins of its pieces; the drivers' flags at the region's
// edges; plain K near the bottom of the double range through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "drivers/general_ik.hpp"
#include "functions/functions.hpp"
#include "methods/k_methods.hpp"
#include "methods/real_order01_ik.hpp"
#include "select/real_order01_ik_region.hpp"
#include "select/select.hpp"

namespace {

using namespace quorvane::detail;
constexpr double eps = 0x1p-52;

double general(bool is_k, double order, double x, Scaling scaling) {
    return quorvane::test::general_ik(is_k, order, x, scaling);
}

// Points: a log sweep over 1e-300 … 3e4 and both sides of every join (x = 1, the quarter
// octaves 2^k(1 + j/4) of [1, 32), x = 32).
std::vector<double> sweep() {
    std::vector<double> xs;
    for (double e = -300.0; e <= 4.48; e += 0.0371) xs.push_back(std::pow(10.0, e));
    for (int k = 0; k <= 5; ++k) {
        for (int j = 0; j < 4; ++j) {
            const double join = std::ldexp(1.0 + j / 4.0, k);
            xs.push_back(join);
            xs.push_back(std::nextafter(join, 0.0));
            xs.push_back(std::nextafter(join, 100.0));
        }
    }
    return xs;
}

TEST(RealOrder01IK, AgreesWithTheGeneralPath) {
    // The general path's own error on the real axis at these orders is up to about 8 eps
    // (real-axis tables of the accuracy test), and its power series forms (x/2)^ν as
    // exp(ν·ln(x/2)), which costs ν·|ln(x/2)|·eps more at small x; the fits are within 2.5.
    for (const bool is_k : {false, true}) {
        for (const int order : {0, 1}) {
            for (const Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                double worst = 0.0;
                double worst_x = 0.0;
                for (const double x : sweep()) {
                    // Plain I beyond 700 overflows; plain K below 1e-300 leaves the normal range.
                    if (scaling == Scaling::plain && x > (is_k ? 690.0 : 700.0)) continue;
                    const double fast = is_k ? real_order01_k(order, x, scaling)
                                             : real_order01_i(order, x, scaling);
                    const double ref = general(is_k, order, x, scaling);
                    const double allowed = (12.0 + order * std::fabs(std::log(0.5 * x))) * eps;
                    const double rel = std::fabs(fast - ref) / std::fabs(ref) / allowed;
                    if (!(rel <= worst)) {
                        worst = rel;
                        worst_x = x;
                    }
                }
                std::printf("%c%d %s: largest difference %.2f of the allowed at x = %.17g\n",
                            is_k ? 'K' : 'I', order, scaling == Scaling::plain ? "plain" : "scaled",
                            worst, worst_x);
                EXPECT_LE(worst, 1.0) << (is_k ? "K" : "I") << order << " at x = " << worst_x;
            }
        }
    }
}

// Below the flag-free bound the region takes the flag 0 without asking: the bound lies below
// the partial-loss bound; the plain-I overflow refusal asks for exp_limit only above 700.
TEST(RealOrder01IK, FlagFreeBoundBelowPartialLoss) {
    EXPECT_LT(real_axis_flag_free_below, double_limits().partial_loss_bound);
    EXPECT_GT(double_limits().exp_limit, 700.0);  // the plain-I overflow's pre-check
    EXPECT_EQ(real_axis_significance_flag(16384.0, 1.0), 0);
    EXPECT_EQ(real_axis_significance_flag(4e7, 0.0), 3);
}

// The drivers at the region's edges give the flags and values of the general path: the
// overflow refusal of plain I past exp_limit, flag 3 past the partial-loss bound (general path),
// tiny orders of K evaluated as order 0, a pair of orders 0 and 1.
TEST(RealOrder01IK, DriverEdges) {
    struct Case {
        bool is_k;
        double order;
        double x;
        Scaling scaling;
        int count;
        int flag;
    };
    const Case cases[] = {
        {false, 0.0, 700.5, Scaling::plain, 1, 0},   {false, 1.0, 700.9, Scaling::plain, 1, 0},
        {false, 0.0, 701.0, Scaling::plain, 1, 2},   {false, 0.0, 701.0, Scaling::plain, 2, 2},
        {false, 1.0, 5000.0, Scaling::plain, 1, 2},  {false, 0.0, 5000.0, Scaling::scaled, 1, 0},
        {false, 0.0, 40000.0, Scaling::scaled, 1, 3}, {true, 0.0, 40000.0, Scaling::scaled, 1, 3},
        {true, 1e-200, 3.0, Scaling::plain, 1, 0},   {true, 0.0, 3.0, Scaling::plain, 2, 0},
        {false, 0.0, 3.0, Scaling::scaled, 2, 0},    {true, 1.0, 1e-306, Scaling::plain, 1, 2},
    };
    for (const Case& c : cases) {
        complex v[2];
        int underflow = 0;
        int flag = -1;
        if (c.is_k) {
            bessel_k(complex(c.x, 0.0), c.order, c.scaling, c.count, v, underflow, flag);
        } else {
            bessel_i(complex(c.x, 0.0), c.order, c.scaling, c.count, v, underflow, flag);
        }
        const char* name = c.is_k ? "K" : "I";
        EXPECT_EQ(flag, c.flag) << name << c.order << "(" << c.x << ") count " << c.count;
        if (flag != 0) continue;
        for (int j = 0; j < c.count; ++j) {
            const int order = (c.order == 0.0 || c.order < 1e-150) && j == 0 ? 0 : 1;
            const double ref = general(c.is_k, order, c.x, c.scaling);
            EXPECT_NEAR(v[j].real(), ref, 12.0 * eps * std::fabs(ref)) << name << order << "(" << c.x << ")";
            EXPECT_EQ(v[j].imag(), 0.0);
        }
    }
}

// Plain K near the bottom of the double range, through the driver: values below 4e-305, which
// the general path's logarithmic range tests used to zero, come back, down to the subnormal
// range; 0 only where K lies below half the smallest subnormal. Values: mpmath, 40 digits.
TEST(RealOrder01IK, PlainKNearUnderflow) {
    struct Case {
        double order;
        double x;
        double value;
    };
    const Case cases[] = {
        {0.0, 705.0, 3.135297e-308},  {1.0, 700.0, 4.6731108e-306}, {2.5, 703.0, 2.3303089e-307},
        {30.0, 702.0, 1.1974064e-306}, {90.0, 706.0, 3.5311874e-306}, {0.0, 740.0, 1.9295417e-323},
        {0.0, 746.0, 0.0},  // 4.76e-326, below half the smallest subnormal
    };
    for (const Case& c : cases) {
        complex v[1];
        int underflow = 0;
        int flag = -1;
        bessel_k(complex(c.x, 0.0), c.order, Scaling::plain, 1, v, underflow, flag);
        EXPECT_EQ(flag, 0);
        const double smallest_subnormal = 0x1p-1074;
        if (c.value >= 0x1p-1022) {
            EXPECT_NEAR(v[0].real(), c.value, 1e-7 * c.value) << "K" << c.order << "(" << c.x << ")";
        } else {
            EXPECT_NEAR(v[0].real(), c.value, smallest_subnormal) << "K" << c.order << "(" << c.x << ")";
        }
    }
}

}  // namespace

namespace {

// I0 and I1 below x = 1e-300, through the driver at both signs of x: I0 = 1 and I1 = x/2
// rounded once (subnormal below 4.45e-308), the terms in x² being far below a unit there; the
// general path's series had lost up to 1.4 eps at x ≈ 1e-303 and rounded subnormal values a
// few units off.
TEST(RealOrder01IK, TinyArgumentsOfI) {
    for (double x : {std::nextafter(1e-300, 0.0), 1.0655847974638360e-303, 1e-306, 3e-308,
                     1e-310, 0x1p-1073}) {
        for (double sign : {1.0, -1.0}) {
            for (Scaling s : {Scaling::plain, Scaling::scaled}) {
                complex v[2];
                int underflow = 0;
                int flag = -1;
                bessel_i(complex(sign * x, 0.0), 0.0, s, 2, v, underflow, flag);
                EXPECT_EQ(flag, 0);
                EXPECT_EQ(v[0], complex(1.0, 0.0)) << x;
                EXPECT_EQ(v[1].real(), sign * (0.5 * x)) << sign * x;
                EXPECT_EQ(v[1].imag(), 0.0);
            }
        }
    }
}

}  // namespace
