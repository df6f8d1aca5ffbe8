// k_evaluate against mpmath tables: every table row as a single member, as the lowest member of
// a pair and as the start of the longest run of consecutive orders in the table, plain and
// scaled; the deferred-exponential mode with members that underflow; the result codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "common/reference.hpp"
#include "methods/k_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;
using quorvane::test::ReferenceValue;

namespace {

constexpr int max_members = 200;

// The rows of one argument and scaling, by order.
using Ladder = std::map<double, const ReferenceValue*>;

std::map<std::tuple<double, double, bool>, Ladder> group(const std::vector<ReferenceValue>& rows) {
    std::map<std::tuple<double, double, bool>, Ladder> groups;
    for (const ReferenceValue& r : rows) groups[{r.z.real(), r.z.imag(), r.scaled}][r.nu] = &r;
    return groups;
}

// The rows of orders nu, nu + 1, ... present in the ladder.
std::vector<const ReferenceValue*> run_from(const Ladder& ladder, double nu) {
    std::vector<const ReferenceValue*> run;
    for (int j = 0; j < max_members; ++j) {
        auto it = ladder.find(nu + j);
        if (it == ladder.end()) break;
        run.push_back(it->second);
    }
    return run;
}

struct Call {
    std::vector<complex> values;
    int underflow_count = 0;
};

Call evaluate(complex z, double nu, bool scaled, int count) {
    const Limits& p = double_limits();
    Call c;
    c.values.assign(count, complex(-7.0, -7.0));
    SequenceResult result{Outcome::overflow, -1, -1};  // overwritten by the call
    k_evaluate(z, nu, scaled ? Scaling::scaled : Scaling::plain, count, c.values.data(), result,
               p);
    EXPECT_TRUE(result.ok()) << z << " " << nu << ": " << result;
    EXPECT_EQ(result.open, 0);
    c.underflow_count = result.zeroed;
    return c;
}

// A member that the deferred mode may set to zero: |K| below e^-exp_limit, or a smaller
// component at or below rescale_threshold·tolerance (it would be lost when scaled back) that
// is not negligible beside the larger one (the underflow test). Margins for the rounding.
bool may_underflow(const ReferenceValue& r) {
    const Limits& p = double_limits();
    if (r.log10abs < -p.exp_limit / std::log(10.0) + 0.01) return true;
    const double st = std::fmin(std::fabs(r.value.real()), std::fabs(r.value.imag()));
    const double ss = std::fmax(std::fabs(r.value.real()), std::fabs(r.value.imag()));
    return st <= 1.01 * p.rescale_threshold * p.tolerance && st > 0.99 * ss * p.tolerance;
}

// The zeroed members 1..count of a run: each may underflow, or is an isolated member whose
// successor may underflow (the recurrence restarts only from two consecutive members).
void expect_zeroed_members(const Call& c, const std::vector<const ReferenceValue*>& run,
                           int& zeroed) {
    for (int j = 0; j < c.underflow_count; ++j) {
        ++zeroed;
        EXPECT_EQ(c.values[j], complex(0.0, 0.0)) << describe(*run[j]);
        const bool isolated = j + 1 < static_cast<int>(run.size()) && may_underflow(*run[j + 1]);
        EXPECT_TRUE(may_underflow(*run[j]) || isolated)
            << describe(*run[j]) << " zeroed, log10|K| = " << run[j]->log10abs;
    }
}

// Members 1, 1..2 and 1..m of every run of a table; the error of each member is its relative
// error (the envelope of K is |K|). Members whose true value overflows end the check of their
// call (the drivers do not ask for them); zeroed members must underflow.
void check_table(const std::string& name, std::size_t min_rows, double bound) {
    const std::vector<ReferenceValue> rows = quorvane::test::load_reference(name);
    ASSERT_GT(rows.size(), min_rows);
    ErrorStats small("|z| <= 2"), medium("2 < |z| < 28.7"), large("|z| >= 28.7");
    ErrorStats plain("plain"), scaled("scaled");
    for (const auto& [key, ladder] : group(rows)) {
        for (const auto& [nu, row] : ladder) {
            const std::vector<const ReferenceValue*> run = run_from(ladder, nu);
            const int m = static_cast<int>(run.size());
            for (int count : {1, 2, m}) {
                if (count > m) continue;
                const Call c = evaluate(row->z, nu, row->scaled, count);
                // Only plain values with Re z above exp_limit_reduced may be zeroed.
                if (row->scaled || row->z.real() <= double_limits().exp_limit_reduced) {
                    ASSERT_EQ(c.underflow_count, 0) << describe(*row) << " count " << count;
                }
                ASSERT_GE(c.underflow_count, 0);
                int zeroed = 0;
                expect_zeroed_members(c, run, zeroed);
                for (int j = c.underflow_count; j < count; ++j) {
                    const ReferenceValue& r = *run[j];
                    if (r.log10abs > 300.0) break;
                    const double e = quorvane::test::envelope_error(c.values[j], r);
                    const double a = std::abs(r.z);
                    (a <= 2.0 ? small : a < 28.7 ? medium : large).add(e, r);
                    (r.scaled ? scaled : plain).add(e, r);
                    EXPECT_LE(e, bound) << describe(r) << " as member " << j + 1 << " of "
                                        << count;
                }
            }
        }
    }
    for (const ErrorStats* s : {&small, &medium, &large, &plain, &scaled}) {
        std::printf("  k_evaluate %s %s\n", name.c_str(), s->summary().c_str());
        if (s->count() > 0) {
            EXPECT_LE(s->median(), 1e-15) << s->summary();
        }
    }
}

}  // namespace

// Points chosen for the branches: both sides of |z| = 2 and of the step-count switch, the
// imaginary axis, tiny and large |z|; the fractional orders of every branch.
TEST(KEvaluate, RightHalfPlaneAgainstMpmath) {
    check_table("k_right_half_plane.csv", 2000, 1e-14);
}

// A seeded sample of the whole right half-plane and of every order below the large-order bound.
TEST(KEvaluate, SweepAgainstMpmath) { check_table("k_sweep.csv", 2000, 1e-14); }

// |z| ~ 1e-100, where the series hands its pair to the recurrence in the set for large values,
// and orders up to the overflow threshold at small |z|, where the recurrence moves into it.
TEST(KEvaluate, NearTheEndsOfTheRangeAgainstMpmath) { check_table("k_extreme.csv", 100, 1e-14); }

// Plain values with Re z > exp_limit_reduced: the lowest members that underflow come out as
// exact zeros and are counted, the others are right; every run of the table from every
// starting order, as 1, 2, 3 and all members.
TEST(KEvaluate, DeferredExponentialCountsUnderflowingMembers) {
    const std::vector<ReferenceValue> rows = quorvane::test::load_reference("k_deferred.csv");
    ASSERT_GT(rows.size(), 600u);
    ErrorStats stats("deferred");
    int zeroed = 0;
    int kept = 0;
    bool partial_run = false;  // a run with zeroed low members and correct high ones
    for (const auto& [key, ladder] : group(rows)) {
        for (const auto& [nu, row] : ladder) {
            const std::vector<const ReferenceValue*> run = run_from(ladder, nu);
            const int m = static_cast<int>(run.size());
            for (int count : {1, 2, 3, m}) {
                if (count > m) continue;
                const Call c = evaluate(row->z, nu, false, count);
                ASSERT_GE(c.underflow_count, 0) << describe(*row);
                ASSERT_LE(c.underflow_count, count) << describe(*row);
                if (c.underflow_count > 0 && c.underflow_count < count) partial_run = true;
                expect_zeroed_members(c, run, zeroed);
                for (int j = c.underflow_count; j < count; ++j) {
                    const ReferenceValue& r = *run[j];
                    ++kept;
                    const double e = quorvane::test::envelope_error(c.values[j], r);
                    stats.add(e, r);
                    EXPECT_LE(e, 1e-14) << describe(r) << " as member " << j + 1 << " of "
                                        << count << ", " << c.underflow_count << " zeroed";
                }
            }
        }
    }
    std::printf("  k_evaluate %s; %d members zeroed, %d kept\n", stats.summary().c_str(), zeroed,
                kept);
    EXPECT_TRUE(partial_run);
    EXPECT_GT(zeroed, 0);
    EXPECT_GT(kept, 0);
}

// The same arguments scaled by e^z never underflow: no member is zeroed.
TEST(KEvaluate, ScaledValuesAboveTheExponentLimitAreNeverZeroed) {
    for (const complex z : {complex(700.0, 0.0), complex(1500.0, 10.0), complex(1e6, -3e5)}) {
        const Call c = evaluate(z, 0.25, true, 5);
        EXPECT_EQ(c.underflow_count, 0);
        // K(ν, z) e^z ~ √(π/(2z)) for |z| >> ν²
        const complex lead = std::sqrt(std::numbers::pi / (2.0 * z));
        for (int j = 0; j < 5; ++j) EXPECT_LT(std::abs(c.values[j] / lead - 1.0), 0.05);
    }
}

// One member below order 1/2 comes from the one-member series or, for |z| > 2, from K(μ) alone
// without K(μ+1); it must agree with the lowest member of a longer sequence (which takes the
// two-member path).
TEST(KEvaluate, OneMemberPathsAgreeWithSequences) {
    for (const complex z : {complex(0.75, 0.5), complex(1e-30, 0.0), complex(5.0, 5.0),
                            complex(0.0, 40.0)}) {
        for (double nu : {0.0, 0.125, 0.375}) {
            const Call one = evaluate(z, nu, false, 1);
            const Call two = evaluate(z, nu, false, 3);
            ASSERT_EQ(one.underflow_count, 0);
            EXPECT_LE(std::abs(one.values[0] - two.values[0]), 4e-16 * std::abs(two.values[0]))
                << z << " " << nu;
        }
    }
}

// Below |z| = tolerance the series keeps its leading terms only: K(0, z) = ln(2/z) − γ,
// K(1, z) = 1/z to double precision.
TEST(KEvaluate, ArgumentBelowTheTolerance) {
    const complex z(1e-17, 0.0);
    const Call c = evaluate(z, 0.0, false, 2);
    ASSERT_EQ(c.underflow_count, 0);
    EXPECT_NEAR(c.values[0].real(), std::log(2e17) - 0.5772156649015329, 1e-14);
    EXPECT_NEAR(c.values[1].real() * 1e-17, 1.0, 1e-15);
}

TEST(KEvaluate, ResultCodes) {
    const Limits& p = double_limits();
    const complex untouched(-7.0, -7.0);
    complex v[2] = {untouched, untouched};
    SequenceResult code;
    // The forward estimate of the backward step count cannot reach an accuracy bound this
    // strict in its 30 passes: no convergence, values not set.
    Limits strict = p;
    strict.tolerance = 1e-300;
    k_evaluate(complex(40.0, 3.0), 0.25, Scaling::plain, 2, v, code, strict);
    EXPECT_EQ(code.outcome, Outcome::no_convergence);
    EXPECT_EQ(v[0], untouched);
    // Input that cannot be evaluated: no convergence, values not set.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [z, nu] : {std::pair{complex(nan, 1.0), 1.0}, {complex(1.0, inf), 1.0},
                                {complex(0.0, 0.0), 1.0}, {complex(1.0, 1.0), nan},
                                {complex(1.0, 1.0), -1.0}, {complex(1.0, 1.0), 1e300}}) {
        code = SequenceResult{};
        k_evaluate(z, nu, Scaling::plain, 2, v, code, p);
        EXPECT_EQ(code.outcome, Outcome::no_convergence) << z << " " << nu;
        EXPECT_EQ(v[0], untouched);
    }
    // A normal evaluation reports ok, nothing zeroed.
    k_evaluate(complex(3.0, 1.0), 1.5, Scaling::scaled, 2, v, code, p);
    EXPECT_EQ(code, SequenceResult{});
}

// The large-argument sum that starts k_evaluate's pair from |z| = 30 on: its closed cases
// (a_1(1/2) = 0: the sum is 1; a_2(3/2) = 0: 1 + 1/z) and the recurrence the sums inherit from
// K, S(ν+1) − S(ν−1) = (2ν/z)·S(ν) (the prefactor √(π/(2z))·e^(−z) is common), over the right
// half-plane from |z| = 20 to 1e4.
TEST(KEvaluate, LargeArgumentSum) {
    const Limits& pp = double_limits();
    double worst = 0.0;
    for (double r : {20.0, 30.0, 31.7, 100.0, 1e3, 1e4}) {
        for (int k = 0; k <= 12; ++k) {
            const complex z = std::polar(r, -std::numbers::pi / 2 + k * std::numbers::pi / 12);
            const complex rz = 2.0 / z;
            complex s;
            ASSERT_TRUE(k_large_argument_sum(rz, 0.5, pp, s));
            EXPECT_EQ(s, complex(1.0, 0.0));
            ASSERT_TRUE(k_large_argument_sum(rz, 1.5, pp, s));
            EXPECT_LE(std::abs(s - (1.0 + 0.5 * rz)), 2.3e-16) << z;
            for (double nu : {0.0, 0.1, 1.0 / 3, 0.5 - 1e-9}) {
                complex lo, mid, hi;
                ASSERT_TRUE(k_large_argument_sum(rz, nu - 1.0, pp, lo));
                ASSERT_TRUE(k_large_argument_sum(rz, nu, pp, mid));
                ASSERT_TRUE(k_large_argument_sum(rz, nu + 1.0, pp, hi));
                const double e = std::abs(hi - lo - nu * rz * mid) / std::abs(mid);
                worst = std::max(worst, e);
                EXPECT_LE(e, 5e-16) << z << " nu " << nu;
            }
        }
    }
    std::printf("  worst recurrence residual %.2e\n", worst);
}
