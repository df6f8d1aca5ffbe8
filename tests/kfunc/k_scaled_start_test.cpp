// k_scaled_start on carried members built by hand (true value = carried · e^-z): which members
// come on scale, how many are zeroed, and the values handed back divided by the tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/k_methods.hpp"

using namespace quorvane::detail;

namespace {

struct Start {
    std::vector<complex> values;
    int underflow_count = -1;
};

Start run(complex z, double order, std::vector<complex> carried, int count, complex two_over_z) {
    const Limits& p = double_limits();
    Start s;
    s.values = carried;
    s.values.resize(count, complex(-7.0, -7.0));
    k_scaled_start(z, order, count, s.values.data(), s.underflow_count, two_over_z, p);
    return s;
}

const double tol = double_limits().tolerance;

// Relative distance to the expected true value divided by the tolerance.
double rel(complex got, complex expected) { return std::abs(got - expected) / std::abs(expected); }

}  // namespace

TEST(KScaledStart, OneMember) {
    // e^-650 is representable: handed back as e^-650 / tol, nothing zeroed.
    Start s = run({650.0, 0.0}, 0.0, {complex(0.5, 0.5)}, 1, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 0);
    EXPECT_LT(rel(s.values[0], complex(0.5, 0.5) * std::exp(-650.0) / tol), 1e-15);
    // e^-720 is not: zero and counted.
    s = run({720.0, 0.0}, 0.0, {complex(0.5, 0.5)}, 1, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 1);
    EXPECT_EQ(s.values[0], complex(0.0, 0.0));
}

TEST(KScaledStart, PhaseOfTheShiftIsRemoved) {
    // carried · e^-(650 + 3i)
    const Start s = run({650.0, 3.0}, 0.0, {complex(1.0, 0.0), complex(2.0, -1.0)}, 2, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 0);
    const complex factor = std::exp(complex(-650.0, -3.0)) / tol;
    EXPECT_LT(rel(s.values[0], factor), 1e-15);
    EXPECT_LT(rel(s.values[1], complex(2.0, -1.0) * factor), 1e-15);
}

TEST(KScaledStart, TwoMembers) {
    // Member 1 on scale, member 2 not: both zero, since the caller needs a consecutive pair.
    Start s = run({680.0, 0.0}, 0.0, {complex(1.0, 0.0), complex(std::exp(-30.0), 0.0)}, 2,
                  {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 2);
    EXPECT_EQ(s.values[0], complex(0.0, 0.0));
    EXPECT_EQ(s.values[1], complex(0.0, 0.0));
    // Member 1 underflows, member 2 on scale.
    s = run({680.0, 0.0}, 0.0, {complex(std::exp(-30.0), 0.0), complex(1.0, 1.0)}, 2, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 1);
    EXPECT_EQ(s.values[0], complex(0.0, 0.0));
    EXPECT_LT(rel(s.values[1], complex(1.0, 1.0) * std::exp(-680.0) / tol), 1e-15);
    // A value whose modulus passes the logarithmic test but whose smaller component, not
    // negligible beside the larger one, falls below the normal range is caught by the
    // underflow test.
    s = run({700.0, 0.0}, 0.0, {complex(1.0, 0.01), complex(1.0, 0.01)}, 2, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 2);
    // The same modulus with a negligible (here zero) smaller component is on scale.
    s = run({700.0, 0.0}, 0.0, {complex(1.0, 0.0), complex(1.0, 0.0)}, 2, {0.0, 0.0});
    EXPECT_EQ(s.underflow_count, 0);
}

// With two_over_z = 1000 the carried members grow by about 1000 per order: at Re z = 720 the
// members 1..4 stay below e^-exp_limit and member 5 is the first on scale.
TEST(KScaledStart, LaterMembersComeOnScale) {
    const complex rz(1000.0, 0.0);
    const std::vector<complex> carried = {complex(1.0, 0.0), complex(1.0, 0.0)};
    // Only the last member on scale.
    Start s = run({720.0, 0.0}, 0.0, carried, 5, rz);
    EXPECT_EQ(s.underflow_count, 4);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(s.values[j], complex(0.0, 0.0));
    // Carried member 5 by the recurrence S(k+1) = S(k−1) + (2λ/z)·S(k), λ = 1, 2, 3.
    double c[5] = {1.0, 1.0, 0.0, 0.0, 0.0};
    for (int k = 2; k < 5; ++k) c[k] = c[k - 2] + (k - 1) * 1000.0 * c[k - 1];
    // c·e^-720/tol, with e^-720 (below the normal range) as two factors e^-360
    const complex expected(c[4] * std::exp(-360.0) / tol * std::exp(-360.0), 0.0);
    EXPECT_LT(rel(s.values[4], expected), 1e-14);
    // One more member: 5 and 6 are a consecutive pair, members 1..4 zeroed.
    s = run({720.0, 0.0}, 0.0, carried, 6, rz);
    EXPECT_EQ(s.underflow_count, 4);
    EXPECT_LT(rel(s.values[4], expected), 1e-14);
    EXPECT_GT(std::abs(s.values[5]), std::abs(s.values[4]));
    // Members 1 and 2 on scale: nothing to do.
    s = run({650.0, 0.0}, 0.0, carried, 6, rz);
    EXPECT_EQ(s.underflow_count, 0);
    // Nothing on scale.
    s = run({800.0, 0.0}, 0.0, carried, 4, rz);
    EXPECT_EQ(s.underflow_count, 4);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(s.values[j], complex(0.0, 0.0));
}

// Carried values that grow past e^(exp_limit/2) are lowered by e^-exp_limit together with the
// shift, so that the recurrence reaches members far above the start without overflow.
TEST(KScaledStart, CarriedExponentIsLowered) {
    const Limits& p = double_limits();
    const complex rz(1e30, 0.0);  // growth of about 1e30 per order
    const double shift = 1400.0;  // true = carried · e^-1400
    const Start s = run({shift, 0.0}, 0.0, {complex(1.0, 0.0), complex(1.0, 0.0)}, 40, rz);
    ASSERT_GT(s.underflow_count, 2);
    ASSERT_LT(s.underflow_count, 39);
    const int m = s.underflow_count;
    // ln of the expected members: the recurrence is dominated by its product term.
    double log_c[40];
    log_c[0] = log_c[1] = 0.0;
    for (int k = 2; k < 40; ++k) log_c[k] = log_c[k - 1] + std::log((k - 1) * 1e30);
    EXPECT_LT(log_c[m - 1] - shift, -p.exp_limit + 1.0);
    EXPECT_GE(log_c[m] - shift, -p.exp_limit - 1.0);
    EXPECT_NEAR(std::log(std::abs(s.values[m]) * tol), log_c[m] - shift, 1e-9);
}
