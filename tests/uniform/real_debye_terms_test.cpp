// real_debye_parts: the real sum of the Debye polynomials against their closed forms (u_1, u_2,
// DLMF 10.41.10), against the complex kernel's series (debye_expansion) for I and K at real
// arguments, and at an imaginary t (the oscillatory form) against a complex sum of the same
// polynomials.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "methods/real_debye_terms.hpp"
#include "methods/uniform_methods.hpp"

using namespace quorvane::detail;

namespace {
constexpr double eps = 0x1p-52;

double u1(double t) { return (3.0 * t - 5.0 * t * t * t) / 24.0; }
double u2(double t) {
    const double t2 = t * t;
    return t2 * (81.0 - 462.0 * t2 + 385.0 * t2 * t2) / 1152.0;
}
}  // namespace

TEST(RealDebyeTerms, FirstTermsAreTheClosedForms) {
    // Three terms: 1 + u_1/ν + u_2/ν² and 1 − u_1/ν + u_2/ν², at t > 1 as well (J, Y below the
    // turning point take t = coth α > 1).
    for (double t : {0.05, 0.5, 0.834, 1.0, 1.7}) {
        for (double nu : {2.0, 20.0, 137.5}) {
            const double w = t / nu;
            const RealDebyeParts p = real_debye_parts(t * t, w * w, 3);
            const double plus = 1.0 + u1(t) / nu + u2(t) / (nu * nu);
            const double minus = 1.0 - u1(t) / nu + u2(t) / (nu * nu);
            EXPECT_NEAR(p.even + w * p.odd, plus, 4 * eps) << "t " << t << " nu " << nu;
            EXPECT_NEAR(p.even - w * p.odd, minus, 4 * eps) << "t " << t << " nu " << nu;
        }
    }
    // One term is u_0 = 1 alone; counts outside 1..15 are taken as the nearest end.
    EXPECT_EQ(real_debye_parts(0.3, 0.01, 1).even, 1.0);
    EXPECT_EQ(real_debye_parts(0.3, 0.01, 1).odd, 0.0);
    EXPECT_EQ(real_debye_parts(0.3, 0.01, 0).even, 1.0);
    EXPECT_EQ(real_debye_parts(0.3, 0.01, 40).even, real_debye_parts(0.3, 0.01, 15).even);
}

TEST(RealDebyeTerms, MatchesTheComplexKernelOnTheRealAxis) {
    const Limits& limits = double_limits();
    for (double nu : {20.0, 37.7, 86.0, 150.0}) {
        for (double x : {1e-3, 0.5, 7.0, 19.0, 37.0, 90.0, 600.0, 1e5}) {
            for (const Family family : {Family::i, Family::k}) {
                int count = 0;
                complex prefactor, log_term, root_term, sum, buffer[16];
                debye_expansion(complex(x, 0.0), nu, family, false, limits, count, prefactor,
                                log_term, root_term, sum, buffer);
                const double s = std::sqrt(nu * nu + x * x);
                const double t = nu / s;
                const double w = 1.0 / s;  // t/ν
                const RealDebyeParts p = real_debye_parts(t * t, w * w, count);
                const double ours = family == Family::i ? p.even + w * p.odd : p.even - w * p.odd;
                EXPECT_NEAR(ours, sum.real(), 8 * eps)
                    << (family == Family::i ? "I" : "K") << nu << "(" << x << "), " << count
                    << " terms";
            }
        }
    }
}

TEST(RealDebyeTerms, ImaginaryArgumentGivesTheOscillatoryParts) {
    // t = i·c: Σ u_k(ic)/ν^k = even + i·(c/ν)·odd with t2 = −c², w2 = −c²/ν².
    for (double c : {0.1, 0.6, 1.3}) {
        for (double nu : {25.0, 90.0}) {
            const RealDebyeParts p = real_debye_parts(-c * c, -(c * c) / (nu * nu), 15);
            std::complex<double> direct(0.0, 0.0);
            const std::complex<double> t(0.0, c);
            for (int k = 14; k >= 0; --k) {
                const double* coefficient = debye_coefficients + k * (k + 1) / 2;
                std::complex<double> u(0.0, 0.0);  // u_k(t) from its falling powers
                for (int i = 0; i <= k; ++i) u += coefficient[i] * std::pow(t, 3 * k - 2 * i);
                direct += u / std::pow(nu, k);
            }
            EXPECT_NEAR(p.even, direct.real(), 8 * eps) << "c " << c << " nu " << nu;
            EXPECT_NEAR((c / nu) * p.odd, direct.imag(), 8 * eps) << "c " << c << " nu " << nu;
        }
    }
}
