// i_power_series against mpmath (tests/data/i_power_series.csv), its underflow counting and
// restarts, the rescaled band and the special arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "ifunc/i_sequence_reference.hpp"
#include "methods/i_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::envelope_error;
using quorvane::test::ErrorStats;
using quorvane::test::ReferenceSequence;

namespace {

SequenceResult series(complex z, double nu, Scaling scaling, int count, complex* values) {
    const Limits& p = double_limits();
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    i_power_series(z, nu, scaling, count, values, result, p);
    return result;
}

const std::vector<ReferenceSequence>& table() {
    static const std::vector<ReferenceSequence> t =
        quorvane::test::group_sequences(quorvane::test::load_reference("i_power_series.csv"));
    return t;
}

// Which part of the series region a sequence tests.
enum class Band { small_z, order_band, tiny_z, underflow };

Band band_of(const ReferenceSequence& s) {
    const double a = std::abs(s.z);
    if (a < 1e-50) return Band::tiny_z;
    // Sequences that reach the underflow boundary of the leading coefficient.
    if (s.members.back().log10abs < -200.0) return Band::underflow;
    return a <= 2.0 ? Band::small_z : Band::order_band;
}

// Runs the lowest `count` members of a sequence and checks them: the zeroed highest members'
// true values must be negligible; open members below them (only expected when |z/2|² exceeds
// an underflowing order) are not computed.
void check_sequence(const ReferenceSequence& s, int count, ErrorStats& stats, int& zeroed) {
    complex values[64];
    const SequenceResult result = series(s.z, s.nu, s.scaling, count, values);
    ASSERT_TRUE(result.ok()) << describe(s.members[0]);
    const int n_zero = result.zeroed;
    ASSERT_LE(n_zero, count) << describe(s.members[0]);
    if (result.open > 0) {
        EXPECT_EQ(result.open, count - n_zero) << describe(s.members[0]);
        const double ac = std::norm(s.z) / 4.0;
        EXPECT_GT(ac, s.nu) << "open members below |z/2|^2: " << describe(s.members[0]);
    }
    for (int j = count - n_zero; j < count; ++j) {
        EXPECT_EQ(values[j], complex(0.0, 0.0)) << describe(s.members[j]);
        EXPECT_LT(s.members[j].log10abs, std::log10(quorvane::test::zeroed_member_bound))
            << "zeroed a representable member: " << describe(s.members[j]);
        ++zeroed;
    }
    if (result.open > 0) return;
    for (int j = 0; j < count - n_zero; ++j) {
        const auto& r = s.members[j];
        if (!quorvane::test::in_double_range(r)) continue;
        stats.add(envelope_error(values[j], r), r);
    }
}

}  // namespace

// Every tabulated sequence, asked for as a whole and for its lowest one and two members (which
// then come straight from the series, without the recurrence).
TEST(IPowerSeries, MatchesReferenceByBand) {
    ASSERT_FALSE(table().empty());
    const char* names[] = {"|z| <= 2", "|z/2|^2 <= nu+n, |z| > 2", "tiny |z|",
                           "underflow boundary"};
    // The leading coefficient is exp(t), t = nu log(z/2) - ln Gamma(nu+1): its relative error is
    // a few |t| eps, below 1e-14 for |t| < 20 and near 1e-13 where |t| approaches exp_limit
    // (tiny |z|, the underflow boundary).
    const double bounds[] = {5e-14, 1e-13, 1e-13, 2.5e-13};
    const double median_bounds[] = {2e-15, 1e-14, 5e-14, 5e-14};
    ErrorStats stats[4] = {ErrorStats(names[0]), ErrorStats(names[1]), ErrorStats(names[2]),
                           ErrorStats(names[3])};
    int zeroed = 0;
    for (const ReferenceSequence& s : table()) {
        const int b = static_cast<int>(band_of(s));
        const int n = static_cast<int>(s.members.size());
        for (int count : {1, 2, n}) {
            if (count > n) continue;
            check_sequence(s, count, stats[b], zeroed);
        }
    }
    for (int b = 0; b < 4; ++b) {
        std::cout << stats[b].summary() << "\n";
        EXPECT_GT(stats[b].count(), 0u) << names[b];
        EXPECT_LE(stats[b].max(), bounds[b]) << stats[b].summary();
        EXPECT_LE(stats[b].median(), median_bounds[b]) << stats[b].summary();
    }
    EXPECT_GT(zeroed, 0);
}

TEST(IPowerSeries, ZeroArgument) {
    complex v[3];
    EXPECT_EQ(series({0.0, 0.0}, 0.0, Scaling::plain, 3, v), SequenceResult{});
    EXPECT_EQ(v[0], complex(1.0, 0.0));
    EXPECT_EQ(v[1], complex(0.0, 0.0));
    EXPECT_EQ(v[2], complex(0.0, 0.0));
    EXPECT_EQ(series({0.0, 0.0}, 0.5, Scaling::scaled, 3, v), SequenceResult{});
    for (const complex& x : v) EXPECT_EQ(x, complex(0.0, 0.0));
}

// Below the underflow limit (1000 x smallest normal), and at subnormal arguments, the members
// that are representable come back (values against mpmath: the table's tiny |z| band); only
// those below the subnormal range are zeroed and counted.
TEST(IPowerSeries, ArgumentBelowUnderflowLimit) {
    struct Case {
        complex z;
        double nu;
        Scaling scaling;
        int count, zeroed;
        const char* what;
    };
    const Case cases[] = {
        {{1e-306, 1e-307}, 0.0, Scaling::plain, 3, 1, "I(1) = 5e-307(1 + i/10) kept, I(2) zeroed"},
        {{0.0, 2e-306}, 0.25, Scaling::scaled, 3, 2, "I(0.25) ~ 3e-77 kept"},
        {{1e-305, 0.0}, 1.0, Scaling::plain, 2, 1, "I(1) = 5e-306 kept"},
        {{1e-310, 0.0}, 0.0, Scaling::plain, 3, 1, "subnormal z: I(1) = 5e-311 kept"},
        {{4.9406564584124654e-324, 0.0}, 1e-300, Scaling::plain, 2, 1, "smallest subnormal z"},
    };
    for (const Case& c : cases) {
        complex v[3];
        EXPECT_EQ(series(c.z, c.nu, c.scaling, c.count, v),
                  (SequenceResult{Outcome::ok, c.zeroed, 0}))
            << c.what;
        for (int j = 0; j < c.count - c.zeroed; ++j)
            EXPECT_NE(v[j], complex(0.0, 0.0)) << c.what << ", member " << j;
        for (int j = c.count - c.zeroed; j < c.count; ++j)
            EXPECT_EQ(v[j], complex(0.0, 0.0)) << c.what << ", member " << j;
    }
}

// The underflow counts at the tabulated boundary sequences: how many highest members go, and
// that the rescaled band between them and the ordinary members is computed.
TEST(IPowerSeries, UnderflowCountsAndRestarts) {
    struct Case {
        complex z;
        double nu;
        Scaling scaling;
        int count, zeroed, open;
        const char* what;
    };
    const Case cases[] = {
        // Exponent of orders 157.. below ln 2^-1075; 143..156 in the rescaled band, 149..156
        // of them below the normal range (kept, subnormal or 0 where their value is).
        {{1.0, 0.0}, 138.0, Scaling::plain, 26, 7, 0, "real z, restart after seven members"},
        {{1.0, 0.0},
         138.0,
         Scaling::plain,
         16,
         0,
         0,
         "the same sequence ending in the subnormal range"},
        {{1.0, 0.0},
         138.0,
         Scaling::plain,
         11,
         0,
         0,
         "the same sequence ending in the rescaled band"},
        {{0.0, 2.0}, 155.0, Scaling::plain, 28, 5, 0, "imaginary axis"},
        // Order 151.5: exponent -700.66, real component 2.2e-305: a normal number that keeps
        // its digits when scaled back, so the member is kept.
        {{1.0, 0.5}, 145.5, Scaling::plain, 7, 0, 0, "small component of the top member"},
        {{0.0625, 0.0625}, 100.0, Scaling::plain, 4, 0, 0, "small component one below the top"},
        // Scaling moves the boundary by Re z: nothing of orders 150..165 underflows at z = 2
        // scaled, though the exponent reaches the rescaled band.
        {{2.0, 0.0}, 150.0, Scaling::scaled, 16, 0, 0, "scaled, rescaled band only"},
        // Orders 381..420 at z = 40 (|z/2|² = 400): 400..420 are zeroed with restarts, 399
        // underflows below |z/2|², so it is zeroed as well and 381..398 stay open.
        {{40.0, 0.0}, 381.0, Scaling::plain, 40, 22, 18, "underflow below |z/2|^2"},
        {{3e-160, 2e-160}, 0.0, Scaling::plain, 3, 0, 0, "c = 0 band, order 2 subnormal"},
        {{3e-160, 2e-160}, 0.0, Scaling::plain, 4, 1, 0, "c = 0 band, order 3 underflows"},
    };
    for (const Case& c : cases) {
        complex v[64];
        EXPECT_EQ(series(c.z, c.nu, c.scaling, c.count, v),
                  (SequenceResult{Outcome::ok, c.zeroed, c.open}))
            << c.what;
        const int n_zero = c.zeroed;
        for (int j = 0; j < c.count - n_zero && c.open == 0; ++j) {
            EXPECT_NE(v[j], complex(0.0, 0.0)) << c.what << ", member " << j;
        }
        for (int j = c.count - n_zero; j < c.count; ++j) {
            EXPECT_EQ(v[j], complex(0.0, 0.0)) << c.what << ", member " << j;
        }
    }
}

// Far outside the series region (|z/2|² = 1e6 above the order) the term bound stops the sum:
// no convergence, and the open members are NaN rather than a truncated sum.
TEST(IPowerSeries, TermBoundOutsideRegion) {
    complex v[2];
    EXPECT_EQ(series({2000.0, 0.0}, 0.0, Scaling::plain, 2, v).outcome, Outcome::no_convergence);
    EXPECT_TRUE(std::isnan(v[0].real()) && std::isnan(v[1].real()));
}
