// i_wronskian (with i_ratios and k_evaluate) against mpmath at |z| above large_z_bound and
// orders too large for the large-|z| expansion, plain and scaled; the result codes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/reference.hpp"
#include "methods/i_methods.hpp"

using namespace quorvane::detail;
using quorvane::test::ErrorStats;
using quorvane::test::ReferenceValue;

namespace {

struct Call {
    std::vector<complex> values;
    SequenceResult result;
};

Call wronskian(complex z, double nu, bool scaled, int count, double tolerance) {
    Limits limits = double_limits();
    limits.tolerance = tolerance;
    Call c;
    c.values.assign(count, complex(-7.0, -7.0));
    complex k_pair[2];
    i_wronskian(z, nu, scaled ? Scaling::scaled : Scaling::plain, count, c.values.data(), c.result,
                k_pair, limits);
    return c;
}

// Every order of a table as the lowest of 1, 2 and 3 members.
void check_table(const std::string& name, std::size_t min_rows, double median_bound) {
    const std::vector<ReferenceValue> rows = quorvane::test::load_reference(name);
    ASSERT_GT(rows.size(), min_rows);
    std::map<std::tuple<double, double, bool>, std::map<double, const ReferenceValue*>> groups;
    for (const ReferenceValue& r : rows) groups[{r.z.real(), r.z.imag(), r.scaled}][r.nu] = &r;
    const double tol = double_limits().tolerance;
    ErrorStats plain("plain"), scaled("scaled");
    for (const auto& [key, ladder] : groups) {
        for (const auto& [nu, row] : ladder) {
            for (int count = 1; count <= 3; ++count) {
                std::vector<const ReferenceValue*> run;
                for (int j = 0; j < count; ++j) {
                    auto it = ladder.find(nu + j);
                    if (it != ladder.end()) run.push_back(it->second);
                }
                if (static_cast<int>(run.size()) < count) break;
                const Call c = wronskian(row->z, nu, row->scaled, count, tol);
                ASSERT_EQ(c.result, SequenceResult{}) << describe(*row);
                for (int j = 0; j < count; ++j) {
                    const double e = quorvane::test::envelope_error(c.values[j], *run[j]);
                    (row->scaled ? scaled : plain).add(e, *run[j]);
                    EXPECT_LE(e, 1e-14) << describe(*run[j]) << " as member " << j + 1 << " of "
                                        << count;
                }
            }
        }
    }
    for (const ErrorStats* s : {&plain, &scaled}) {
        std::printf("  i_wronskian %s %s\n", name.c_str(), s->summary().c_str());
        EXPECT_LE(s->median(), median_bound) << s->summary();
    }
}

}  // namespace

// Points at |z| = 22.5, 30, 60 and 250 on eight rays of the right half-plane, orders from
// below sqrt(2|z|) to 82, and K below rescale_threshold at Re z ~ 660.
TEST(IWronskian, AgainstMpmath) { check_table("i_wronskian.csv", 700, 1e-15); }

// A seeded sample of the region where the method selection uses the Wronskian. All its orders
// are high (nu^2 > 2|z|), and K(nu) comes from up to 86 forward steps, each adding the rounding
// of its coefficient: a typical error of 4-5 eps.
TEST(IWronskian, SweepAgainstMpmath) { check_table("i_wronskian_sweep.csv", 900, 2e-15); }

// The ratios alone: I(ν+j)/I(ν+j−1) from the table, also where the start order is set by |z|
// (order far below |z|) and where it is set by the top order.
TEST(IRatios, AgainstMpmath) {
    const std::vector<ReferenceValue> rows = quorvane::test::load_reference("i_wronskian.csv");
    std::map<std::tuple<double, double>, std::map<double, const ReferenceValue*>> ladders;
    for (const ReferenceValue& r : rows) {
        if (!r.scaled) ladders[{r.z.real(), r.z.imag()}][r.nu] = &r;
    }
    ErrorStats stats("i_ratios");
    for (const auto& [key, ladder] : ladders) {
        for (const auto& [nu, row] : ladder) {
            auto next = ladder.find(nu + 1);
            auto after = ladder.find(nu + 2);
            if (next == ladder.end() || after == ladder.end()) continue;
            complex v[2];
            i_ratios(row->z, nu, 2, v, double_limits());
            const ReferenceValue* r[3] = {row, next->second, after->second};
            for (int j = 0; j < 2; ++j) {
                // The error a ratio passes on to I(ν+j+1) = ratio·I(ν+j), measured against the
                // envelope of I(ν+j+1): near a zero of I(ν+j) the ratio itself is
                // ill-conditioned, the member it produces is not.
                const complex expected = r[j + 1]->value / r[j]->value;
                const double e = std::abs(v[j] - expected) * std::abs(r[j]->value) / r[j + 1]->env;
                stats.add(e, *r[j]);
                // Where |Im z| exceeds the order the backward run crosses the oscillatory
                // region, in which the recurrence is only neutrally stable: the ratios carry
                // about (steps)·ε (2.8e-14 at ν = 80, z = ±250i), the I values built from them
                // stay within 1e-14 (test above).
                EXPECT_LE(e, 5e-14) << describe(*r[j]) << " ratio " << j + 1;
            }
        }
    }
    std::printf("  %s\n", stats.summary().c_str());
}

TEST(IWronskian, ResultCodes) {
    const double tol = double_limits().tolerance;
    // Plain K at Re z = 1500 underflows entirely (k_evaluate zeroes both members): overflow.
    Call c = wronskian(complex(1500.0, 10.0), 30.0, false, 2, tol);
    EXPECT_EQ(c.result.outcome, Outcome::overflow);
    EXPECT_EQ(c.values[0], complex(-7.0, -7.0));
    // The K step estimate cannot converge for this tolerance: no convergence, values not written.
    c = wronskian(complex(40.0, 3.0), 30.25, false, 2, 1e-300);
    EXPECT_EQ(c.result.outcome, Outcome::no_convergence);
    EXPECT_EQ(c.values[0], complex(-7.0, -7.0));
}
