// airy_type_expansion: J (and I through the rotation) assembled from its pieces against mpmath
// at large orders near the turning point and away from it; the special cases of the kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.hpp"
#include "methods/uniform_methods.hpp"
#include "methods/uniform_tables.hpp"

using namespace quorvane::detail;
using uniform_test::Row;

namespace {
const Limits& limits = double_limits();
const double tol = limits.tolerance;

struct Pieces {
    complex prefactor, airy_argument, log_term, root_term, term_sum, slope_sum;
};

Pieces expand(complex zn, double nu, bool exponent_only = 0) {
    Pieces p;
    airy_type_expansion(zn, nu, exponent_only, limits, p.prefactor, p.airy_argument, p.log_term,
                        p.root_term, p.term_sum, p.slope_sum);
    return p;
}
}  // namespace

TEST(AiryTypeExpansion, AssembledJMatchesReference) {
    const auto table =
        uniform_test::read_csv(std::string(QUORVANE_TEST_DATA) + "/uniform_airy.csv");
    ASSERT_GT(table.rows.size(), 50u);
    double worst_near = 0.0, worst_away = 0.0;
    double worst_conditioned = 0.0;  // error in units of ε·(|root_term| + |log_term|)
    for (const auto& values : table.rows) {
        const Row row{table, values};
        const double nu = row["nu"];
        const complex zn(row["zre"], row["zim"]);
        const complex b = zn / nu;
        const bool near = std::abs(1.0 - b * b) <= 0.25;
        const Pieces p = expand(zn, nu);

        const complex exact_argument(row["arg_re"], row["arg_im"]);
        const complex exact_phi(row["phi_re"], row["phi_im"]);
        // The pieces themselves: ζ and φ to a few ulps of the exponent's size.
        const double kappa = std::abs(p.root_term) + std::abs(p.log_term);
        EXPECT_LE(std::abs(p.airy_argument - exact_argument),
                  1e-13 * std::max(1.0, std::abs(exact_argument)))
            << "nu=" << nu << " zn=" << zn;
        EXPECT_LE(std::abs(p.prefactor - exact_phi), 1e-13 * std::abs(exact_phi))
            << "nu=" << nu << " zn=" << zn;

        // J = φ·(Âi·A + Âi′·B)·exp(root_term − log_term), Âi = Ai·exp((2/3)a^(3/2)) taken at
        // the exact Airy argument (it varies slowly). The error is measured against the
        // envelope |φ|·(|Âi·A| + |Âi′·B|), as J has zeros on the real axis beyond the turning
        // point.
        const complex ai(row["ai_re"], row["ai_im"]);
        const complex aip(row["aip_re"], row["aip_im"]);
        const complex e = p.root_term - p.log_term;
        const complex combination = p.prefactor * (ai * p.term_sum + aip * p.slope_sum);
        const double envelope =
            std::abs(p.prefactor) * (std::abs(ai * p.term_sum) + std::abs(aip * p.slope_sum));
        const complex log_j(row["log_j_re"], row["log_j_im"]);
        const complex reference = std::exp(log_j - e);  // J·exp(log_term − root_term)
        const double err = std::abs(combination - reference) / envelope;
        const double allowed = std::max(1e-13, 3.0 * tol * kappa);
        EXPECT_LE(err, allowed) << "J nu=" << nu << " zn=" << zn << (near ? " near" : " away");
        (near ? worst_near : worst_away) =
            std::max(near ? worst_near : worst_away, err);
        worst_conditioned = std::max(worst_conditioned, err / (tol * std::max(1.0, kappa)));
        if (std::getenv("QUORVANE_VERBOSE"))
            std::printf("nu=%g zn=(%g,%g) kappa=%g errJ=%.3g arg=%.3g phi=%.3g\n", nu,
                        zn.real(), zn.imag(), kappa, err,
                        std::abs(p.airy_argument - exact_argument) /
                            std::max(1.0, std::abs(exact_argument)),
                        std::abs(p.prefactor - exact_phi) / std::abs(exact_phi));

        // I at z = i·zn (zn = −i·z): I_ν(z) = e^(iνπ/2)·J_ν(zn) for the integer orders here.
        const double quarter_turns = std::fmod(nu, 4.0);
        const complex log_i_ours =
            std::log(combination) + e + complex(0.0, quarter_turns * 1.5707963267948966);
        if (err * std::abs(reference) / envelope < 1e-3 * std::abs(reference)) {
            EXPECT_LE(uniform_test::log_relative_error(log_i_ours,
                                                       complex(row["log_i_re"], row["log_i_im"])),
                      std::max(1e-13, 3.0 * tol * kappa) * envelope / std::abs(reference))
                << "I nu=" << nu << " z=" << complex(0.0, 1.0) * zn;
        }
    }
    std::printf("worst J error (envelope-relative): near the turning point %.3g, away %.3g\n",
                worst_near, worst_away);
    std::printf("worst J error in units of eps*(|root_term| + |log_term|): %.2g\n",
                worst_conditioned);
}

TEST(AiryTypeExpansion, TurningPoint) {
    // b = 1: w2 = 0, one power of w2, ζ = 0; the sums are the turning-point values.
    const double nu = 200.0;
    const Pieces p = expand(complex(nu, -0.0), nu);
    EXPECT_EQ(p.airy_argument, complex(0.0, 0.0));
    EXPECT_EQ(p.root_term, complex(0.0, 0.0));
    EXPECT_EQ(p.log_term, complex(0.0, 0.0));
    // φ = ν^(−1/3)·(4·2^(−2/3))^(1/4) = 2^(1/3)/ν^(1/3).
    EXPECT_NEAR(p.prefactor.real(), std::cbrt(2.0 / nu), 1e-16);
    // α = 1 + Σ A_k(0)·ν^(−2k), β = Σ B_k(0)·ν^(−2k): the first entry of every block.
    double alpha = 0.0, beta = airy_b_coefficients[0], scale = 1.0;
    for (int k = 1; k <= 6; ++k) {
        scale /= nu * nu;
        alpha += scale * airy_a_coefficients[30 * (k - 1)];
        beta += scale * airy_b_coefficients[30 * k];
    }
    EXPECT_NEAR(p.term_sum.real(), 1.0 + alpha, 2e-16);
    EXPECT_NEAR(p.term_sum.real(), 1.0 - 1.0 / (225.0 * nu * nu), 1e-12);
    EXPECT_NEAR(p.slope_sum.real() * std::pow(nu, 4.0 / 3.0), beta, 1e-16);
    EXPECT_EQ(p.term_sum.imag(), 0.0);
}

TEST(AiryTypeExpansion, RegimesAgreeAcrossTheBoundary) {
    // Arguments with |w2| just below and just above 0.25 take different regimes; the pieces
    // are smooth functions, so they must nearly agree.
    const double nu = 500.0;
    for (double angle : {0.0, 0.7, 1.6, 2.5, 3.141592653589793}) {
        complex zn[2];
        for (int side = 0; side < 2; ++side) {
            const complex w2 = std::polar(0.25 * (side == 0 ? 1.0 - 1e-9 : 1.0 + 1e-9), angle);
            zn[side] = nu * std::sqrt(1.0 - w2);  // fourth quadrant since Im w2 >= 0
        }
        const Pieces a = expand(zn[0], nu);
        const Pieces c = expand(zn[1], nu);
        EXPECT_LE(std::abs(a.airy_argument - c.airy_argument), 1e-6) << angle;
        EXPECT_LE(std::abs(a.prefactor - c.prefactor), 1e-8 * std::abs(a.prefactor)) << angle;
        EXPECT_LE(std::abs((a.log_term - a.root_term) - (c.log_term - c.root_term)), 1e-6)
            << angle;
        EXPECT_LE(std::abs(a.term_sum - c.term_sum), 1e-13) << angle;
        EXPECT_LE(std::abs(a.slope_sum - c.slope_sum), 1e-7 * std::abs(a.slope_sum)) << angle;
    }
}

TEST(AiryTypeExpansion, ExponentOnlyAndTinyArgument) {
    const complex untouched(5.0, -6.0);
    for (complex zn : {complex(95.0, -10.0), complex(300.0, -20.0)}) {
        Pieces p;
        p.term_sum = p.slope_sum = untouched;
        airy_type_expansion(zn, 100.0, true, limits, p.prefactor, p.airy_argument, p.log_term,
                            p.root_term, p.term_sum, p.slope_sum);
        EXPECT_EQ(p.term_sum, untouched);
        EXPECT_EQ(p.slope_sum, untouched);
        const Pieces full = expand(zn, 100.0);
        EXPECT_EQ(p.prefactor, full.prefactor);
        EXPECT_EQ(p.airy_argument, full.airy_argument);
        EXPECT_EQ(p.log_term, full.log_term);
        EXPECT_EQ(p.root_term, full.root_term);
    }
    Pieces t;
    t.term_sum = t.slope_sum = untouched;
    airy_type_expansion(complex(0.0, -0.0), 10.0, false, limits, t.prefactor, t.airy_argument,
                        t.log_term, t.root_term, t.term_sum, t.slope_sum);
    EXPECT_EQ(t.term_sum, untouched);
    EXPECT_EQ(t.airy_argument, complex(1.0, 0.0));
    EXPECT_DOUBLE_EQ((t.root_term - t.log_term).real(),
                     -2.0 * std::fabs(std::log(double_limits().underflow_limit)));
}

TEST(AiryTypeExpansion, RealArgumentBeyondTheTurningPointIsSignOfZeroSafe) {
    // zn = 1.5ν on the real axis: ζ lies on the negative real axis whichever sign the zero
    // imaginary part of the argument has.
    const double nu = 120.0;
    const Pieces plus = expand(complex(1.5 * nu, 0.0), nu);
    const Pieces minus = expand(complex(1.5 * nu, -0.0), nu);
    EXPECT_LT(plus.airy_argument.real(), -10.0);
    EXPECT_EQ(plus.airy_argument, minus.airy_argument);
    EXPECT_EQ(plus.term_sum, minus.term_sum);
    EXPECT_EQ(plus.slope_sum, minus.slope_sum);
    EXPECT_EQ(plus.root_term, minus.root_term);
    EXPECT_GT(plus.root_term.imag(), 0.0);
}

TEST(AiryTypeExpansion, VeryLargeOrders) {
    // Near the turning point with ν^-2 < tolerance the A sum is exactly 1 and the B sum is the
    // B_0 series alone; away from it with 1/ν < tolerance the A sum is exactly 1 too.
    const double nu = 1e8;
    const Pieces p = expand(complex(nu * 1.01, -nu * 0.02), nu);
    EXPECT_EQ(p.term_sum, complex(1.0, 0.0));
    const Pieces q = expand(complex(1e16 * 2.0, -1e16 * 0.5), 1e16);
    EXPECT_EQ(q.term_sum, complex(1.0, 0.0));
    EXPECT_TRUE(std::isfinite(q.slope_sum.real()));
}
