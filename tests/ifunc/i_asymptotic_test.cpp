// i_asymptotic against mpmath (tests/data/i_asymptotic.csv) and its result codes.
#include <gtest/gtest.h>

#include <cmath>

#include "ifunc/i_sequence_reference.hpp"
#include "methods/i_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;
using quorvane::test::ReferenceSequence;

namespace {

Outcome expansion(complex z, double nu, Scaling scaling, int count, complex* values,
                  double large_z_bound = double_limits().large_z_bound) {
    Limits limits = double_limits();
    limits.large_z_bound = large_z_bound;
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    i_asymptotic(z, nu, scaling, count, values, result, limits);
    EXPECT_EQ(result.zeroed, 0);
    EXPECT_EQ(result.open, 0);
    return result.outcome;
}

const std::vector<ReferenceSequence>& table() {
    static const std::vector<ReferenceSequence> t =
        quorvane::test::group_sequences(quorvane::test::load_reference("i_asymptotic.csv"));
    return t;
}

}  // namespace

// Every tabulated sequence as a whole and its lowest one, two and three members (n <= 2 sums
// each member; n > 2 recurs, and with Re z > exp_limit_reduced postpones exp(z)).
TEST(IAsymptotic, MatchesReferenceByRegion) {
    ASSERT_FALSE(table().empty());
    const Limits& p = double_limits();
    enum { general, real_axis, imaginary_axis, postponed, count_regions };
    const char* names[] = {"|z| >= large_z_bound", "real z (e^-z part left out)",
                           "imaginary axis (envelope)", "exp(z) postponed, n > 2"};
    ErrorStats stats[count_regions] = {ErrorStats(names[0]), ErrorStats(names[1]),
                                       ErrorStats(names[2]), ErrorStats(names[3])};
    for (const ReferenceSequence& s : table()) {
        const int n = static_cast<int>(s.members.size());
        for (int count : {1, 2, 3, n}) {
            if (count > n) continue;
            int region = general;
            if (s.z.imag() == 0.0) region = real_axis;
            if (s.z.real() == 0.0) region = imaginary_axis;
            if (s.scaling == Scaling::plain && count > 2 && s.z.real() > p.exp_limit_reduced)
                region = postponed;
            complex values[16];
            ASSERT_EQ(expansion(s.z, s.nu, s.scaling, count, values), Outcome::ok)
                << describe(s.members[0]);
            ASSERT_NO_FATAL_FAILURE(
                quorvane::test::add_member_errors(s, values, count, stats[region]));
        }
    }
    quorvane::test::expect_region_errors(stats, names, count_regions, 4e-15, 5e-16);
}

// I(1/2, z) = (e^z - e^(-z)) / sqrt(2 pi z): the expansion ends after its first term.
TEST(IAsymptotic, HalfOrderIsExact) {
    for (complex z : {complex(30.0, 4.0), complex(25.0, -20.0), complex(0.0, 40.0)}) {
        complex v[1];
        ASSERT_EQ(expansion(z, 0.5, Scaling::plain, 1, v), Outcome::ok);
        const complex expected = (std::exp(z) - std::exp(-z)) / std::sqrt(2.0 * M_PI * z);
        EXPECT_LT(std::abs(v[0] - expected), 1e-14 * std::abs(expected)) << z;
    }
}

// Plain values overflow beyond exp_limit: overflow, and the values stay as they were. Scaled values
// have no overflow.
TEST(IAsymptotic, OverflowCode) {
    complex v[3] = {{7.0, 7.0}, {7.0, 7.0}, {7.0, 7.0}};
    EXPECT_EQ(expansion({710.0, 5.0}, 0.25, Scaling::plain, 3, v), Outcome::overflow);
    for (const complex& x : v) EXPECT_EQ(x, complex(7.0, 7.0));
    EXPECT_EQ(expansion({710.0, 5.0}, 0.25, Scaling::scaled, 3, v), Outcome::ok);
    EXPECT_EQ(expansion({1e300, 1e300}, 0.0, Scaling::scaled, 3, v), Outcome::ok);
    // Below exp_limit.
    EXPECT_EQ(expansion({700.0, 1.0}, 0.0, Scaling::plain, 3, v), Outcome::ok);
}

// The term limit is trunc(2 large_z_bound) + 2. Below the region the expansion's terms start to
// grow before they reach the tolerance; a smaller bound shortens the limit itself.
TEST(IAsymptotic, TermLimitCode) {
    complex v[2];
    EXPECT_EQ(expansion({3.0, 0.0}, 0.0, Scaling::plain, 1, v), Outcome::no_convergence);
    EXPECT_EQ(expansion({5.0, 5.0}, 2.0, Scaling::scaled, 2, v), Outcome::no_convergence);
    EXPECT_EQ(expansion({22.0, 0.0}, 30.0, Scaling::plain, 1, v),
              Outcome::no_convergence);  // order far beyond sqrt(2|z|)
    EXPECT_EQ(expansion({30.0, 0.0}, 0.0, Scaling::plain, 1, v, 1.0), Outcome::no_convergence);
    EXPECT_EQ(expansion({30.0, 0.0}, 0.0, Scaling::plain, 1, v), Outcome::ok);
}
