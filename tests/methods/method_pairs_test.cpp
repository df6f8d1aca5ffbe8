// The evaluation methods against each other where their regions overlap: one table of
// (method A, method B, overlap region, tolerance). Every method is run in one shape, a
// sequence of `count` members of orders ν, ν + 1, … at z, plain or scaled, handing back its
// SequenceResult; a row runs both on a polar grid of its region, both scalings, and measures
// each member of B against the size of A's members around it (I oscillates near the
// imaginary axis, where one member can lie near a zero). A row fails on a method that does not
// compute every member, or on a maximum or median beyond its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "common/reference.hpp"
#include "common/uniform_support.hpp"
#include "methods/i_methods.hpp"
#include "methods/k_methods.hpp"
#include "methods/uniform_methods.hpp"
#include "select/select.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;

namespace {

const Limits& pp() { return double_limits(); }

// A method in the common shape.
struct Method {
    const char* name;
    void (*run)(complex z, double nu, Scaling scaling, int count, complex* values,
                SequenceResult& result);
};

const Method series{"I series", [](complex z, double nu, Scaling s, int n, complex* v,
                                   SequenceResult& r) {
    i_power_series(z, nu, s, n, v, r, pp());
}};
const Method asymptotic{"I large-|z| expansion", [](complex z, double nu, Scaling s, int n,
                                                    complex* v, SequenceResult& r) {
    i_asymptotic(z, nu, s, n, v, r, pp());
}};
const Method miller{"I Miller", [](complex z, double nu, Scaling s, int n, complex* v,
                                   SequenceResult& r) {
    i_miller(z, nu, s, n, v, r, pp());
}};
const Method wronskian{"I Wronskian", [](complex z, double nu, Scaling s, int n, complex* v,
                                         SequenceResult& r) {
    complex k_pair[2];
    i_wronskian(z, nu, s, n, v, r, k_pair, pp());
}};
const Method i_debye{"I Debye form", [](complex z, double nu, Scaling s, int n, complex* v,
                                        SequenceResult& r) {
    i_uniform_skeleton<IDebyeForm>(z, nu, s, n, v, r, pp());
}};
const Method i_airy{"I Airy-type form", [](complex z, double nu, Scaling s, int n, complex* v,
                                           SequenceResult& r) {
    i_uniform_skeleton<IAiryForm>(z, nu, s, n, v, r, pp());
}};
const Method k_recurrence{"K series / recurrence", [](complex z, double nu, Scaling s, int n,
                                                      complex* v, SequenceResult& r) {
    k_evaluate(z, nu, s, n, v, r, pp());
}};
const Method k_debye{"K Debye form", [](complex z, double nu, Scaling s, int n, complex* v,
                                        SequenceResult& r) {
    k_uniform_skeleton<KDebyeForm>(z, nu, s, Rotation::none, n, v, r, pp());
}};
const Method k_airy{"K Airy-type form", [](complex z, double nu, Scaling s, int n, complex* v,
                                           SequenceResult& r) {
    k_uniform_skeleton<KAiryForm>(z, nu, s, Rotation::none, n, v, r, pp());
}};

const Method k_uniform_path{"K uniform (form by direction)", [](complex z, double nu, Scaling s,
                                                               int n, complex* v,
                                                               SequenceResult& r) {
    k_uniform(z, nu, s, Rotation::none, n, v, r, pp());
}};
// The large-order path of I as i_evaluate takes it: form by direction, and the order raised to
// large_order_bound for lower orders.
const Method i_uniform_path{"I uniform (with order shift)", [](complex z, double nu, Scaling s,
                                                              int n, complex* v,
                                                              SequenceResult& r) {
    const double shift = std::trunc(pp().large_order_bound - (nu + n - 1)) + 1.0;
    i_uniform(z, nu, s, n, v, r, shift > 0.0 ? static_cast<int>(shift) : 0, pp());
}};

// An overlap region as a polar grid: |z|, arg z (radians), lowest orders.
struct Region {
    std::vector<double> radii;
    std::vector<double> angles;
    std::vector<double> orders;
    int count;
};

// A row: two methods, the region where both hold, and the largest and the median error
// allowed (set at 2 to 10 times what they measured when the row was written, so that a change
// of a method's accuracy in the overlap shows).
struct Pair {
    const Method& a;
    const Method& b;
    Region region;
    double max_error;
    double median_error;
};

constexpr double pi = 3.141592653589793;
// The rays of the right half-plane used where the region is not one of direction.
const std::vector<double> right_half = {-pi / 2, -pi / 3, -pi / 8, 0.0, pi / 5, pi / 3, pi / 2};
// Both sides of the boundary of the two large-order forms, |Im z| = 1.7321·|Re z| (60°).
const std::vector<double> form_boundary = {-1.0513, -1.0459, 1.0459, 1.0513};

complex polar_point(double r, double theta) {
    if (theta == pi / 2) return {0.0, r};
    if (theta == -pi / 2) return {0.0, -r};
    return {r * std::cos(theta), r * std::sin(theta)};
}

double member_scale(const std::vector<complex>& v, int j) {
    double s = std::abs(v[j]);
    if (j > 0) s = std::max(s, std::abs(v[j - 1]));
    if (j + 1 < static_cast<int>(v.size())) s = std::max(s, std::abs(v[j + 1]));
    return s;
}

const Pair pairs[] = {
    // Series and Miller overlap for 2 < |z| where |z/2|² is near the order.
    {series, miller, {{2.0, 2.5, 3.25, 4.0, 5.0}, right_half, {0.0, 0.375, 1.0, 2.5, 6.0}, 4},
     1e-14, 1e-15},
    // Miller and the large-|z| expansion just above large_z_bound with small orders.
    {miller, asymptotic, {{21.875, 24.0, 30.0}, right_half, {0.0, 0.375, 1.0, 2.5, 3.5}, 4},
     1e-14, 1e-15},
    // The two large-order forms on both sides of their boundary.
    {i_debye, i_airy, {{20.0, 60.0, 150.0}, form_boundary, {88.0, 100.0, 150.0}, 3}, 5e-15,
     5e-16},
    {k_debye, k_airy, {{20.0, 60.0, 150.0}, form_boundary, {88.0, 100.0, 150.0}, 3}, 5e-15,
     5e-16},
    // K just above large_order_bound: the recurrence of k_evaluate against the uniform forms.
    {k_recurrence, k_uniform_path, {{1.0, 10.0, 50.0, 100.0}, right_half, {86.0, 90.5, 100.0}, 3},
     2e-14, 2e-15},
    // I at large order and small |z|: the series against the forms.
    {series, i_debye, {{1.0, 5.0, 10.0}, {-pi / 3, -pi / 8, 0.0, pi / 5, pi / 3}, {90.0, 120.0}, 3},
     3e-15, 2e-16},
    {series, i_airy, {{1.0, 5.0, 10.0}, {-pi / 2, -1.2, 1.2, pi / 2}, {90.0, 120.0}, 3}, 5e-15,
     2e-16},
    // Miller and the Wronskian below large_z_bound, and the Wronskian against the uniform path
    // with its order shift above it.
    {miller, wronskian, {{8.0, 15.0, 21.0}, right_half, {2.0, 10.5, 30.0}, 3}, 1e-14, 1e-15},
    {wronskian, i_uniform_path, {{30.0, 60.0}, right_half, {20.0, 40.5}, 3}, 2e-14, 5e-15},
};

}  // namespace

TEST(MethodPairs, AgreeWhereRegionsOverlap) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available())
        << "the large-order forms answer flag 5";
    constexpr SequenceResult done{};
    for (const Pair& row : pairs) {
        ErrorStats stats(std::string(row.a.name) + " vs " + row.b.name);
        const int n = row.region.count;
        for (double r : row.region.radii) {
            for (double theta : row.region.angles) {
                const complex z = polar_point(r, theta);
                for (double nu : row.region.orders) {
                    for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                        std::vector<complex> va(n), vb(n);
                        SequenceResult ra{Outcome::overflow, -1, -1};
                        SequenceResult rb{Outcome::overflow, -1, -1};
                        row.a.run(z, nu, scaling, n, va.data(), ra);
                        row.b.run(z, nu, scaling, n, vb.data(), rb);
                        ASSERT_EQ(ra, done) << row.a.name << " " << z << " " << nu;
                        ASSERT_EQ(rb, done) << row.b.name << " " << z << " " << nu;
                        for (int j = 0; j < n; ++j) {
                            char where[120];
                            std::snprintf(where, sizeof where, "nu=%g z=(%.17g,%.17g) %s",
                                          nu + j, z.real(), z.imag(),
                                          scaling == Scaling::plain ? "plain" : "scaled");
                            stats.add(std::abs(va[j] - vb[j]) / member_scale(va, j), where);
                        }
                    }
                }
            }
        }
        std::cout << stats.summary() << "\n";
        EXPECT_LE(stats.max(), row.max_error) << stats.summary();
        EXPECT_LE(stats.median(), row.median_error) << stats.summary();
    }
}
