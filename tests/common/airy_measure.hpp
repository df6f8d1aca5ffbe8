// Error measure of the Airy reference tests (drivers and module): relative to the envelope of
// tools/refgen.py, or, for a value inside the double range whose envelope overflows (plain Ai
// next to an overflowing Bi, near the overflow limit), relative to the value's own modulus (no
// zeros lie there: one exponential dominates). Such a value must still be returned.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "common/reference.hpp"

namespace quorvane::test {

inline bool representable_beside_infinite_envelope(const ReferenceValue& r) {
    const double hi = std::log10(std::numeric_limits<double>::max());
    const double lo = std::log10(std::numeric_limits<double>::min());
    return std::isfinite(r.value.real()) && std::isfinite(r.value.imag()) &&
           std::isinf(r.env) && r.log10abs > lo && r.log10abs < hi;
}

inline double measured_error(std::complex<double> got, const ReferenceValue& r) {
    if (!std::isinf(r.env)) return envelope_error(got, r);
    if (!std::isfinite(got.real()) || !std::isfinite(got.imag())) {
        return std::numeric_limits<double>::infinity();
    }
    return std::abs(got - r.value) / std::abs(r.value);
}

// A value the table holds inside the double range (by the envelope, or beside an infinite one).
inline bool representable(const ReferenceValue& r) {
    return in_double_range(r) || representable_beside_infinite_envelope(r);
}

// The checks of a representable row: flag 0 (3 above the partial-loss bound |z| = 1024) and an
// error of at most 1e-10. Returns false when the flag is not the expected one (the error is then
// not measured); otherwise error holds the measured error.
inline bool check_representable(const ReferenceValue& r, std::complex<double> got, int flag,
                                double& error) {
    const int expected_flag = std::abs(r.z) > 1024.0 ? 3 : 0;
    EXPECT_EQ(flag, expected_flag) << describe(r);
    if (flag != expected_flag) return false;
    error = measured_error(got, r);
    EXPECT_LE(error, 1e-10) << describe(r) << " got " << got << " want " << r.value;
    return true;
}

}  // namespace quorvane::test
