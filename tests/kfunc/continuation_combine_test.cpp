// continuation_combine: the factor e^(−2z') on the K part, the underflow of the pair and the
// counter of surviving K parts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "methods/k_methods.hpp"

using namespace quorvane::detail;

namespace {
const Limits& p = double_limits();
}

TEST(ContinuationCombine, KPartTakesTheFactorWithItsExactPhase) {
    // e^(−2z') with a large imaginary part: the phase must come from the exact 2·Im z', not
    // from a rounded logarithm (which would be off by about |Im z'|·1e-16).
    const complex cases[] = {{0.5, 0.25}, {3.0, -40.0}, {1.0, 1.0e4}, {20.0, -3.0e5},
                             {300.0, 7.5}};
    for (const complex z : cases) {
        complex k_term(0.75, -1.5);
        complex i_term(2.0, 1.0);
        bool both = true;
        int count = 2;
        continuation_combine(z, k_term, i_term, both, p, count);
        const complex expected = complex(0.75, -1.5) * std::exp(-2.0 * z);
        EXPECT_LE(std::abs(k_term - expected), 4e-16 * std::abs(expected)) << z;
        EXPECT_EQ(i_term, complex(2.0, 1.0));
        EXPECT_FALSE(both);
        EXPECT_EQ(count, 3);
    }
}

TEST(ContinuationCombine, LargeKPartWithAFactorBelowTheNormalRange) {
    // e^(−2 Re z') = e^(−720) is subnormal, the product 1e30·e^(−720) is not.
    complex k_term(1e30, 0.0);
    complex i_term(1.0, 0.0);
    bool both = true;
    int count = 0;
    continuation_combine({360.0, 1.0}, k_term, i_term, both, p, count);
    const complex expected =
        (1e30 * std::exp(-360.0)) * std::exp(-360.0) * complex(std::cos(2.0), -std::sin(2.0));
    EXPECT_LE(std::abs(k_term - expected), 1e-14 * std::abs(expected));
    EXPECT_EQ(count, 1);
}

TEST(ContinuationCombine, KPartBelowTheExponentLimitVanishes) {
    // ln|K part| − 2 Re z' < −exp_limit_reduced: the K part is zero, the I part stays.
    complex k_term(1.0, 0.0);
    complex i_term(0.5, -0.5);
    bool both = true;
    int count = 1;
    continuation_combine({400.0, 3.0}, k_term, i_term, both, p, count);
    EXPECT_EQ(k_term, complex(0.0, 0.0));
    EXPECT_EQ(i_term, complex(0.5, -0.5));
    EXPECT_FALSE(both);
    EXPECT_EQ(count, 1);

    // The same with an I part at the bound (the underflow limit): both are zeroed and the
    // counter restarts.
    k_term = {1.0, 0.0};
    i_term = {p.underflow_limit, 0.0};
    continuation_combine({400.0, 3.0}, k_term, i_term, both, p, count);
    EXPECT_EQ(k_term, complex(0.0, 0.0));
    EXPECT_EQ(i_term, complex(0.0, 0.0));
    EXPECT_TRUE(both);
    EXPECT_EQ(count, 0);
}

TEST(ContinuationCombine, ZeroKPartOnlyTestsThePair) {
    complex k_term(0.0, 0.0);
    complex i_term(1e-3, 0.0);
    bool both = true;
    int count = 2;
    continuation_combine({1.0, 1.0}, k_term, i_term, both, p, count);
    EXPECT_FALSE(both);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(i_term, complex(1e-3, 0.0));
}

TEST(ContinuationCombine, NaNIsNotTakenForUnderflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    complex k_term(0.0, 0.0);
    complex i_term(nan, nan);
    bool both = true;
    int count = 0;
    continuation_combine({1.0, 1.0}, k_term, i_term, both, p, count);
    EXPECT_FALSE(both);
    EXPECT_TRUE(std::isnan(i_term.real()));
}

// With the bound the callers pass, 1000·smallest normal (2.2e-305), members between it and
// the rescale threshold (1e-289) are kept: a K part whose factor takes it to e^(−690), and a
// pair of parts of size 1e-295 (scaled large-order K and H came back as 0 there).
TEST(ContinuationCombine, PartsAboveTheUnderflowLimitAreKept) {
    struct Case {
        complex z, k_term, i_term;
        bool both;
    };
    const double tiny = 1e-295;
    const Case cases[] = {
        {{345.0, 0.5}, {1.0, 0.0}, {0.0, 0.0}, false},     // K part e^(−690) ≈ 3e-300
        {{1.0, 0.0}, {tiny, tiny}, {-tiny, 0.0}, false},    // both parts 1e-295
        {{1.0, 0.0}, {1e-306, 0.0}, {0.0, 1e-306}, true},   // below 2.2e-305: zeroed
        {{352.0, 0.0}, {1.0, 0.0}, {1e-306, 0.0}, true},    // K part e^(−704): zeroed too
    };
    for (const Case& c : cases) {
        complex k_term = c.k_term;
        complex i_term = c.i_term;
        bool both = true;
        int count = 0;
        continuation_combine(c.z, k_term, i_term, both, p, count);
        EXPECT_EQ(both, c.both) << c.z << " " << c.k_term;
        if (!c.both) {
            const complex expected = c.k_term * std::exp(-2.0 * c.z);
            EXPECT_LE(std::abs(k_term - expected), 1e-14 * std::abs(expected)) << c.z;
            EXPECT_EQ(i_term, c.i_term);
        } else {
            EXPECT_EQ(k_term, complex(0.0, 0.0));
            EXPECT_EQ(i_term, complex(0.0, 0.0));
        }
    }
}
