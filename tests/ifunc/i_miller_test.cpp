// i_miller against mpmath (tests/data/i_miller.csv) and its result codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "ifunc/i_sequence_reference.hpp"
#include "methods/i_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;
using quorvane::test::ReferenceSequence;

namespace {

Outcome miller(complex z, double nu, Scaling scaling, int count, complex* values) {
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    i_miller(z, nu, scaling, count, values, result, double_limits());
    EXPECT_EQ(result.zeroed, 0);
    EXPECT_EQ(result.open, 0);
    return result.outcome;
}

const std::vector<ReferenceSequence>& table() {
    static const std::vector<ReferenceSequence> t =
        quorvane::test::group_sequences(quorvane::test::load_reference("i_miller.csv"));
    return t;
}

}  // namespace

// Every tabulated sequence as a whole and its lowest member alone, grouped by order class and
// by whether the highest order reaches |z| (second start estimate run) or not (skipped).
TEST(IMiller, MatchesReferenceByRegion) {
    ASSERT_FALSE(table().empty());
    enum { integer_skipped, integer_second, fraction_skipped, fraction_second, count_regions };
    const char* names[] = {"integer order, second estimate skipped",
                           "integer order, second estimate run",
                           "fractional order, second estimate skipped",
                           "fractional order, second estimate run"};
    ErrorStats stats[count_regions] = {ErrorStats(names[0]), ErrorStats(names[1]),
                                       ErrorStats(names[2]), ErrorStats(names[3])};
    for (const ReferenceSequence& s : table()) {
        const int n = static_cast<int>(s.members.size());
        for (int count : {1, n}) {
            const bool integer = s.nu == std::trunc(s.nu);
            // The second estimate runs when trunc(nu) + count - 1 >= trunc(|z|).
            const bool second = std::trunc(s.nu) + count - 1 >= std::trunc(std::abs(s.z));
            const int region = (integer ? 0 : 2) + (second ? 1 : 0);
            complex values[16];
            ASSERT_EQ(miller(s.z, s.nu, s.scaling, count, values), Outcome::ok)
                << describe(s.members[0]);
            ASSERT_NO_FATAL_FAILURE(
                quorvane::test::add_member_errors(s, values, count, stats[region]));
        }
    }
    quorvane::test::expect_region_errors(stats, names, count_regions, 1e-14, 2e-15);
}

// Fractional orders on and near the positive real axis (tests/data/i_miller_fraction.csv),
// where the values are positive and the recurrence adds little rounding: the factor
// (z/2)^φ/Γ(1+φ) of the normalisation must not add more than about an ulp. With Γ(1+φ)
// through ln Γ of the shifted Stirling series the values at φ = 1/2 were all about 6 ε too
// large and single ones 10 ε off (mean 5 ε).
TEST(IMiller, FractionalOrderFactor) {
    const auto rows = quorvane::test::load_reference("i_miller_fraction.csv");
    ASSERT_FALSE(rows.empty());
    const double eps = std::numeric_limits<double>::epsilon();
    double worst[2] = {0.0, 0.0};
    double total[2] = {0.0, 0.0};
    int counted[2] = {0, 0};
    for (const auto& r : rows) {
        complex v[1];
        const Scaling scaling = r.scaled ? Scaling::scaled : Scaling::plain;
        ASSERT_EQ(miller(r.z, r.nu, scaling, 1, v), Outcome::ok) << describe(r);
        const double e = std::abs(v[0] - r.value) / std::abs(r.value) / eps;
        EXPECT_LE(e, 6.0) << describe(r);
        worst[r.scaled] = std::max(worst[r.scaled], e);
        total[r.scaled] += e;
        ++counted[r.scaled];
    }
    for (int s = 0; s < 2; ++s) {
        std::cout << (s ? "scaled" : "plain") << ": max " << worst[s] << " mean "
                  << total[s] / counted[s] << " eps over " << counted[s] << "\n";
        EXPECT_LE(total[s] / counted[s], 1.75);
    }
}

// The start estimates settle within 80 steps throughout the region; far beyond it (|z| of
// several hundred) the forward runs grow too slowly and the routine reports no convergence
// without writing the values. Inputs the recurrence cannot carry report it as well.
TEST(IMiller, StartEstimateLimitCode) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        complex z;
        double nu;
        Outcome expected;
    };
    constexpr Outcome ok = Outcome::ok;
    constexpr Outcome fails = Outcome::no_convergence;
    const Case cases[] = {
        {{21.78, 0.0}, 0.0, ok},      {{0.0, 21.78}, 2.5, ok},   {{1000.0, 0.0}, 0.0, fails},
        {{300.0, 400.0}, 0.5, fails}, {{0.0, 0.0}, 0.0, fails},  {{nan, 1.0}, 0.0, fails},
        {{1e10, 0.0}, 0.0, fails},    {{2.0, 0.0}, 1e12, fails},
    };
    for (const Case& c : cases) {
        complex v[2] = {{7.0, 7.0}, {7.0, 7.0}};
        EXPECT_EQ(miller(c.z, c.nu, Scaling::plain, 2, v), c.expected) << c.z << " " << c.nu;
        if (c.expected != Outcome::ok) {
            EXPECT_EQ(v[0], complex(7.0, 7.0));
            EXPECT_EQ(v[1], complex(7.0, 7.0));
        }
    }
}
