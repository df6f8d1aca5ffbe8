// Outcome checks shared by the J and I reference tests: values in the double range are
// measured against the envelope, values beyond it must be flagged as overflow (2) or come back
// as zeros; the distribution of the errors is printed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "common/reference.hpp"

namespace quorvane::test {

// log10 of the largest double and of the smallest normal one.
inline const double log10_max = std::log10(std::numeric_limits<double>::max());
inline const double log10_min = std::log10(std::numeric_limits<double>::min());

// log10 of the plain value: the scaled ones carry e^(−|Im z|) (J) or e^(−|Re z|) (I).
inline double plain_log10(const ReferenceValue& r) {
    if (!r.scaled) return r.log10abs;
    const double removed = r.func == "J" ? std::fabs(r.z.imag()) : std::fabs(r.z.real());
    return r.log10abs + removed / std::log(10.0);
}

// Collects the outcome of every member and checks the rules that do not depend on the error
// distribution at once.
struct Tally {
    std::vector<double> errors;  // flag-0 members with an expected value in the double range
    // The subset away from the region where the algorithms lose digits by design: values
    // formed through an exponential of large argument (plain |log10 v| > 100, whose exponent
    // may carry a rounding error of about |ln v|·eps, as in the power series near underflow).
    // Large |z| and large orders belong to it: the uniform forms and the power series carry
    // their exponents (and the Airy argument) in double-double arithmetic.
    std::vector<double> core_errors;
    ErrorStats stats{"J and I"};
    int overflow_flagged = 0;     // expected beyond the range and flagged 2
    int underflow_zero = 0;       // expected below the range and returned 0
    int early_overflow = 0;       // in range, but flagged 2 near the top of the range
    int early_underflow = 0;      // in range, but returned 0 near the bottom of the range

    void check(const ReferenceValue& r, std::complex<double> got, int flag) {
        if (r.log10abs >= log10_max) {
            EXPECT_EQ(flag, 2) << describe(r) << " overflows";
            if (flag == 2) ++overflow_flagged;
            return;
        }
        if (r.log10abs <= log10_min) {
            // Below the normal range: an exact zero, or a tiny value of the right size.
            EXPECT_EQ(flag, 0) << describe(r);
            EXPECT_LE(std::abs(got), 1e-300) << describe(r);
            if (got == std::complex<double>(0.0, 0.0)) ++underflow_zero;
            return;
        }
        if (flag == 2) {
            // The overflow test works on exponent estimates with a margin below ln(max).
            EXPECT_GT(r.log10abs, 300.0) << describe(r) << " flagged as overflow";
            ++early_overflow;
            return;
        }
        ASSERT_EQ(flag, 0) << describe(r);
        if (got == std::complex<double>(0.0, 0.0) && r.value != std::complex<double>(0.0, 0.0)) {
            EXPECT_LT(r.log10abs, -290.0) << describe(r) << " returned as 0";
            ++early_underflow;
            return;
        }
        const double e = envelope_error(got, r);
        errors.push_back(e);
        if (std::fabs(plain_log10(r)) <= 100.0) core_errors.push_back(e);
        stats.add(e, r);
        EXPECT_LE(e, 1e-12) << describe(r) << " got " << got.real() << " " << got.imag()
                            << " expected " << r.value.real() << " " << r.value.imag();
    }

    void report() const {
        std::vector<double> sorted = errors;
        std::sort(sorted.begin(), sorted.end());
        const auto above = [&](double t) {
            return static_cast<long>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), t));
        };
        const auto quantile = [&](double q) {
            return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * (sorted.size() - 1))];
        };
        std::printf("%s\n", stats.summary().c_str());
        std::printf("  quantiles: 50%% %.2g, 90%% %.2g, 99%% %.2g, 99.9%% %.2g\n", quantile(0.5),
                    quantile(0.9), quantile(0.99), quantile(0.999));
        std::printf("  above 1e-15: %ld, above 1e-14: %ld, above 1e-13: %ld, above 1e-12: %ld\n",
                    above(1e-15), above(1e-14), above(1e-13), above(1e-12));
        std::printf("  core region: %zu values, %.4f%% within 1e-13, %.4f%% within 1e-14\n",
                    core_errors.size(), 100.0 * core_fraction_within(1e-13),
                    100.0 * core_fraction_within(1e-14));
        std::printf("  all: %.4f%% within 1e-13\n", 100.0 * fraction_within(1e-13));
        std::printf("  overflow flagged %d, underflow zero %d, early overflow %d, early zero %d\n",
                    overflow_flagged, underflow_zero, early_overflow, early_underflow);
    }

    static double fraction(const std::vector<double>& v, double t) {
        if (v.empty()) return 1.0;
        return static_cast<double>(std::count_if(v.begin(), v.end(),
                                                 [&](double e) { return e <= t; })) /
               v.size();
    }
    double fraction_within(double t) const { return fraction(errors, t); }
    double core_fraction_within(double t) const { return fraction(core_errors, t); }
};

}  // namespace quorvane::test
