// complex_abs: |z| as a·sqrt(1 + (b/a)²) with a the larger component, so that neither squaring
// overflows nor a tiny component underflows to zero.
//
// A NaN part gives NaN; one infinite part gives +inf. Two infinite parts also give +inf: the
// formula alone would give inf·sqrt(1 + inf/inf) = NaN, and a NaN modulus passes every strict
// range test of the callers (an infinite argument would then go unflagged).
#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

double complex_abs(complex z) {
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

}  // namespace quorvane::detail
