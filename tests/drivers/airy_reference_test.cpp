// Ai, Ai', Bi, Bi' from the drivers against the mpmath tables tests/data/airy*.csv (whole plane,
// plain to |z| = 200 and scaled to |z| = 2000, the zeros on the negative axis, the edges of
// the double range). The error is measured relative to the envelope of tools/refgen.py.
//
// Values inside the double range must come with flag 0 (or 3 beyond the partial-loss bound
// |z| > 1024) and meet the accuracy target: error <= 1e-13 at >= 99.9% of the flag-0 points,
// none worse than 1e-10. Values beyond the largest double must be flagged 2; values below the
// smallest normal double must come back below it (0 or subnormal) with flag 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/airy_measure.hpp"
#include "common/reference.hpp"
#include "functions/functions.hpp"

using namespace quorvane::detail;
using quorvane::test::describe;
using quorvane::test::ErrorStats;
using quorvane::test::load_reference;
using quorvane::test::check_representable;
using quorvane::test::representable;
using quorvane::test::ReferenceValue;

namespace {

void evaluate(const ReferenceValue& r, complex& value, int& flag) {
    const int derivative = (r.func == "Aip" || r.func == "Bip") ? 1 : 0;
    const Scaling scaling = r.scaled ? Scaling::scaled : Scaling::plain;
    if (r.func[0] == 'A') {
        int count = 0;
        airy_ai(r.z, derivative, scaling, value, count, flag);
    } else {
        airy_bi(r.z, derivative, scaling, value, flag);
    }
}

// Where the drivers take the large-|zeta| expansions (|z|^3 >= 900 off the real axis, up to
// the total-loss bound) or the cell table of the amplitudes (1 < |z|, |z|^3 < 900, off the
// real axis).
bool in_expansion_region(const ReferenceValue& r) {
    const double a = std::abs(r.z);
    return a * a * a >= 900.0 && a <= 1e6 && r.z.imag() != 0.0;
}
bool in_patch_region(const ReferenceValue& r) {
    const double a = std::abs(r.z);
    return a > 1.0 && a * a * a < 900.0 && r.z.imag() != 0.0;
}

std::string region(const ReferenceValue& r) {
    const double a = std::abs(r.z);
    if (in_expansion_region(r)) return r.func + (r.scaled ? " scaled" : " plain") + " expansions";
    if (in_patch_region(r)) return r.func + (r.scaled ? " scaled" : " plain") + " cells";
    const char* size = a <= 1.0 ? "|z|<=1" : a <= 20.0 ? "|z|<=20" : a <= 200.0 ? "|z|<=200"
                                                                               : "|z|>200";
    return r.func + (r.scaled ? " scaled " : " plain ") + size;
}


// At most 0.1 % of the flag-0 errors above 1e-13, none above 1e-10, and in the regions of the
// large-|zeta| expansions and of the cell table none above fast_max.
void check_table(const char* name, std::size_t minimum_rows, double fast_max = 1e-10) {
    const std::vector<ReferenceValue> table = load_reference(name);
    ASSERT_GT(table.size(), minimum_rows);
    const double log10_max = std::log10(std::numeric_limits<double>::max());
    const double log10_min = std::log10(std::numeric_limits<double>::min());

    std::map<std::string, ErrorStats> by_region;
    std::vector<double> flag0_errors;
    int above_target = 0;
    for (const ReferenceValue& r : table) {
        complex value;
        int flag = -1;
        evaluate(r, value, flag);
        if (representable(r)) {
            double error = 0.0;
            if (!check_representable(r, value, flag, error)) continue;
            by_region.try_emplace(region(r), region(r)).first->second.add(error, r);
            if (flag == 0) {
                if (in_expansion_region(r) || in_patch_region(r)) {
                    EXPECT_LE(error, fast_max) << describe(r);
                }
                flag0_errors.push_back(error);
                if (error > 1e-13) ++above_target;
            }
        } else if (r.log10abs >= log10_max) {
            EXPECT_EQ(flag, 2) << describe(r) << " log10|value| " << r.log10abs;
        } else if (r.log10abs <= log10_min) {
            EXPECT_EQ(flag, std::abs(r.z) > 1024.0 ? 3 : 0) << describe(r);
            EXPECT_LT(std::abs(value), std::numeric_limits<double>::min()) << describe(r);
        } else {
            ADD_FAILURE() << "unexpected reference row " << describe(r);
        }
    }

    for (const auto& [name, stats] : by_region) std::printf("  %s\n", stats.summary().c_str());
    std::sort(flag0_errors.begin(), flag0_errors.end());
    const std::size_t n = flag0_errors.size();
    ASSERT_GT(n, 0u);
    auto quantile = [&](double q) { return flag0_errors[std::min(n - 1, std::size_t(q * n))]; };
    std::printf("  %s flag-0 points: %zu, median %.3g, 99%% %.3g, 99.9%% %.3g, max %.3g, "
                "above 1e-13: %d\n",
                name, n, quantile(0.5), quantile(0.99), quantile(0.999), flag0_errors.back(),
                above_target);
    EXPECT_LE(above_target, static_cast<int>(0.001 * n));
}

}  // namespace

// The structured table: grid, zeros, edges of the double range, the seam at |z| = 1.
TEST(AiryReference, WholePlane) { check_table("airy.csv", 9000, 2e-15); }

// Points scattered at random, many of them next to the cut and the Stokes rays.
TEST(AiryReference, ScatteredPoints) { check_table("airy_scatter.csv", 5000, 2e-15); }

// Where the drivers take the large-|zeta| expansions (|z|^3 >= 900 off the real axis) and
// across that edge: every phase, the Stokes and anti-Stokes lines and both sides of them, the
// negative real axis from either side, out to |z| = 1e6 (flag 3 beyond 1024).
TEST(AiryReference, LargeZetaExpansions) { check_table("airy_asymptotic.csv", 10000, 2e-15); }

// Where the drivers take the cell table (1 < |z| < 9.655 off the real axis): every phase, the
// Stokes lines arg z = +-2pi/3 (where the amplitudes jump) to one unit in the last place of the
// angle, the anti-Stokes lines, both sides of the real axis, the radii of cell edges.
TEST(AiryReference, AmplitudeCells) { check_table("airy_patch.csv", 15000, 2e-15); }
