// Accuracy of the derived functions (derivatives, spherical and Riccati–Bessel functions) against
// the committed mpmath set tests/data/derived.csv (tools/derived_ref.py from
// tools/cases/derived.py: the whole plane at orders 0 … 500, z → 0, |z| ≫ n, n ≫ |z|, negative
// orders, real zeros of the functions and of their derivatives), with the measure and targets of
// the cylinder functions (tests/accuracy): per function, flag-0 points whose true value is a
// normal double within the target at >= 99.9 % of them and none worse than 1e-10. The target is
// 1e-13; for the functions formed from J and I it is widened as theirs is, to
// 4·eps·(|ν| + |z| + |ln|f||), the rounding of the exponents their large-|z| forms build.
// Flags 1 and 5 never where the value is representable; overflow only near or beyond the top of
// the double range, and always beyond it; a value below the range is answered by (nearly) 0.
// The per-function figures are printed (docs/spherical.md reports them). With
// QUORVANE_DERIVED_REFERENCE set, another table (e.g. a larger sweep) is measured instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using cplx = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;
using quorvane::test::ReferenceValue;
using Single = cplx (*)(double, cplx, Scaling, Flag*);

constexpr double log10_max = 308.25471555991675;
constexpr double log10_min = -307.65265556858878;
constexpr double overflow_margin = 17.0;  // as for the cylinder functions they are formed from

const std::map<std::string, Single>& functions() {
    static const std::map<std::string, Single> table = {
        {"Jp", quorvane::besselj_prime},     {"Yp", quorvane::bessely_prime},
        {"Ip", quorvane::besseli_prime},     {"Kp", quorvane::besselk_prime},
        {"H1p", quorvane::hankel1_prime},    {"H2p", quorvane::hankel2_prime},
        {"sj", quorvane::sph_besselj},       {"sy", quorvane::sph_bessely},
        {"si", quorvane::sph_besseli},       {"sk", quorvane::sph_besselk},
        {"sh1", quorvane::sph_hankel1},      {"sh2", quorvane::sph_hankel2},
        {"sjp", quorvane::sph_besselj_prime}, {"syp", quorvane::sph_bessely_prime},
        {"sip", quorvane::sph_besseli_prime}, {"skp", quorvane::sph_besselk_prime},
        {"sh1p", quorvane::sph_hankel1_prime}, {"sh2p", quorvane::sph_hankel2_prime},
        {"psi", quorvane::riccati_psi},      {"xi", quorvane::riccati_xi},
        {"psip", quorvane::riccati_psi_prime}, {"xip", quorvane::riccati_xi_prime},
    };
    return table;
}

double point_target(const ReferenceValue& r) {
    static const char* const from_j_or_i[] = {"Jp", "Ip", "sj", "si", "sjp", "sip", "psi", "psip"};
    const bool widened = std::any_of(std::begin(from_j_or_i), std::end(from_j_or_i),
                                     [&](const char* f) { return r.func == f; });
    if (!widened) return 1e-13;
    constexpr double eps = 2.220446049250313e-16;
    const double log_size = std::isfinite(r.log10abs) ? std::fabs(r.log10abs) * 2.302585092994046 : 0.0;
    return std::max(1e-13, 4.0 * eps * (std::fabs(r.nu) + std::abs(r.z) + log_size));
}

TEST(DerivedAccuracy, EveryFunctionMeetsItsTargets) {
    // QUORVANE_DERIVED_REFERENCE names another table of the same form (a larger sweep made by
    // tools/derived_ref.py), measured the same way.
    std::vector<ReferenceValue> reference;
    if (const char* path = std::getenv("QUORVANE_DERIVED_REFERENCE")) {
        std::string error;
        ASSERT_TRUE(quorvane::test::read_reference_file(path, reference, error)) << error;
    } else {
        reference = quorvane::test::load_reference("derived.csv");
        ASSERT_GT(reference.size(), 1000u);
    }
    std::map<std::string, std::vector<const ReferenceValue*>> groups;
    for (const ReferenceValue& r : reference) groups[r.func].push_back(&r);
    ASSERT_EQ(groups.size(), functions().size());
    std::printf("%-6s %6s %10s %10s %10s %8s  flags 0/1/2/3/4/5\n", "func", "points", "median",
                "p99.9", "max", "<=1e-13");
    for (const auto& [name, group] : groups) {
        const Single f = functions().at(name);
        std::vector<double> errors;
        int flags[6] = {};
        int worse_than_target = 0;
        int within_flat = 0;
        for (const ReferenceValue* p : group) {
            const ReferenceValue& r = *p;
            Flag flag = Flag::normal;
            const cplx got = f(r.nu, r.z, r.scaled ? Scaling::scaled : Scaling::plain, &flag);
            const int fl = static_cast<int>(flag);
            if (fl >= 0 && fl <= 5) ++flags[fl];
            const bool representable = quorvane::test::in_double_range(r);
            if (representable && (flag == Flag::input_error || flag == Flag::no_convergence)) {
                ADD_FAILURE() << name << ": flag " << fl << " for a representable value at "
                              << quorvane::test::describe(r);
            }
            if (flag == Flag::overflow) {
                EXPECT_GT(r.log10abs, log10_max - overflow_margin)
                    << name << ": overflow flagged for |value| = 1e" << r.log10abs << " at "
                    << quorvane::test::describe(r);
                continue;
            }
            if (r.log10abs > log10_max && (flag == Flag::normal || flag == Flag::partial_loss)) {
                ADD_FAILURE() << name << ": value beyond the double range not flagged (got " << got
                              << ") at " << quorvane::test::describe(r);
                continue;
            }
            if (flag != Flag::normal) continue;
            if (r.log10abs < log10_min) {
                EXPECT_LT(std::abs(got), 1e-300) << name << " at " << quorvane::test::describe(r);
                continue;
            }
            if (!representable) continue;
            const double error = quorvane::test::envelope_error(got, r);
            errors.push_back(error);
            if (error > point_target(r)) ++worse_than_target;
            if (error <= 1e-13) ++within_flat;
            EXPECT_LE(error, 1e-10) << name << ": got " << got << " expected " << r.value << " at "
                                    << quorvane::test::describe(r);
        }
        std::sort(errors.begin(), errors.end());
        const std::size_t n = errors.size();
        const double median = n ? errors[n / 2] : 0.0;
        const double p999 = n ? errors[std::min(n - 1, static_cast<std::size_t>(0.999 * n))] : 0.0;
        const double worst = n ? errors.back() : 0.0;
        std::printf("%-6s %6zu %10.2e %10.2e %10.2e %7.1f%%  %d/%d/%d/%d/%d/%d\n", name.c_str(), n,
                    median, p999, worst, n ? 100.0 * within_flat / n : 100.0, flags[0], flags[1],
                    flags[2], flags[3], flags[4], flags[5]);
        EXPECT_LE(static_cast<double>(worse_than_target), 0.001 * static_cast<double>(n))
            << name << ": " << worse_than_target << " of " << n << " flag-0 points above their target";
    }
}

}  // namespace
