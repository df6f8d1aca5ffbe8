// The helpers the reflection formulas of the any-order evaluations share: sin(πx) and cos(πx)
// of an exactly reduced argument, the signs (−1)^m of negative integer orders, and the test
// for |z| so small that the series of J and I is its first term.
#include <cmath>

#include "functions/any_order.hpp"

namespace quorvane::detail {

namespace {

bool is_odd(double integer_value) { return std::fmod(integer_value, 2.0) != 0.0; }

}  // namespace

// x − 2·round(x/2) is exact in floating point, so the reduction loses nothing:
// H(−1/2, z) = ±i·H(1/2, z) exactly.
void sin_cos_pi(double x, double& s, double& c) {
    double r = std::fmod(x, 2.0);  // exact, in (−2, 2)
    if (r > 1.0) r -= 2.0;
    if (r < -1.0) r += 2.0;  // r in [−1, 1]
    double sign = 1.0;
    if (r > 0.5) {
        r = 1.0 - r;  // sin(π(1 − r)) = sin(πr), cos(π(1 − r)) = −cos(πr)
        sign = -1.0;
    } else if (r < -0.5) {
        r = -1.0 - r;
        sign = -1.0;
    }
    if (r == 0.5 || r == -0.5) {
        s = (r > 0.0) ? 1.0 : -1.0;
        c = 0.0;
        return;
    }
    // Near ±1/2 cos(πr) is small and cos of a rounded πr would be right only absolutely
    // (1e-16), a relative error 3e-17/d at r = ±(1/2 − d): both are formed from the exact
    // complement h = 1/2 − |r| instead (Sterbenz: exact for |r| >= 1/4), cos(πr) = sin(πh) and
    // sin(πr) = ±cos(πh), so that each keeps its relative accuracy.
    const double h = 0.5 - std::fabs(r);
    if (h < 0.25) {
        s = std::copysign(std::cos(math::pi * h), r);
        c = sign * std::sin(math::pi * h);
        return;
    }
    s = std::sin(math::pi * r);
    c = sign * std::cos(math::pi * r);
}

void alternate_signs(complex* r, int count, double first_order) {
    for (int k = 0; k < count; ++k)
        if (is_odd(first_order + k)) r[k] = -r[k];
}

bool series_is_first_term(complex z) {
    return complex_abs(z) <= std::sqrt(double_limits().underflow_limit);
}

}  // namespace quorvane::detail
