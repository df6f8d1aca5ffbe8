// The real-axis region of I and K of large order (select/real_large_order_ik_region.hpp, the
// real uniform expansion of methods/real_debye_ik) at the ends of the double range, where it
// answers values the other real-axis paths leave to the general path:
//  * near overflow (K at tiny x, plain I at x near exp_limit), point by point across the
//    general path's overflow decision: the same flag as the general path's own tests
//    (overflow_pretest, the large-order form, i_evaluate), and where both answer, the same
//    value to the general path's accuracy;
//  * near underflow (plain K at large x): the values the general path zeroes or re-forms from
//    the scaled ones come back with its flag, equal to the scaled value times e^(−x) down into
//    the subnormal range, and 0 beyond it.
// Its accuracy against mpmath is measured by the accuracy test's tables real_large_order_ik*.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/core.hpp"
#include "drivers/khy_eval.hpp"
#include "methods/k_methods.hpp"
#include "methods/uniform_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace {

using namespace quorvane::detail;
using quorvane::test::dispatch;
using cplx = std::complex<double>;

// The general path of one member at real x > 0 as the drivers run it below the real-axis
// paths: K by the large-order form above large_order_bound, else the range pre-test and
// k_evaluate; I by i_evaluate. Returns the flag it gives (2 on overflow, else 0) and the value.
int general_one(bool is_k, double nu, double x, Scaling s, double& value) {
    const Limits& p = double_limits();
    const complex z(x, 0.0);
    complex v[1];
    SequenceResult r;
    if (!is_k) {
        i_evaluate(z, nu, s, 1, v, r, p);
    } else if (in_k_large_order_region(nu, p)) {
        k_uniform(z, nu, s, Rotation::none, 1, v, r, p);
    } else {
        overflow_pretest(z, nu, s, Family::k, 1, v, r, p);
        if (r.ok() && r.zeroed == 0) k_evaluate(z, nu, s, 1, v, r, p);
    }
    if (r.outcome == Outcome::overflow) return 2;
    EXPECT_TRUE(r.ok()) << (is_k ? "K" : "I") << nu << "(" << x << ")";
    value = v[0].real();
    return 0;
}

// ln of the leading factor e^(∓νη) (DLMF 10.41.3/4), for placing the sample points only.
double leading_exponent(bool is_k, double nu, double x, Scaling s) {
    const double root = std::sqrt(nu * nu + x * x);
    const double eta = root - nu * std::asinh(nu / x);
    double e = is_k ? -eta : eta;
    if (s == Scaling::scaled) e += is_k ? x : -x;
    return e;
}

// The x at which the leading exponent reaches `target` (bisection on a log scale).
double crossing(bool is_k, double nu, Scaling s, double target, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(lo * hi);
        const bool above = leading_exponent(is_k, nu, mid, s) > target;
        // K falls with x, I rises.
        if (above == is_k) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return std::sqrt(lo * hi);
}

void compare_at(bool is_k, double nu, double x, Scaling s, int& answered, int& refused) {
    const auto fast = dispatch(is_k ? "K" : "I", nu, cplx(x, 0.0), s);
    double slow = 0.0;
    const int flag = general_one(is_k, nu, x, s, slow);
    EXPECT_EQ(fast.flag, flag) << (is_k ? "K" : "I") << nu << "(" << x << ") " << s;
    if (flag != 0 || fast.flag != 0) {
        ++refused;
        return;
    }
    ++answered;
    EXPECT_TRUE(std::isfinite(fast.values[0].real()));
    EXPECT_EQ(fast.values[0].imag(), 0.0);
    EXPECT_LE(std::abs(fast.values[0].real() - slow), 1e-13 * std::abs(slow))
        << (is_k ? "K" : "I") << nu << "(" << x << ") " << s << ": " << fast.values[0].real()
        << " vs " << slow;
}

const double offsets[] = {-3e-2, -1e-3, -1e-5, -1e-7, -1e-9, -1e-11, -1e-13, 0.0,
                          1e-13, 1e-11,  1e-9,  1e-7,  1e-5,  1e-3,   3e-2};

}  // namespace

TEST(RealLargeOrderIK, FlagsNearOverflowAreTheGeneralPaths) {
    const double limit = double_limits().exp_limit;
    int answered = 0, refused = 0;
    // K plain and scaled at tiny x, below and above large_order_bound (85.9), across the
    // exponent's crossing of exp_limit.
    for (const Scaling s : {Scaling::plain, Scaling::scaled}) {
        for (double nu : {20.5, 37.7, 67.3, 85.5, 86.5, 120.25, 149.9}) {
            const double edge = crossing(true, nu, s, limit, 1e-300, nu);
            for (double d : offsets) compare_at(true, nu, edge * (1.0 + d), s, answered, refused);
        }
    }
    // Plain I near x = exp_limit (the large-x expansion's overflow test, orders up to √(6x))
    // and, at higher orders, across its leading exponent's crossing.
    for (double nu : {20.5, 40.5, 63.5, 100.5, 149.5}) {
        for (double d : offsets) compare_at(false, nu, limit * (1.0 + d), Scaling::plain, answered, refused);
        const double edge = crossing(false, nu, Scaling::plain, limit, 1.0, 1e4);
        for (double d : offsets) compare_at(false, nu, edge * (1.0 + d), Scaling::plain, answered, refused);
    }
    // Both sides of every edge were reached.
    EXPECT_GT(answered, 100);
    EXPECT_GT(refused, 50);
}

TEST(RealLargeOrderIK, PlainKNearUnderflowIsTheScaledValueTimesItsFactor) {
    // x from 600 (values about 1e-262) past the smallest subnormal (x about 745 … 760 at these
    // orders) to 1500.
    for (double nu : {20.5, 50.0, 90.5, 149.0}) {
        for (double x = 600.0; x <= 1500.0; x += 6.25) {
            const auto plain = dispatch("K", nu, cplx(x, 0.0), Scaling::plain);
            const auto scaled = dispatch("K", nu, cplx(x, 0.0), Scaling::scaled);
            ASSERT_EQ(plain.flag, 0) << nu << " " << x;
            ASSERT_EQ(scaled.flag, 0) << nu << " " << x;
            const double half = std::exp(-0.5 * x);
            const double expected = (scaled.values[0].real() * half) * half;
            const double got = plain.values[0].real();
            EXPECT_GE(got, 0.0);
            if (expected >= 0x1p-1022) {
                EXPECT_LE(std::abs(got - expected), 8e-16 * expected) << nu << " " << x;
            } else {
                // Subnormal: within a few units of the smallest subnormal.
                EXPECT_LE(std::abs(got - expected), 4 * 0x1p-1074) << nu << " " << x;
            }
            if (x > 800.0) {
                EXPECT_EQ(got, 0.0) << nu << " " << x;  // K below e^(−760) at these orders
            }
        }
    }
}
