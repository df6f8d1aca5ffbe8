// debye_expansion: I and K assembled from its pieces against mpmath at large orders, the term
// cache, and the special exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.hpp"
#include "methods/uniform_methods.hpp"

using namespace quorvane::detail;
using uniform_test::Row;

namespace {
const Limits& limits = double_limits();
const double tol = limits.tolerance;

double log_error(complex ours, double ref_re, double ref_im) {
    return uniform_test::log_relative_error(ours, complex(ref_re, ref_im));
}

struct Pieces {
    int term_count = 0;
    complex prefactor, log_term, root_term, series_sum;
    complex buffer[16];
};
}  // namespace

TEST(DebyeExpansion, AssembledIAndKMatchReference) {
    const auto table =
        uniform_test::read_csv(std::string(QUORVANE_TEST_DATA) + "/uniform_debye.csv");
    ASSERT_GT(table.rows.size(), 100u);
    // Worst relative errors per order (90, 200, 1000) for I and K.
    double worst[3][2] = {};
    double worst_conditioned = 0.0;  // error in units of ε·(|root_term| + |log_term|)
    int checked = 0;
    for (const auto& values : table.rows) {
        const Row row{table, values};
        const double nu = row["nu"];
        const complex z(row["zre"], row["zim"]);
        const int which = nu < 100.0 ? 0 : nu < 500.0 ? 1 : 2;
        Pieces p;
        debye_expansion(z, nu, Family::i, false, limits, p.term_count, p.prefactor, p.log_term,
                        p.root_term, p.series_sum, p.buffer);
        ASSERT_GE(p.term_count, 2);
        ASSERT_LE(p.term_count, 15);
        // The reference is exact for the double input. Any double evaluation of the exponent
        // ν·r − ν·ln((1+r)/s) rounds it, and the value inherits that absolute error: a few
        // ε·(|ν·r| + |ν·ln(..)|), above 1e-13 only at ν = 1000 far from z ≈ ν·i.
        const double kappa = std::abs(p.root_term) + std::abs(p.log_term);
        // Near s = ±i (the turning points, outside the sector |Im z| <= 1.7321·Re z where the
        // Debye form is used) 15 terms at ν = 90 are not enough; there the check is loose.
        const bool debye_sector = std::fabs(z.imag()) <= 1.7321 * z.real();
        const double allowed = debye_sector ? std::max(1e-13, 3.0 * tol * kappa) : 1e-9;
        const complex log_i = std::log(p.prefactor * p.series_sum) + (p.root_term - p.log_term);
        const double err_i = log_error(log_i, row["log_i_re"], row["log_i_im"]);
        EXPECT_LE(err_i, allowed) << "I nu=" << nu << " z=" << z;
        if (debye_sector) worst[which][0] = std::max(worst[which][0], err_i);
        if (debye_sector) worst_conditioned = std::max(worst_conditioned, err_i / (tol * kappa));
        if (std::getenv("QUORVANE_VERBOSE"))
            std::printf("nu=%g z=(%g,%g) kappa=%g terms=%d errI=%.3g\n", nu, z.real(), z.imag(),
                        kappa, p.term_count, err_i);

        // K from the same buffer: only the sum and the prefactor are formed.
        debye_expansion(z, nu, Family::k, false, limits, p.term_count, p.prefactor, p.log_term,
                        p.root_term, p.series_sum, p.buffer);
        if (std::isnan(row["log_k_re"])) continue;  // no stable mpmath value for this K
        const complex log_k = std::log(p.prefactor * p.series_sum) + (p.log_term - p.root_term);
        const double err_k = log_error(log_k, row["log_k_re"], row["log_k_im"]);
        EXPECT_LE(err_k, allowed) << "K nu=" << nu << " z=" << z;
        if (debye_sector) worst[which][1] = std::max(worst[which][1], err_k);
        if (debye_sector) worst_conditioned = std::max(worst_conditioned, err_k / (tol * kappa));
        ++checked;
    }
    EXPECT_GT(checked, 90);
    std::printf("worst relative error, I / K: nu=90 %.2g / %.2g, nu=200 %.2g / %.2g, "
                "nu=1000 %.2g / %.2g\n",
                worst[0][0], worst[0][1], worst[1][0], worst[1][1], worst[2][0], worst[2][1]);
    std::printf("worst error in units of eps*(|root_term| + |log_term|): %.2g\n",
                worst_conditioned);
}

TEST(DebyeExpansion, CacheGivesTheOtherSumWithoutTouchingTheExponent) {
    const complex z(70.5, 31.25);
    const double nu = 100.0;
    Pieces k;
    debye_expansion(z, nu, Family::k, false, limits, k.term_count, k.prefactor, k.log_term,
                    k.root_term, k.series_sum, k.buffer);
    const int cached = k.term_count;
    ASSERT_GE(cached, 2);

    // Second call, selector 1, on the same buffer: the exponent parts keep sentinels.
    const complex sentinel(-7.0, 3.0);
    complex log_term = sentinel, root_term = sentinel;
    complex prefactor, series_sum;
    debye_expansion(z, nu, Family::i, false, limits, k.term_count, prefactor, log_term, root_term,
                    series_sum, k.buffer);
    EXPECT_EQ(log_term, sentinel);
    EXPECT_EQ(root_term, sentinel);
    EXPECT_EQ(k.term_count, cached);

    Pieces i;
    debye_expansion(z, nu, Family::i, false, limits, i.term_count, i.prefactor, i.log_term,
                    i.root_term, i.series_sum, i.buffer);
    EXPECT_EQ(series_sum, i.series_sum);
    EXPECT_EQ(prefactor, i.prefactor);
    EXPECT_EQ(i.log_term, k.log_term);
    EXPECT_EQ(i.root_term, k.root_term);
    // The two prefactors differ by the constant ratio sqrt(π/2)·sqrt(2π) = π.
    EXPECT_NEAR(std::abs(k.prefactor / prefactor - 3.141592653589793), 0.0, 1e-15);
    // The K sum is the alternating sum of the same terms.
    complex alternating(0.0, 0.0);
    for (int j = 0; j < cached; ++j) alternating += (j % 2 == 0 ? 1.0 : -1.0) * k.buffer[j];
    EXPECT_EQ(alternating, k.series_sum);
}

TEST(DebyeExpansion, TermCountFollowsTheOrderBound) {
    // ν = 100, z = 50: ν^-(k-1) drops below 2.2e-16 only at k = 9, whatever the terms do.
    Pieces p;
    debye_expansion(complex(50.0, 0.0), 100.0, Family::i, false, limits, p.term_count, p.prefactor,
                    p.log_term, p.root_term, p.series_sum, p.buffer);
    EXPECT_GE(p.term_count, 9);
    EXPECT_EQ(p.buffer[0], complex(1.0, 0.0));

    // Small order: the terms never fall below tolerance; the count stops at 15.
    Pieces small;
    debye_expansion(complex(3.0, 1.0), 2.0, Family::i, false, limits, small.term_count,
                    small.prefactor, small.log_term, small.root_term, small.series_sum,
                    small.buffer);
    EXPECT_EQ(small.term_count, 15);

    // Very large order: two terms suffice.
    Pieces large;
    debye_expansion(complex(3.0e17, 1.0e17), 1.0e17, Family::i, false, limits, large.term_count,
                    large.prefactor, large.log_term, large.root_term, large.series_sum,
                    large.buffer);
    EXPECT_EQ(large.term_count, 2);
}

TEST(DebyeExpansion, ExponentOnlyAndTinyArgument) {
    const complex untouched(123.0, -4.0);
    Pieces p;
    p.series_sum = untouched;
    debye_expansion(complex(30.0, 10.0), 90.0, Family::i, true, limits, p.term_count, p.prefactor,
                    p.log_term, p.root_term, p.series_sum, p.buffer);
    EXPECT_EQ(p.term_count, 0);
    EXPECT_EQ(p.series_sum, untouched);
    Pieces full;
    debye_expansion(complex(30.0, 10.0), 90.0, Family::i, false, limits, full.term_count,
                    full.prefactor, full.log_term, full.root_term, full.series_sum, full.buffer);
    EXPECT_EQ(p.prefactor, full.prefactor);
    EXPECT_EQ(p.log_term, full.log_term);
    EXPECT_EQ(p.root_term, full.root_term);
    EXPECT_EQ(p.buffer[15], full.buffer[15]);

    // |Re z|, |Im z| <= 1000·tiny·ν: the exponent difference signals underflow of I.
    const double limit = 2.0 * std::fabs(std::log(double_limits().underflow_limit));
    for (complex z : {complex(1e-305, 0.0), complex(0.0, 0.0), complex(-1e-305, 2e-305)}) {
        Pieces t;
        t.series_sum = untouched;
        debye_expansion(z, 10.0, Family::k, false, limits, t.term_count, t.prefactor, t.log_term,
                        t.root_term, t.series_sum, t.buffer);
        EXPECT_EQ(t.term_count, 0);
        EXPECT_EQ(t.series_sum, untouched);
        EXPECT_EQ(t.prefactor, complex(1.0, 0.0));
        EXPECT_DOUBLE_EQ((t.root_term - t.log_term).real(), -limit);
        EXPECT_NEAR(limit, 1403.0, 1.0);
    }
    // Just above the bound the kernel computes normally.
    Pieces above;
    debye_expansion(complex(1e-302, 0.0), 10.0, Family::i, false, limits, above.term_count,
                    above.prefactor, above.log_term, above.root_term, above.series_sum,
                    above.buffer);
    EXPECT_GE(above.term_count, 2);
    EXPECT_TRUE(std::isfinite(above.log_term.real()));
}
