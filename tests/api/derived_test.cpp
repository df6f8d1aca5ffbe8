// The derived functions of the public API (derivatives, spherical and Riccati–Bessel functions):
// closed forms of the low orders, Wronskians over the plane and the orders (which tie each
// derivative to its function independently of how either is formed), the exact limits at 0,
// the reflections of negative orders, ranges where the cylinder function leaves the double range
// while the spherical one does not, sequences against single values, and the flags.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "quorvane/quorvane.hpp"

namespace {

using cplx = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;
using Single = cplx (*)(double, cplx, Scaling, Flag*);
using Sequence = Flag (*)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);

constexpr double pi = 3.141592653589793;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const cplx i1(0.0, 1.0);

double rel(cplx got, cplx expected) { return std::abs(got - expected) / std::abs(expected); }

// Closed forms of order 0 and 1 (DLMF 10.49.3, 10.49.9, 10.49.12, 10.49.6), at points where they
// do not cancel.
TEST(DerivedFunctions, LowOrdersMatchTheirClosedForms) {
    const cplx points[] = {{1.0, 0.0}, {0.75, 2.5}, {-3.0, 1.0}, {12.0, -4.0}, {0.0, 5.0}, {-2.0, -0.5}};
    for (cplx z : points) {
        const cplx s = std::sin(z), c = std::cos(z);
        struct Case { const char* name; Single f; double n; cplx expected; };
        const Case cases[] = {
            {"j0", quorvane::sph_besselj, 0, s / z},
            {"j1", quorvane::sph_besselj, 1, s / (z * z) - c / z},
            {"y0", quorvane::sph_bessely, 0, -c / z},
            {"y1", quorvane::sph_bessely, 1, -c / (z * z) - s / z},
            {"i0", quorvane::sph_besseli, 0, std::sinh(z) / z},
            {"k0", quorvane::sph_besselk, 0, 0.5 * pi * std::exp(-z) / z},
            {"k1", quorvane::sph_besselk, 1, 0.5 * pi * std::exp(-z) * (1.0 / z + 1.0 / (z * z))},
            {"h1_0", quorvane::sph_hankel1, 0, -i1 * std::exp(i1 * z) / z},
            {"h2_0", quorvane::sph_hankel2, 0, i1 * std::exp(-i1 * z) / z},
            {"j0'", quorvane::sph_besselj_prime, 0, c / z - s / (z * z)},
            {"y0'", quorvane::sph_bessely_prime, 0, s / z + c / (z * z)},
            {"i0'", quorvane::sph_besseli_prime, 0, std::cosh(z) / z - std::sinh(z) / (z * z)},
            {"k0'", quorvane::sph_besselk_prime, 0, -0.5 * pi * std::exp(-z) * (1.0 / z + 1.0 / (z * z))},
            {"h1_0'", quorvane::sph_hankel1_prime, 0, std::exp(i1 * z) * (1.0 / z + i1 / (z * z))},
            {"psi0", quorvane::riccati_psi, 0, s},
            {"psi0'", quorvane::riccati_psi_prime, 0, c},
            {"xi0", quorvane::riccati_xi, 0, -i1 * std::exp(i1 * z)},
            {"xi0'", quorvane::riccati_xi_prime, 0, std::exp(i1 * z)},
            {"psi1", quorvane::riccati_psi, 1, s / z - c},
            {"J0'", quorvane::besselj_prime, 0, -quorvane::besselj(1, z)},
            {"K0'", quorvane::besselk_prime, 0, -quorvane::besselk(1, z)},
            {"I0'", quorvane::besseli_prime, 0, quorvane::besseli(1, z)},
            {"J1/2'", quorvane::besselj_prime, 0.5,
             std::sqrt(2.0 / (pi * z)) * (c - s / (2.0 * z))},
        };
        for (const Case& k : cases) {
            Flag flag = Flag::input_error;
            const cplx got = k.f(k.n, z, Scaling::plain, &flag);
            EXPECT_EQ(flag, Flag::normal) << k.name << " at " << z;
            EXPECT_LT(rel(got, k.expected), 4e-15) << k.name << " at " << z << ": " << got
                                                   << " vs " << k.expected;
        }
    }
}

// Wronskians (DLMF 10.5.2, 10.28.2, 10.5.5, 10.50.1): W = f·g' − f'·g against its closed form,
// relative to the size of the two products (the measure of the rounding they allow). They hold
// for every order and z, so they test the derivatives over the plane, at large order with small
// |z|, and at large |z|.
TEST(DerivedFunctions, WronskiansHoldOverThePlaneAndTheOrders) {
    struct Pair {
        const char* name;
        Single f, fp, g, gp;
        int kind;  // 0: 2/(πz); 1: −1/z; 2: −4i/(πz); 3: 1/z²; 4: −(π/2)/z²; 5: i
    };
    const Pair pairs[] = {
        {"J,Y", quorvane::besselj, quorvane::besselj_prime, quorvane::bessely, quorvane::bessely_prime, 0},
        {"I,K", quorvane::besseli, quorvane::besseli_prime, quorvane::besselk, quorvane::besselk_prime, 1},
        {"H1,H2", quorvane::hankel1, quorvane::hankel1_prime, quorvane::hankel2, quorvane::hankel2_prime, 2},
        {"j,y", quorvane::sph_besselj, quorvane::sph_besselj_prime, quorvane::sph_bessely,
         quorvane::sph_bessely_prime, 3},
        {"i,k", quorvane::sph_besseli, quorvane::sph_besseli_prime, quorvane::sph_besselk,
         quorvane::sph_besselk_prime, 4},
        {"psi,xi", quorvane::riccati_psi, quorvane::riccati_psi_prime, quorvane::riccati_xi,
         quorvane::riccati_xi_prime, 5},
    };
    const double orders[] = {0.0, 0.5, 1.0, 3.25, 12.0, 60.0, 240.5, 500.0, -0.75, -4.0};
    const cplx points[] = {{0.5, 0.0},  {2.0, 1.5},    {-7.5, 3.0},   {30.0, -2.0}, {0.0, -18.0},
                           {140.0, 90.0}, {1e-3, 1e-3}, {-250.0, -0.5}, {480.0, 20.0}, {6.0, 0.0}};
    for (const Pair& p : pairs)
        for (double nu : orders)
            for (cplx z : points) {
                Flag f1, f2, f3, f4;
                const cplx a = p.f(nu, z, Scaling::plain, &f1), ap = p.fp(nu, z, Scaling::plain, &f2);
                const cplx b = p.g(nu, z, Scaling::plain, &f3), bp = p.gp(nu, z, Scaling::plain, &f4);
                const cplx w = a * bp - ap * b;
                const double size = std::abs(a * bp) + std::abs(ap * b);
                if (!std::isfinite(size) || size == 0.0) continue;  // out of the double range
                if (f1 != Flag::normal || f2 != Flag::normal || f3 != Flag::normal || f4 != Flag::normal)
                    continue;
                cplx expected;
                switch (p.kind) {
                    case 0: expected = 2.0 / (pi * z); break;
                    case 1: expected = -1.0 / z; break;
                    case 2: expected = -4.0 * i1 / (pi * z); break;
                    case 3: expected = 1.0 / (z * z); break;
                    case 4: expected = -0.5 * pi / (z * z); break;
                    default: expected = i1; break;
                }
                EXPECT_LT(std::abs(w - expected) / size, 2e-14)
                    << p.name << " order " << nu << " at " << z << ": W = " << w << " vs " << expected;
            }
}

TEST(DerivedFunctions, ExactLimitsAtZero) {
    struct Case { const char* name; Single f; double n; cplx expected; };
    const Case cases[] = {
        {"J0'", quorvane::besselj_prime, 0, 0.0},        {"J1'", quorvane::besselj_prime, 1, 0.5},
        {"J-1'", quorvane::besselj_prime, -1, -0.5},     {"I-1'", quorvane::besseli_prime, -1, 0.5},
        {"J2.5'", quorvane::besselj_prime, 2.5, 0.0},    {"J0.5'", quorvane::besselj_prime, 0.5, {-inf, -0.0}},
        {"Y-1.5'", quorvane::bessely_prime, -1.5, 0.0},  {"Y2'", quorvane::bessely_prime, 2, {-inf, -0.0}},
        {"K0'", quorvane::besselk_prime, 0, {inf, 0.0}}, {"j0", quorvane::sph_besselj, 0, 1.0},
        {"j3", quorvane::sph_besselj, 3, 0.0},           {"i0", quorvane::sph_besseli, 0, 1.0},
        {"j0'", quorvane::sph_besselj_prime, 0, 0.0},    {"j1'", quorvane::sph_besselj_prime, 1, 1.0 / 3.0},
        {"i1'", quorvane::sph_besseli_prime, 1, 1.0 / 3.0}, {"j2'", quorvane::sph_besselj_prime, 2, 0.0},
        {"y-1", quorvane::sph_bessely, -1, 1.0},         {"y-2'", quorvane::sph_bessely_prime, -2, -1.0 / 3.0},
        {"y0", quorvane::sph_bessely, 0, {-inf, -0.0}},  {"k2", quorvane::sph_besselk, 2, {inf, 0.0}},
        {"psi0", quorvane::riccati_psi, 0, 0.0},         {"psi0'", quorvane::riccati_psi_prime, 0, 1.0},
        {"psi4'", quorvane::riccati_psi_prime, 4, 0.0},  {"xi0", quorvane::riccati_xi, 0, {0.0, -1.0}},
        {"xi0'", quorvane::riccati_xi_prime, 0, 1.0},    {"xi-1'", quorvane::riccati_xi_prime, -1, {0.0, 1.0}},
    };
    for (const Case& k : cases)
        for (cplx z : {cplx(0.0, 0.0), cplx(-0.0, -0.0)}) {
            Flag flag = Flag::input_error;
            const cplx got = k.f(k.n, z, Scaling::scaled, &flag);
            EXPECT_EQ(flag, Flag::normal) << k.name;
            EXPECT_EQ(got, k.expected) << k.name << ": " << got;
            EXPECT_EQ(std::signbit(got.imag()), std::signbit(k.expected.imag())) << k.name;
        }
    Flag flag = Flag::normal;
    const cplx h = quorvane::sph_hankel1_prime(1, 0.0, Scaling::plain, &flag);
    EXPECT_TRUE(h == cplx(inf, 0.0) && flag == Flag::overflow);  // a pole of a Hankel form, as H1(0)
    const cplx xi = quorvane::riccati_xi(2, 0.0, Scaling::plain, &flag);
    EXPECT_TRUE(xi == cplx(inf, 0.0) && flag == Flag::overflow);
    const cplx invalid = quorvane::sph_besselj(1, 0.0, static_cast<Scaling>(7), &flag);
    EXPECT_TRUE(std::isnan(invalid.real()) && flag == Flag::input_error);
    std::vector<cplx> seq(3);
    EXPECT_EQ(quorvane::riccati_psi(0.0, {2.0, 1.0}, seq, static_cast<Scaling>(-1)), Flag::input_error);
    const cplx bad = quorvane::sph_besselj(nan, 0.0, Scaling::plain, &flag);
    EXPECT_TRUE(std::isnan(bad.real()) && flag == Flag::input_error);
}

// Negative integer orders (DLMF 10.47.14): j(−n−1) = (−1)^(n+1) y(n), y(−n−1) = (−1)^n j(n).
TEST(DerivedFunctions, NegativeOrdersReflect) {
    const cplx points[] = {{2.0, 0.0}, {-1.5, 4.0}, {25.0, -3.0}};
    for (cplx z : points)
        for (int n = 0; n <= 6; ++n) {
            const double sign = (n % 2 == 0) ? 1.0 : -1.0;
            EXPECT_LT(rel(quorvane::sph_besselj(-n - 1, z), -sign * quorvane::sph_bessely(n, z)), 1e-14)
                << n << " " << z;
            EXPECT_LT(rel(quorvane::sph_bessely(-n - 1, z), sign * quorvane::sph_besselj(n, z)), 1e-14)
                << n << " " << z;
            EXPECT_LT(rel(quorvane::sph_besselj_prime(-n - 1, z),
                          -sign * quorvane::sph_bessely_prime(n, z)), 1e-13)
                << n << " " << z;
        }
}

// Where the cylinder function is outside the double range but the spherical one is not: tiny |z|
// (J(n+½) underflows, the factor √(π/(2z)) lifts jn back) and large |Im z| with large |z| (J
// overflows, jn is smaller by √|z|). The expected values are the leading terms z^n/(2n+1)!! and
// (i/2)·e^(−iz)/z, the latter formed as a product of two half exponentials.
TEST(DerivedFunctions, NoSpuriousUnderflowOrOverflowInThePrefactor) {
    struct Tiny { double n; cplx z; double double_factorial; };
    const Tiny tiny[] = {{1, {1e-300, 0.0}, 3.0}, {2, {0.0, 1e-150}, 15.0}, {3, {-2e-103, 2e-103}, 105.0},
                         {1, {4e-320, 0.0}, 3.0}};
    for (const Tiny& t : tiny) {
        Flag flag = Flag::input_error;
        const cplx expected = std::pow(t.z, t.n) / t.double_factorial;
        const cplx j = quorvane::sph_besselj(t.n, t.z, Scaling::plain, &flag);
        EXPECT_EQ(flag, Flag::normal);
        EXPECT_LT(rel(j, expected), 1e-12) << "j" << t.n << " at " << t.z << ": " << j;
        const cplx i = quorvane::sph_besseli(t.n, t.z, Scaling::scaled, &flag);
        EXPECT_LT(rel(i, expected), 1e-12) << "i" << t.n << " at " << t.z << ": " << i;
        const cplx jp = quorvane::sph_besselj_prime(t.n, t.z, Scaling::plain, &flag);
        EXPECT_LT(rel(jp, t.n * std::pow(t.z, t.n - 1) / t.double_factorial), 1e-12) << "j'" << t.n << " at " << t.z;
    }
    // j0' = −j1 at tiny |z|, where j(−1) − j0/z cancels completely and j1 is near underflow.
    for (cplx z : {cplx(1e-300, 0.0), cplx(-4e-301, 9e-301)}) {
        Flag flag = Flag::input_error;
        EXPECT_LT(rel(quorvane::sph_besselj_prime(0, z, Scaling::plain, &flag), -z / 3.0), 1e-12) << z;
        EXPECT_LT(rel(quorvane::besselj_prime(2, z, Scaling::plain, &flag), z / 4.0), 1e-12) << z;
    }
    const cplx z(1e6, 720.0);
    const cplx half = std::exp(-i1 * z * 0.5);
    const cplx expected = (0.5 * i1 / z) * half * half;
    Flag cylinder_flag = Flag::normal;
    quorvane::besselj(0.5, z, Scaling::plain, &cylinder_flag);
    EXPECT_EQ(cylinder_flag, Flag::overflow);  // the premise: J(½, z) itself overflows
    Flag flag = Flag::normal;
    const cplx j = quorvane::sph_besselj(0, z, Scaling::plain, &flag);
    EXPECT_TRUE(flag == Flag::normal || flag == Flag::partial_loss);
    EXPECT_LT(rel(j, expected), 1e-9) << j << " vs " << expected;
    // Beyond the range: an overflow, +inf + 0i.
    const cplx big = quorvane::sph_bessely(5, {1e-70, 0.0}, Scaling::plain, &flag);
    EXPECT_EQ(flag, Flag::overflow);
    EXPECT_EQ(big, cplx(inf, 0.0));
}

// Sequences equal single values (a sequence of orders ν−1 … crossing 0 splits its members) and
// keep per-member flags; the flag span is checked as for the cylinder functions.
TEST(DerivedFunctions, SequencesMatchSingleValues) {
    struct Entry { const char* name; Single single; Sequence sequence; };
    const Entry entries[] = {
        {"J'", quorvane::besselj_prime, quorvane::besselj_prime},
        {"K'", quorvane::besselk_prime, quorvane::besselk_prime},
        {"H2'", quorvane::hankel2_prime, quorvane::hankel2_prime},
        {"j", quorvane::sph_besselj, quorvane::sph_besselj},
        {"y'", quorvane::sph_bessely_prime, quorvane::sph_bessely_prime},
        {"k", quorvane::sph_besselk, quorvane::sph_besselk},
        {"h1'", quorvane::sph_hankel1_prime, quorvane::sph_hankel1_prime},
        {"psi'", quorvane::riccati_psi_prime, quorvane::riccati_psi_prime},
        {"xi", quorvane::riccati_xi, quorvane::riccati_xi},
    };
    const double starts[] = {0.0, -2.5, 0.25};
    const cplx points[] = {{3.0, 1.0}, {40.0, -12.0}, {0.5, 0.0}};
    constexpr int count = 45;  // beyond the inline workspace
    for (const Entry& e : entries)
        for (double nu : starts)
            for (cplx z : points)
                for (Scaling s : {Scaling::plain, Scaling::scaled}) {
                    std::vector<cplx> out(count);
                    std::vector<Flag> flags(count);
                    e.sequence(nu, z, out, s, flags);
                    for (int k = 0; k < count; ++k) {
                        Flag flag = Flag::normal;
                        const cplx single = e.single(nu + k, z, s, &flag);
                        EXPECT_EQ(flags[k], flag) << e.name << " " << nu + k << " " << z;
                        if (std::isfinite(std::abs(single)) && single != cplx())
                            EXPECT_LT(rel(out[k], single), 1e-13) << e.name << " " << nu + k << " " << z;
                        else
                            EXPECT_EQ(out[k], single) << e.name << " " << nu + k << " " << z;
                    }
                }
    std::vector<cplx> out(3);
    std::vector<Flag> wrong(2);
    EXPECT_EQ(quorvane::sph_besselj(0.0, {1.0, 0.0}, out, Scaling::plain, wrong), Flag::input_error);
    for (cplx v : out) EXPECT_TRUE(std::isnan(v.real()));
    std::vector<cplx> none;
    EXPECT_EQ(quorvane::riccati_xi_prime(0.0, {1.0, 0.0}, none), Flag::normal);
}

TEST(DerivedFunctions, FlagsFollowTheMembers) {
    Flag flag = Flag::normal;
    cplx v = quorvane::besselj_prime(nan, {1.0, 1.0}, Scaling::plain, &flag);
    EXPECT_EQ(flag, Flag::input_error);
    EXPECT_TRUE(std::isnan(v.real()));
    v = quorvane::sph_hankel1_prime(2.0, {nan, 1.0}, Scaling::plain, &flag);
    EXPECT_EQ(flag, Flag::no_convergence);
    EXPECT_TRUE(std::isnan(v.real()));
    // Y'(ν) at tiny |z| overflows with Y(ν+1).
    v = quorvane::bessely_prime(40.0, {1e-10, 0.0}, Scaling::plain, &flag);
    EXPECT_EQ(flag, Flag::overflow);
    EXPECT_EQ(v, cplx(inf, 0.0));
    // The real axis: imaginary parts exactly +0 except for the Hankel forms.
    v = quorvane::sph_bessely_prime(3.0, {2.5, 0.0}, Scaling::plain, &flag);
    EXPECT_EQ(v.imag(), 0.0);
    EXPECT_FALSE(std::signbit(v.imag()));
    // On the negative real axis the functions that are real there (integer orders) have an
    // imaginary part of exactly +0; the Hankel forms and Y' keep theirs.
    struct RealCase { const char* name; Single f; double n; };
    const RealCase real_cases[] = {
        {"j", quorvane::sph_besselj, 2},       {"y", quorvane::sph_bessely, 3},
        {"i", quorvane::sph_besseli, 1},       {"k", quorvane::sph_besselk, 2},
        {"j'", quorvane::sph_besselj_prime, 2}, {"k'", quorvane::sph_besselk_prime, 0},
        {"psi", quorvane::riccati_psi, 3},     {"psi'", quorvane::riccati_psi_prime, 1},
        {"J'", quorvane::besselj_prime, 2},    {"I'", quorvane::besseli_prime, 1},
    };
    for (const RealCase& c : real_cases)
        for (cplx z : {cplx(-3.0, 0.0), cplx(-0.75, -0.0)}) {
            v = c.f(c.n, z, Scaling::plain, &flag);
            EXPECT_EQ(v.imag(), 0.0) << c.name << " at " << z;
            EXPECT_FALSE(std::signbit(v.imag())) << c.name << " at " << z;
        }
    EXPECT_NE(quorvane::bessely_prime(1.0, {-3.0, 0.0}).imag(), 0.0);
    // Scaled derivative = derivative times the family's factor.
    const cplx z(3.0, -40.0);
    const cplx plain = quorvane::hankel2_prime(1.5, z), scaled = quorvane::hankel2_prime(1.5, z, Scaling::scaled);
    EXPECT_LT(rel(scaled, plain * std::exp(i1 * z)), 1e-14);
    const cplx kp = quorvane::sph_besselk_prime(4.0, {30.0, 5.0}), kps = quorvane::sph_besselk_prime(4.0, {30.0, 5.0}, Scaling::scaled);
    EXPECT_LT(rel(kps, kp * std::exp(cplx(30.0, 5.0))), 1e-14);
}

}  // namespace
