// The I methods against each other where their regions overlap, and scaled against plain.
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

SequenceResult run(Method m, complex z, double nu, Scaling scaling, int count, complex* values) {
    const PrecisionParameters& p = precision_parameters();
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    switch (m) {
        case Method::series:
            i_power_series(z, nu, scaling, count, values, result, p.tolerance, p.exp_limit,
                           p.exp_limit_reduced);
            break;
        case Method::asymptotic:
            i_asymptotic(z, nu, scaling, count, values, result, p.large_z_bound, p.tolerance,
                         p.exp_limit, p.exp_limit_reduced);
            break;
        case Method::miller:
            i_miller(z, nu, scaling, count, values, result, p.tolerance);
            break;
    }
    return result;
}

complex polar_point(double r, double theta) {
    if (theta == M_PI / 2) return {0.0, r};
    if (theta == -M_PI / 2) return {0.0, -r};
    return {r * std::cos(theta), r * std::sin(theta)};
}

// Scale of member j for the comparison: where I oscillates (near the imaginary axis) one member
// can be near a zero, so measure against the neighbouring members as well.
double member_scale(const complex* v, int count, int j) {
    double s = std::abs(v[j]);
    if (j > 0) s = std::max(s, std::abs(v[j - 1]));
    if (j + 1 < count) s = std::max(s, std::abs(v[j + 1]));
    return s;
}

// Runs two methods on a polar grid and records their disagreement, each member against the
// scale of its neighbourhood in the first method's sequence.
void compare(Method a, Method b, std::initializer_list<double> radii,
             std::initializer_list<double> orders, ErrorStats& stats) {
    const double angles[] = {-M_PI / 2, -M_PI / 3, -M_PI / 8, 0.0, M_PI / 5, M_PI / 3, M_PI / 2};
    constexpr int n = 4;
    for (double r : radii) {
        for (double th : angles) {
            const complex z = polar_point(r, th);
            for (double nu : orders) {
                for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                    complex va[n], vb[n];
                    ASSERT_EQ(run(a, z, nu, scaling, n, va), done) << name(a) << z << nu;
                    ASSERT_EQ(run(b, z, nu, scaling, n, vb), done) << name(b) << z << nu;
                    for (int j = 0; j < n; ++j) {
                        char where[120];
                        std::snprintf(where, sizeof where, "nu=%g z=(%.17g,%.17g) %s", nu + j,
                                      z.real(), z.imag(),
                                      scaling == Scaling::plain ? "plain" : "scaled");
                        stats.add(std::abs(va[j] - vb[j]) / member_scale(va, n, j), where);
                    }
                }
            }
        }
    }
}

}  // namespace

// Series and Miller overlap for 2 < |z| where |z/2|² is near the order; Miller and the large-|z|
// expansion overlap just above large_z_bound with small orders.
TEST(IMethods, AgreeWhereRegionsOverlap) {
    ErrorStats series_miller("series vs Miller, 2 <= |z| <= 5");
    compare(Method::series, Method::miller, {2.0, 2.5, 3.25, 4.0, 5.0}, {0.0, 0.375, 1.0, 2.5, 6.0},
            series_miller);
    ErrorStats miller_asymptotic("Miller vs expansion, 21.8 <= |z| <= 30");
    compare(Method::miller, Method::asymptotic, {21.875, 24.0, 30.0}, {0.0, 0.375, 1.0, 2.5, 3.5},
            miller_asymptotic);
    for (const ErrorStats* s : {&series_miller, &miller_asymptotic}) {
        std::cout << s->summary() << "\n";
        EXPECT_LE(s->max(), 1e-14) << s->summary();
        EXPECT_LE(s->median(), 1e-15) << s->summary();
    }
}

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
