// The I methods' scaled values against their plain ones (the methods against each other:
// tests/methods/method_pairs_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "common/reference.hpp"
#include "methods/i_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;

namespace {

enum class Method { series, asymptotic, miller };

const char* name(Method m) {
    switch (m) {
        case Method::series: return "series";
        case Method::asymptotic: return "asymptotic";
        case Method::miller: return "miller";
    }
    return "?";
}

// A method's result when it computed every member (none zeroed, none open).
constexpr SequenceResult done{};

// The methods share one shape (sequence, limits, result), so they are looked up by Method.
using Evaluation = void (*)(complex, double, Scaling, int, complex*, SequenceResult&,
                            const Limits&);
constexpr Evaluation evaluation[] = {i_power_series, i_asymptotic, i_miller};

SequenceResult run(Method m, complex z, double nu, Scaling scaling, int count, complex* values) {
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    evaluation[static_cast<int>(m)](z, nu, scaling, count, values, result, double_limits());
    return result;
}

}  // namespace

// scaled = plain x exp(-Re z), member by member, wherever both are representable. The exponent
// of the factor is formed inside each method, so the two differ by the rounding of an exponent
// of size |Re z|: the allowance grows with it.
TEST(IMethods, ScaledIsPlainTimesExpMinusRealPart) {
    struct Case {
        Method method;
        complex z;
        double nu;
        int count;
    };
    const Case cases[] = {
        {Method::series, {1.5, 0.5}, 0.0, 5},       {Method::series, {0.25, -2.0}, 2.5, 3},
        {Method::series, {10.0, 6.0}, 40.0, 4},     {Method::series, {1.0, 0.0}, 140.0, 9},
        {Method::series, {30.0, -3.0}, 240.0, 3},   {Method::miller, {3.0, 4.0}, 0.5, 4},
        {Method::miller, {12.0, -7.0}, 0.0, 3},     {Method::miller, {21.0, 0.0}, 3.75, 4},
        {Method::miller, {0.5, 15.0}, 1.0, 2},      {Method::asymptotic, {25.0, 10.0}, 0.25, 4},
        {Method::asymptotic, {300.0, -200.0}, 1.0, 3},
        {Method::asymptotic, {680.0, 25.0}, 0.5, 4},  // plain postpones exp(z)
        {Method::asymptotic, {700.0, -1.0}, 0.0, 2},
    };
    ErrorStats stats("scaled vs plain x exp(-Re z)");
    for (const Case& c : cases) {
        complex plain[16], scaled[16];
        ASSERT_EQ(run(c.method, c.z, c.nu, Scaling::plain, c.count, plain), done)
            << name(c.method) << c.z;
        ASSERT_EQ(run(c.method, c.z, c.nu, Scaling::scaled, c.count, scaled), done)
            << name(c.method) << c.z;
        const double factor = std::exp(-c.z.real());
        for (int j = 0; j < c.count; ++j) {
            ASSERT_TRUE(std::isnormal(std::abs(plain[j])) && std::isnormal(std::abs(scaled[j])))
                << name(c.method) << c.z << " member " << j;
            const double err = std::abs(scaled[j] - plain[j] * factor) / std::abs(scaled[j]);
            const double allowed = 8.0 * 2.22e-16 * (8.0 + std::fabs(c.z.real()));
            EXPECT_LE(err, allowed) << name(c.method) << " z=" << c.z << " nu=" << c.nu + j;
            stats.add(err);
        }
    }
    std::cout << stats.summary() << "\n";
}
