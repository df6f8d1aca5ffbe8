// Error measure of the Airy reference tests (drivers and module): relative to the envelope of
// tools/refgen.py, or, for a value inside the double range whose envelope overflows (plain Ai
// next to an overflowing Bi, near the overflow limit), relative to the value's own modulus (no
// zeros lie there: one exponential dominates). Such a value must still be returned.
#pragma once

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

}  // namespace quorvane::test
