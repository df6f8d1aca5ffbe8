// overflow_pretest: decisions against mpmath. Every case of tests/data/uniform_pretest.csv puts
// the exact deciding quantity of the leading term (tools/uniform_pretest_ref.py) 0.25 or more
// to one side of exp_limit, exp_limit_reduced or their negatives (or its phase well inside
// one side of the marginal underflow test), for I and K, plain and scaled, in the Debye and
// the Airy form; the expected code follows from those exact quantities. The true magnitudes
// of the lowest and the highest member check that each decision is sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "test_support.hpp"
#include "methods/exponent_bound.hpp"
#include "methods/uniform_methods.hpp"

using namespace quorvane::detail;
using uniform_test::Row;

namespace {
const Limits& pp = double_limits();
const complex sentinel(7.0, -7.0);

SequenceResult run(complex z, double nu, Scaling scaling, int selector, int n, complex* values) {
    for (int j = 0; j < n; ++j) values[j] = sentinel;
    SequenceResult result{Outcome::no_convergence, -1, -1};  // overwritten by the call
    overflow_pretest(z, nu, scaling, selector == 1 ? Family::i : Family::k, n, values, result,
                     pp);
    return result;
}

constexpr SequenceResult overflow{Outcome::overflow};

constexpr SequenceResult zeroed(int members) { return {Outcome::ok, members, 0}; }
}  // namespace

TEST(OverflowPretest, DecisionsMatchReference) {
    const auto table =
        uniform_test::read_csv(std::string(QUORVANE_TEST_DATA) + "/uniform_pretest.csv");
    ASSERT_GT(table.rows.size(), 50u);
    int seen[3][2][2][4] = {};  // selector, scaling, form, decision kind
    for (const auto& row_values : table.rows) {
        const Row row{table, row_values};
        const int selector = static_cast<int>(row["selector"]);
        // The table's scaling column: 1 plain, 2 scaled.
        const Scaling scaling = row["scaling"] == 2.0 ? Scaling::scaled : Scaling::plain;
        const double nu = row["nu"];
        const int n = static_cast<int>(row["count"]);
        const complex z(row["zre"], row["zim"]);
        // The table's expected column: -1 overflow, else the number of members zeroed.
        const int expected_column = static_cast<int>(row["expected"]);
        const SequenceResult expected = expected_column == -1 ? overflow : zeroed(expected_column);
        ASSERT_LE(n, 64);
        complex values[64];
        const SequenceResult got = run(z, nu, scaling, selector, n, values);
        const std::string where = (selector == 1 ? "I" : "K") + std::string(" scaling ") +
                                  std::string(scaling == Scaling::plain ? "plain" : "scaled") +
                                  " nu=" + std::to_string(nu) + " n=" + std::to_string(n) + " z=(" +
                                  std::to_string(z.real()) + "," + std::to_string(z.imag()) + ")";
        EXPECT_EQ(got, expected) << where;

        // Zeroed members are the highest ones (or all); the others are untouched.
        const int n_zero = got.ok() ? got.zeroed : 0;
        for (int j = 0; j < n; ++j) {
            if (j >= n - n_zero) {
                EXPECT_EQ(values[j], complex(0.0, 0.0)) << where << " member " << j + 1;
            } else {
                EXPECT_EQ(values[j], sentinel) << where << " member " << j + 1;
            }
        }

        // Soundness against the true magnitudes: an overflow is reported only for a value at
        // the edge of the double range, a zero only for a value below the reduced limit; a
        // member left to compute is neither far above nor far below the limits.
        const double low = row["true_low"];    // ln|f| of order nu
        const double high = row["true_high"];  // ln|f| of order nu + n - 1
        const double decisive = selector == 1 ? low : high;  // largest member of the sequence
        if (got == overflow) {
            EXPECT_GT(decisive, pp.exp_limit_reduced) << where;
        }
        if (got == zeroed(n)) {
            EXPECT_LT(decisive, -pp.exp_limit_reduced) << where;
        }
        if (got.ok() && got.zeroed > 0 && got.zeroed < n) {
            EXPECT_LT(high, -pp.exp_limit_reduced) << where;
        }
        if (got == zeroed(0)) {
            EXPECT_LT(decisive, pp.exp_limit) << where;
            EXPECT_GT(selector == 1 ? high : low, -pp.exp_limit - 2.0) << where;
        }
        const complex zr = z.real() < 0.0 ? -z : z;
        const int airy = std::fabs(zr.imag()) > 1.7321 * std::fabs(zr.real()) ? 1 : 0;
        const int kind = got == overflow ? 0 : got == zeroed(0) ? 1 : got == zeroed(n) ? 2 : 3;
        ++seen[selector][static_cast<int>(scaling)][airy][kind];
    }
    // Coverage of the table: for every function, scaling and form, a sequence that is
    // computed (0) and one that is decided early (overflow for plain and scaled K and plain I,
    // full underflow for I and plain K); top members zeroed in both forms of plain I.
    for (int airy = 0; airy < 2; ++airy) {
        for (int selector = 1; selector <= 2; ++selector)
            for (int scaling = 0; scaling < 2; ++scaling)
                EXPECT_GT(seen[selector][scaling][airy][1], 0) << selector << scaling << airy;
        EXPECT_GT(seen[1][0][airy][0], 0);
        EXPECT_GT(seen[1][0][airy][2], 0);
        EXPECT_GT(seen[1][1][airy][2], 0);
        EXPECT_GT(seen[2][0][airy][0], 0);
        EXPECT_GT(seen[2][0][airy][2], 0);
        EXPECT_GT(seen[2][1][airy][0], 0);
        EXPECT_GT(seen[1][0][airy][3], 0);
    }
}

TEST(OverflowPretest, ArgumentTinyAgainstTheOrder) {
    // The kernels signal an exponent of about −1403: I underflows entirely, K overflows.
    complex values[4];
    for (complex z : {complex(0.0, 0.0), complex(1e-306, -1e-306)}) {
        EXPECT_EQ(run(z, 10.0, Scaling::plain, 1, 4, values), zeroed(4));
        for (const complex& v : values) EXPECT_EQ(v, complex(0.0, 0.0));
        EXPECT_EQ(run(z, 10.0, Scaling::plain, 2, 4, values), overflow);
        for (const complex& v : values) EXPECT_EQ(v, sentinel);
        EXPECT_EQ(run(z, 10.0, Scaling::scaled, 2, 1, values), overflow);
    }
}

TEST(OverflowPretest, OrdinaryValuesAndEmptyRequests) {
    complex values[8];
    // Nothing near a limit: no decision, nothing touched, for any direction and order.
    for (complex z : {complex(3.0, 0.0), complex(1.0, 5.0), complex(-2.0, -2.0),
                      complex(0.5, -30.0)}) {
        for (double nu : {0.0, 0.25, 1.0, 17.5, 60.0}) {
            for (int selector = 1; selector <= 2; ++selector) {
                EXPECT_EQ(run(z, nu, Scaling::plain, selector, 8, values), zeroed(0))
                    << z << nu << selector;
                for (const complex& v : values) EXPECT_EQ(v, sentinel);
            }
        }
    }
    SequenceResult count{Outcome::overflow, 99, 99};
    overflow_pretest(complex(1.0, 0.0), 1.0, Scaling::plain, Family::i, 0, values, count,
                     pp);
    EXPECT_EQ(count, zeroed(0));
}

TEST(OverflowPretest, WalkStopsAboveTheOrderZeroMember) {
    // ν = 0 and a sequence whose every member above order 0 underflows is not possible (order
    // 1 passes the first test), but the walk must still never hand order 0 to a kernel: with
    // z tiny all members above order 1 are zeroed and orders 0 and 1 are left.
    complex values[40];
    const SequenceResult got = run(complex(1e-10, 0.0), 0.0, Scaling::plain, 1, 40, values);
    ASSERT_TRUE(got.ok());
    EXPECT_GT(got.zeroed, 0);
    EXPECT_LE(got.zeroed, 38);
    EXPECT_EQ(values[0], sentinel);
    EXPECT_EQ(values[1], sentinel);
    EXPECT_EQ(values[39], complex(0.0, 0.0));
}

TEST(OverflowPretest, NaNArgumentDecidesNothing) {
    // A NaN exponent passes every comparison: no member is zeroed, no overflow is reported.
    complex values[5];
    const double nan = std::nan("");
    for (int selector = 1; selector <= 2; ++selector) {
        EXPECT_EQ(run(complex(nan, 1.0), 40.0, Scaling::plain, selector, 5, values), zeroed(0));
        for (const complex& v : values) EXPECT_EQ(v, sentinel);
    }
}

// The screen that lets overflow_pretest stop early must never hide a decision: over a sweep of
// orders and arguments in both forms (all angles, |z| from 1e-3 to 1e4, the turning point and
// the screen's boundary included), the exponent the pre-test computes, plain and scaled, lies
// within the bound, and wherever the screen lets a point through the bound is more than 60
// below exp_limit_reduced, so that no branch of the pre-test could have fired.
TEST(OverflowPretest, ScreenBoundCoversTheLeadingExponent) {
    const double orders[] = {1.0, 2.5, 10.3, 50.0, 85.9, 300.0, 2000.0};
    int screened = 0;
    int near_boundary = 0;
    for (double g : orders) {
        for (int i = 0; i <= 70; ++i) {
            const double r = std::pow(10.0, -3.0 + i / 10.0);
            for (int k = 0; k < 24; ++k) {
                const double t = -1.5 + k * (3.0 / 23.0);  // arg of zr in [−π/2, π/2]
                const complex zr = std::polar(r, t);
                const bool airy_form = std::fabs(zr.imag()) > 1.7321 * std::fabs(zr.real());
                complex prefactor, log_term, root_term, unused;
                if (airy_form) {
                    complex zn(zr.imag(), -zr.real());
                    if (zr.imag() <= 0.0) zn.real(-zn.real());
                    airy_type_expansion(zn, g, true, pp, prefactor, unused, log_term,
                                        root_term, unused, unused);
                } else {
                    complex buffer[16];
                    int terms = 0;
                    debye_expansion(zr, g, Family::i, true, pp, terms, prefactor,
                                    log_term, root_term, unused, buffer);
                }
                const double plain = (root_term - log_term).real();
                const complex w = (airy_form && !(zr.imag() > 0.0)) ? std::conj(zr) : zr;
                const double scaled = (g * (g / (root_term + w)) + (w - zr) - log_term).real();
                const double bound = leading_exponent_bound(r, g);
                const std::string where = "g=" + std::to_string(g) + " |z|=" +
                                          std::to_string(r) + " arg=" + std::to_string(t);
                EXPECT_LE(std::fabs(plain), bound * (1 + 1e-12)) << where;
                EXPECT_LE(std::fabs(scaled), (bound + std::fabs(zr.real())) * (1 + 1e-12))
                    << where;
                for (Scaling s : {Scaling::plain, Scaling::scaled}) {
                    const bool sc = s == Scaling::scaled;
                    if (!exponent_plainly_in_range(zr, g, sc, pp)) continue;
                    ++screened;
                    const double x = sc ? scaled : plain;
                    EXPECT_LT(std::fabs(x), pp.exp_limit_reduced - 60.0) << where;
                    if (bound > 0.8 * pp.exp_limit_reduced) ++near_boundary;
                }
            }
        }
    }
    EXPECT_GT(screened, 5000);
    EXPECT_GT(near_boundary, 20);  // the sweep reaches the screen's boundary
}

// At the boundary itself the screen answers by the bound: just below 0.9·exp_limit_reduced it
// lets the point through, just above it and for NaN, zero or infinite input it does not.
TEST(OverflowPretest, ScreenBoundary) {
    const double limit = pp.exp_limit_reduced;
    // g·(ρ + ln((1+ρ)/σ)) at σ = |z|/g small: find |z| where the bound crosses 0.9·limit, g = 60.
    const double g = 60.0;
    double lo = 1e-6, hi = 10.0;  // bound(lo) > 0.9 limit > bound(hi)
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(lo * hi);
        (leading_exponent_bound(mid, g) > 0.9 * limit ? lo : hi) = mid;
    }
    EXPECT_TRUE(exponent_plainly_in_range(complex(hi * 1.0000001, 0.0), g, false, pp));
    EXPECT_FALSE(exponent_plainly_in_range(complex(lo / 1.0000001, 0.0), g, false, pp));
    const double nan_ = std::nan("");
    const double inf = INFINITY;
    for (complex z : {complex(nan_, 1.0), complex(0.0, 0.0), complex(inf, 0.0),
                      complex(1e300, 1e300), complex(1e-310, 0.0)})
        EXPECT_FALSE(exponent_plainly_in_range(z, g, false, pp)) << z;
    EXPECT_FALSE(exponent_plainly_in_range(complex(1.0, 1.0), nan_, false, pp));
    // Scaled: |Re z| counts against the limit.
    EXPECT_TRUE(exponent_plainly_in_range(complex(0.0, 200.0), 1.0, true, pp));
    EXPECT_FALSE(exponent_plainly_in_range(complex(400.0, 0.0), 1.0, true, pp));
}
