// The method selection for I: at points of each region, i_evaluate must hand back exactly
// (bit for bit) what the method it is meant to choose computes on its own, including the
// consequences of the order of its tests (Miller at |z| = large_z_bound, no Wronskian below
// it, the asymptotic expansion without a pre-test, the order shift of the uniform path) and
// the hand-over of the members the power series leaves open.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/uniform_support.hpp"
#include "methods/i_methods.hpp"
#include "select/select.hpp"

using namespace quorvane::detail;

namespace {

const Limits& pp() { return double_limits(); }

enum class Method { series, asymptotic, miller, wronskian, uniform };

std::vector<complex> evaluate(complex z, double nu, Scaling scaling, int n,
                              SequenceResult& selected) {
    std::vector<complex> v(n, complex(9.0, 9.0));
    const auto& p = pp();
    i_evaluate(z, nu, scaling, n, v.data(), selected, p);
    return v;
}

std::vector<complex> direct(Method m, complex z, double nu, Scaling scaling, int n,
                            SequenceResult& result) {
    std::vector<complex> v(n, complex(9.0, 9.0));
    const auto& p = pp();
    complex k_pair[2];
    switch (m) {
        case Method::series:
            i_power_series(z, nu, scaling, n, v.data(), result, p);
            break;
        case Method::asymptotic:
            i_asymptotic(z, nu, scaling, n, v.data(), result, p);
            break;
        case Method::miller:
            i_miller(z, nu, scaling, n, v.data(), result, p);
            break;
        case Method::wronskian:
            i_wronskian(z, nu, scaling, n, v.data(), result, k_pair, p);
            break;
        case Method::uniform: {
            const double s = std::trunc(p.large_order_bound - (nu + n - 1)) + 1.0;
            i_uniform(z, nu, scaling, n, v.data(), result, s > 0.0 ? static_cast<int>(s) : 0,
                      p);
            break;
        }
    }
    return v;
}

}  // namespace

TEST(IEvaluate, ChoosesTheMethodOfEachRegion) {
    const double lzb = pp().large_z_bound;
    struct Case {
        complex z;
        double nu;
        int n;
        Method method;
        bool needs_uniform;  // the region passes the pre-test, built on the uniform kernels
    };
    const Case cases[] = {
        {{1.5, 1.2}, 40.0, 3, Method::series, false},       // |z| <= 2
        {{6.0, 8.0}, 30.0, 1, Method::series, false},       // |z|²/4 = 25 <= 31
        {{6.0, -8.0}, 0.0, 1, Method::miller, false},       // mu <= 1: Miller, no pre-test
        {{8.0, 6.0}, 0.75, 1, Method::miller, false},
        {{10.0, 0.0}, 5.0, 1, Method::miller, true},        // pre-test, then Miller
        {{18.0, 6.0}, 2.0, 4, Method::miller, true},
        {{30.0, 0.0}, 2.0, 1, Method::asymptotic, false},   // mu² = 4 <= 60
        {{18.0, -24.0}, 0.5, 1, Method::asymptotic, false},  // mu <= 1
        {{24.0, 18.0}, 4.5, 2, Method::asymptotic, false},
        {{30.0, 0.0}, 10.0, 1, Method::wronskian, true},    // mu² = 100 > 60
        {{0.0, 50.0}, 12.0, 3, Method::wronskian, true},
        {{lzb, 0.0}, 10.0, 1, Method::miller, true},        // |z| = large_z_bound: Miller
        {{30.0, 0.0}, 100.0, 1, Method::uniform, true},     // order above large_order_bound
        {{100.0, 0.0}, 20.0, 2, Method::asymptotic, false},  // |z| above it, mu² = 441 <= 6|z|
        {{100.0, 0.0}, 30.0, 2, Method::uniform, true},     // |z| above it, mu² > 6|z|: shift 55
        {{3.0, 95.0}, 40.0, 2, Method::uniform, true},      // Airy-type form with a shift
    };
    const bool uniform = quorvane::test::uniform_kernels_available();
    for (const Case& c : cases) {
        ASSERT_TRUE(uniform || !c.needs_uniform) << "the large-order I path answers flag 5";
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            SequenceResult selected{Outcome::overflow, -1, -1};
            SequenceResult result{Outcome::overflow, -1, -1};
            const auto got = evaluate(c.z, c.nu, scaling, c.n, selected);
            const auto want = direct(c.method, c.z, c.nu, scaling, c.n, result);
            ASSERT_EQ(result, SequenceResult{}) << c.z << " " << c.nu;
            EXPECT_EQ(selected, SequenceResult{}) << c.z << " " << c.nu;
            for (int k = 0; k < c.n; ++k) {
                EXPECT_EQ(got[k], want[k]) << c.z << " nu " << c.nu << " member " << k
                                           << " scaling " << scaling;
            }
        }
    }
}

// The series meets an underflowing member of order below |z/2|² and leaves the lower members
// open: they are finished by the large-order path (the pre-test and the uniform forms), and
// the count covers the zeroed top members.
TEST(IEvaluate, MembersLeftOpenByTheSeries) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    // |z| = 40: |z|²/4 = 400 <= 399 + 1, so the series region; I(399, 40) ~ e^-796 underflows.
    const complex z(40.0, 0.0);
    SequenceResult selected;
    const auto got = evaluate(z, 350.0, Scaling::plain, 50, selected);
    ASSERT_TRUE(selected.ok());
    EXPECT_EQ(selected.open, 0);
    const int count = selected.zeroed;
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 50);
    const int open = 50 - count;
    for (int k = open; k < 50; ++k) EXPECT_EQ(got[k], complex(0.0, 0.0)) << k;
    SequenceResult series_result;
    direct(Method::series, z, 350.0, Scaling::plain, 50, series_result);
    // The series itself reports the open members.
    EXPECT_TRUE(series_result.ok());
    EXPECT_GT(series_result.open, 0);
    EXPECT_EQ(series_result.zeroed + series_result.open, 50);
    // The open members agree with the uniform form on them alone.
    SequenceResult result{Outcome::overflow, -1, -1};
    const auto want = direct(Method::uniform, z, 350.0, Scaling::plain, open, result);
    ASSERT_EQ(result, SequenceResult{});
    for (int k = 0; k < open; ++k) {
        EXPECT_LE(std::abs(got[k] - want[k]), 1e-13 * std::abs(want[k])) << k;
    }
}

// Overflow and underflow reports of the selection.
TEST(IEvaluate, OverflowAndUnderflow) {
    SequenceResult count;
    evaluate(complex(720.0, 0.0), 0.0, Scaling::plain, 1, count);  // asymptotic: e^720
    EXPECT_EQ(count.outcome, Outcome::overflow);
    const auto scaled = evaluate(complex(720.0, 0.0), 0.0, Scaling::scaled, 1, count);
    EXPECT_EQ(count, SequenceResult{});
    EXPECT_NEAR(scaled[0].real(), 0.014870284185509175, 1e-16);  // e^-720·I(0, 720)
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    evaluate(complex(600.0, 0.0), 150.0, Scaling::plain, 2,
             count);  // pre-test: I(150, 600) ~ e^580
    EXPECT_EQ(count, SequenceResult{});
    evaluate(complex(800.0, 0.0), 150.0, Scaling::plain, 2, count);
    EXPECT_EQ(count.outcome, Outcome::overflow);
    const auto zero = evaluate(complex(3.0, 1.0), 400.0, Scaling::plain, 3, count);  // ~e^-1700
    EXPECT_EQ(count, (SequenceResult{Outcome::ok, 3, 0}));
    for (const complex& v : zero) EXPECT_EQ(v, complex(0.0, 0.0));
}
