// The large-|ζ| expansions of the Airy functions (methods/airy_asymptotic.cpp) and the cell
// table of their amplitudes (methods/airy_patch.cpp) on their own, each in its region:
// the Wronskian Ai·Bi' − Ai'·Bi = 1/π (DLMF 9.2.7) at every phase, which fails when a Stokes
// multiplier or the 2B/B switch of Bi is wrong where both solutions are of one size (near
// the anti-Stokes lines ph z = ±π/3 and π; it cannot see the sign of the multiplier, which the
// reference table tests/data/airy_asymptotic.csv does); and the scaled values against the plain ones
// times their factors e^ζ and e^(−|Re ζ|), which fails on a wrong exponential.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "methods/airy_asymptotic.hpp"
#include "methods/airy_methods.hpp"

using namespace quorvane::detail;

namespace {

struct Point {
    complex z, root, zeta, zeta_low;
    double abs_zeta;
};

Point at(double r, double theta) {
    Point p;
    p.z = std::polar(r, theta);
    if (p.z.imag() == 0.0) p.z = complex(p.z.real(), 0.0);
    p.root = std::sqrt(p.z);
    airy_zeta(p.z, p.zeta, p.zeta_low);
    p.abs_zeta = std::abs(p.zeta);
    return p;
}

// The large-|ζ| expansions from |z|³ = 900 on, the cell table below.
complex eval(const Point& p, AiryFunction f, int derivative, Scaling s) {
    const double a = std::abs(p.z);
    if (a * a * a >= 900.0) {
        return airy_asymptotic(p.z, p.root, p.zeta, p.zeta_low, p.abs_zeta, f, derivative, s);
    }
    return airy_patch(p.z, p.root, p.zeta, p.zeta_low, p.abs_zeta, f, derivative, s);
}

// Radii of both methods (the cells from just above |z| = 1, the expansions from |z|³ = 900
// outwards); phases over the whole circle with the special lines among them (multiples of
// π/12 are in the grid). Points on the real axis are left out: neither method is asked there.
constexpr double radii[] = {1.001, 1.6, 3.0, 6.0, 9.65, 9.66, 12.0, 30.0, 150.0, 2000.0, 1e5};
constexpr int phases = 720;

}  // namespace

TEST(AiryAsymptotic, WronskianAtEveryPhase) {
    const double eps = 0x1p-52;
    double worst = 0.0;
    for (double r : radii) {
        for (int j = -phases / 2 + 1; j <= phases / 2; ++j) {
            const double theta = 2.0 * std::numbers::pi * j / phases;
            const Point p = at(r, theta);
            if (p.z.imag() == 0.0) continue;
            // The products below stay in range.
            if (std::fabs(p.zeta.real()) > 300.0) continue;
            const complex ai = eval(p, AiryFunction::ai, 0, Scaling::plain);
            const complex aip = eval(p, AiryFunction::ai, 1, Scaling::plain);
            const complex bi = eval(p, AiryFunction::bi, 0, Scaling::plain);
            const complex bip = eval(p, AiryFunction::bi, 1, Scaling::plain);
            const complex w = std::numbers::pi * (ai * bip - aip * bi);
            const double size = std::numbers::pi * (std::abs(ai * bip) + std::abs(aip * bi));
            const double error = std::abs(w - 1.0) / std::max(size, 1.0);
            worst = std::max(worst, error);
            EXPECT_LE(error, 8.0 * eps) << "z = " << p.z;
        }
    }
    std::printf("  largest Wronskian error %.3g eps\n", worst / eps);
}

TEST(AiryAsymptotic, ScaledValuesAreThePlainOnesTimesTheirFactors) {
    const double eps = 0x1p-52;
    for (double r : {1.3, 5.0, 9.66, 20.0, 60.0}) {
        for (int j = -phases / 2 + 1; j <= phases / 2; j += 7) {
            const Point p = at(r, 2.0 * std::numbers::pi * j / phases);
            if (p.z.imag() == 0.0) continue;
            // e^(ζ + δ) with the remainder δ of ζ applied to first order (|δ| < 1e-14 here).
            const complex e_zeta = std::exp(p.zeta) * (1.0 + p.zeta_low);
            const double e_re = std::exp(-std::fabs(p.zeta.real())) *
                                (1.0 - (p.zeta.real() >= 0.0 ? 1.0 : -1.0) * p.zeta_low.real());
            for (int derivative = 0; derivative < 2; ++derivative) {
                const complex ai = eval(p, AiryFunction::ai, derivative, Scaling::plain);
                const complex ai_s = eval(p, AiryFunction::ai, derivative, Scaling::scaled);
                EXPECT_LE(std::abs(ai * e_zeta - ai_s), 8.0 * eps * std::abs(ai_s))
                    << "Ai z = " << p.z << " derivative " << derivative;
                const complex bi = eval(p, AiryFunction::bi, derivative, Scaling::plain);
                const complex bi_s = eval(p, AiryFunction::bi, derivative, Scaling::scaled);
                EXPECT_LE(std::abs(bi * e_re - bi_s),
                          8.0 * eps * std::abs(bi_s))
                    << "Bi z = " << p.z << " derivative " << derivative;
            }
        }
    }
}
