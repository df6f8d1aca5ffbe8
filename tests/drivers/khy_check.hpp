// Accuracy bookkeeping shared by the K, Hankel and Y reference tests (direct dispatch here and
// through the plug-in module in tests/module): the error of each point relative to the envelope
// (tests/common/reference.hpp), grouped by function, scaling, order range and half-plane, with
// the requirements for the points answered with flag 0 whose value is a normal double: none
// above 1e-12; at least 99.9 % within 1e-13 where the order and |z| are moderate (|ν| at most the
// large-order bound, |z| at most 100), and also over the whole plane, large orders and large |z|
// included (the exponents of the uniform expansions, of size up to |ν| + |z|, are formed in
// double-double arithmetic, so they cost no error of size ε·(|ν| + |z|)).
// Values below 1000·2^−1022/2^−52 ≈ 1e−289 may come back as underflowed zeros (the routines set
// members to zero at that threshold). Values beyond the double range must come back as
// overflow (flag 2) or as an underflowed zero; flag 2 for a representable value is accepted only
// within 28 decades of the overflow limit: there the pre-tests decide from leading terms, and for
// large orders an intermediate Hankel function (|H| ~ |Y|·e^|Im z| in scaled Y) can overflow
// while the result does not.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/reference.hpp"

namespace quorvane::test {
namespace khy {

inline constexpr double target = 1e-13;
inline constexpr double worst_allowed = 1e-12;
inline constexpr double large_order_bound = 85.92135864716212;

// Sorted errors of one group, with quantiles for the report.
struct Distribution {
    std::vector<double> errors;
    void add(double e) { errors.push_back(e); }
    std::string report(const std::string& name) {
        if (errors.empty()) return name + ": none";
        std::sort(errors.begin(), errors.end());
        auto q = [&](double p) {
            const std::size_t k = std::min(errors.size() - 1,
                                           static_cast<std::size_t>(p * (errors.size() - 1)));
            return errors[k];
        };
        const auto within = std::count_if(errors.begin(), errors.end(),
                                          [](double e) { return e <= target; });
        char text[300];
        std::snprintf(text, sizeof text,
                      "%-22s n=%5zu  median %.1e  p90 %.1e  p99 %.1e  p99.9 %.1e  max %.1e  "
                      "<=1e-13: %.3f%%",
                      name.c_str(), errors.size(), q(0.5), q(0.9), q(0.99), q(0.999),
                      errors.back(), 100.0 * within / errors.size());
        return text;
    }
};

struct Summary {
    std::map<std::string, Distribution> groups;
    Distribution all;
    Distribution moderate;     // |ν| <= large-order bound and |z| <= 100
    std::size_t within_target = 0;  // within 1e-13, anywhere in the plane
    int flagged_loss = 0;     // flags 3 and 4 (reduced precision announced)
    int near_overflow = 0;    // flag 2 within the tolerated decades below the limit
    int underflowed = 0;      // reference below the double range, answered 0 or tiny
    int overflowed = 0;       // reference above the double range, answered with flag 2
    std::vector<std::string> failures;
};

inline bool overflows(const ReferenceValue& r) { return r.log10abs >= 308.25; }

inline void check_point(const ReferenceValue& r, std::complex<double> got, int flag,
                 const std::string& group, Summary& s) {
    if (std::isnan(r.value.real()) || std::isnan(r.value.imag())) return;  // pole: not here
    if (r.log10abs < -288.0 && got == std::complex<double>(0.0, 0.0) &&
        (flag == 0 || flag == 3 || flag == 4)) {
        ++s.underflowed;  // below the routines' underflow threshold
        return;
    }
    if (in_double_range(r)) {
        if (flag == 0) {
            const double e = envelope_error(got, r);
            s.groups[group].add(e);
            s.all.add(e);
            if (e <= target) ++s.within_target;
            if (std::fabs(r.nu) <= large_order_bound && std::abs(r.z) <= 100.0) s.moderate.add(e);
            if (!(e <= worst_allowed)) {
                s.failures.push_back(describe(r) + ": error " + std::to_string(e));
            }
        } else if (flag == 3 || flag == 4) {
            ++s.flagged_loss;
        } else if (flag == 2 && r.log10abs > 280.0) {
            ++s.near_overflow;
        } else {
            s.failures.push_back(describe(r) + ": flag " + std::to_string(flag) +
                                 " for a representable value, log10|v| = " +
                                 std::to_string(r.log10abs));
        }
        return;
    }
    if (overflows(r)) {
        if (flag == 2) {
            ++s.overflowed;
        } else {
            s.failures.push_back(describe(r) + ": overflowing value answered with flag " +
                                 std::to_string(flag));
        }
        return;
    }
    // Below the normal range: zero or a subnormal-sized value, flag 0 (or a loss flag).
    if ((flag == 0 || flag == 3 || flag == 4) && std::abs(got) < 1e-290) {
        ++s.underflowed;
    } else {
        char text[120];
        std::snprintf(text, sizeof text, ": underflowing value answered %.3g with flag %d",
                      std::abs(got), flag);
        s.failures.push_back(describe(r) + text);
    }
}

inline std::string group_of(const ReferenceValue& r) {
    const char* side = r.z.real() < 0.0 ? "left" : "right";
    const char* order = std::fabs(r.nu) > large_order_bound ? "large" : "moderate";
    return r.func + (r.scaled ? " scaled " : " plain ") + order + " " + side;
}

inline void report(Summary& s, const std::string& title) {
    std::printf("%s\n", title.c_str());
    for (auto& [name, d] : s.groups) std::printf("  %s\n", d.report(name).c_str());
    std::printf("  %s\n", s.all.report("all flag-0").c_str());
    std::printf("  %s\n", s.moderate.report("|nu|<=85.9, |z|<=100").c_str());
    std::printf("  within 1e-13 over the whole plane: %.3f%%\n",
                s.all.errors.empty() ? 0.0 : 100.0 * s.within_target / s.all.errors.size());
    std::printf("  loss flags 3/4: %d, flag 2 near the limit: %d, overflow as flag 2: %d, "
                "underflow as 0: %d, failures: %zu\n",
                s.flagged_loss, s.near_overflow, s.overflowed, s.underflowed, s.failures.size());
    for (std::size_t k = 0; k < s.failures.size() && k < 40; ++k)
        std::printf("    FAIL %s\n", s.failures[k].c_str());
}

inline void expect_targets(Summary& s) {
    EXPECT_TRUE(s.failures.empty()) << s.failures.size() << " failures, first: "
                                    << (s.failures.empty() ? "" : s.failures[0]);
    ASSERT_FALSE(s.all.errors.empty());
    EXPECT_GE(static_cast<double>(s.within_target),
              0.999 * static_cast<double>(s.all.errors.size()));
    const auto within = std::count_if(s.moderate.errors.begin(), s.moderate.errors.end(),
                                      [](double e) { return e <= target; });
    EXPECT_GE(static_cast<double>(within),
              0.999 * static_cast<double>(s.moderate.errors.size()));
}

}  // namespace khy
}  // namespace quorvane::test
