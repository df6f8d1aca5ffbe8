// complex_abs: |z| as a·sqrt(1 + (b/a)²) with a the larger component, so that neither squaring
// overflows nor a tiny component underflows to zero; larger_magnitude: max(|u|, |v|) of two
// parts, NaN-ignoring as std::fmax.
//
// Both are inline: they run in the inner loops of the recurrences and expansions (7 to 50
// moduli per evaluation), where an out-of-line call (and libm's fmax) cost 15–30 % of the time.
//
// complex_abs: a NaN part gives NaN; one infinite part gives +inf. Two infinite parts also give
// +inf: the formula alone would give inf·sqrt(1 + inf/inf) = NaN, and a NaN modulus passes
// every strict range test of the callers (an infinite argument would then go unflagged).
#pragma once

#include <cmath>
#include <complex>

namespace quorvane::detail {

inline double complex_abs(std::complex<double> z) {
    const double a = std::fabs(z.real());
    const double b = std::fabs(z.imag());
    const double s = a + b;
    if (s == 0.0) return 0.0;
    if (a == INFINITY && b == INFINITY) return INFINITY;
    if (a > b) {
        const double q = b / a;
        return a * std::sqrt(1.0 + q * q);
    }
    const double q = a / b;
    return b * std::sqrt(1.0 + q * q);
}

// max(u, v) with std::fmax's treatment of NaN (a NaN argument is ignored; NaN only when both
// are NaN), without the libm call: std::max(u, v) would give NaN for a NaN u and v for a NaN v.
// For the magnitudes it is used on (u, v >= 0 or NaN) it is std::fmax bit for bit.
inline double max_ignoring_nan(double u, double v) { return (v > u || u != u) ? v : u; }

// The larger of |Re v| and |Im v|; NaN only when both parts are NaN (as std::fmax of them).
inline double larger_magnitude(std::complex<double> v) {
    return max_ignoring_nan(std::fabs(v.real()), std::fabs(v.imag()));
}

}  // namespace quorvane::detail
