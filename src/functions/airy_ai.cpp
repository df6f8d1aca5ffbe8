// airy_ai: the Airy function Ai(z) (derivative 0) or Ai'(z) (derivative 1) at one complex
// argument; the scaled form multiplies the value by e^ζ, ζ = (2/3)·z^(3/2).
//
// The values come from the Airy kernel (methods/airy_kernel.cpp): for |z| <= 1 the ascending
// series, for |z| > 1 Ai(z) = (1/(π√3))·√z·K(1/3, ζ), Ai'(z) = −(1/(π√3))·z·K(2/3, ζ)
// (DLMF 9.6.1, 9.6.2); off the real axis at |ζ| >= 20 (|z|³ >= 900) the large-|ζ| expansions
// instead (methods/airy_asymptotic.cpp, region select/complex_airy_region.hpp), asked after the
// flags and the plain values near the range limits, which stay those of the K form. The driver adds the input check, the loss-of-significance flags, the
// flags of a failed K evaluation and the plain values near the range limits: a plain value whose exponent Re ζ lies beyond exp_limit_reduced is formed from
// the scaled one and the factor e^(−ζ) (halved, so that no factor leaves the range before the
// product does); the size estimate e^(−Re ζ)·|z|^(1/4) refuses at once a value far beyond
// the overflow limit (flag 2) and returns 0 for one far below the underflow limit.
//
// error_flag: 0; 1 derivative not 0 or 1, or scaling neither plain nor scaled (NaN); 3, 4 |z| above
// the partial- or total-loss bound in its 2/3-power form (values computed all the same; a
// non-finite z gives NaN with flag 4); 2 overflow (value +∞); 5 an evaluation did not
// converge (value NaN). underflow_count: 1 when the value underflowed to 0, else 0.
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"
#include "methods/airy_methods.hpp"
#include "methods/real_airy.hpp"
#include "select/real_airy_region.hpp"
#include "select/complex_airy_region.hpp"
#include "methods/airy_asymptotic.hpp"

namespace quorvane::detail {

namespace {
// Where |Re ζ| exceeds exp_limit_reduced the value is e^(−ζ)·z^(∓1/4)/(2√π)·(1 + O(1/ζ))
// (DLMF 9.7.5, 9.7.6; the other exponential is smaller by e^(−2|Re ζ|)), so that
//     −Re ζ − ln|z|/4 − 1.2655 <= ln|value| <= −Re ζ + ln|z|/4 − 1.2655
// up to 1e-3. The value surely overflows when the lower bound exceeds ln of the largest
// double, and surely underflows to 0 when the upper bound lies below ln of half the smallest
// subnormal (−745.13); the constants below keep margins of 0.015 and 1.1.
constexpr double largest = machine::largest_finite;
constexpr double log_largest = 709.782712893384;
constexpr double log_two_sqrt_pi_plus = 1.28;
constexpr double log_smallest = -745.0;
constexpr double inf = std::numeric_limits<double>::infinity();
}  // namespace

void airy_ai(complex z, int derivative, Scaling scaling, complex& value, int& underflow_count,
             int& error_flag) {
    underflow_count = 0;
    // Also takes Im z = −0 as +0 (the upper side of the cut for √z, ζ and the continuation).
    if (!airy_request_check(z, derivative, scaling, value, error_flag)) return;
    if (real_airy_region(z, scaling)) {
        value = real_airy_ai(z.real(), derivative, scaling);
        return;
    }

    const Limits& p = double_limits();
    const double a = complex_abs(z);

    if (in_airy_series_region(a)) {
        value = airy_ai_near_zero(z, a, derivative, scaling);
        return;
    }

    // |z| > 1: the K form.
    complex c, zeta, delta;
    if (!airy_outer_setup(z, a, c, zeta, delta, value, error_flag)) return;
    const double r = zeta.real();

    const bool left = r < 0.0 || z.real() <= 0.0;
    if (scaling == Scaling::plain && ai_plain_near_range_limit(r, left, p)) {
        // Plain values near or beyond the limits of the double range. The size bounds above
        // decide only where they are conclusive: surely above the overflow limit (flag 2), or
        // surely below the smallest subnormal (0, underflow_count 1). In between the value is
        // formed from the scaled one, e^(−ζ)·(e^ζ·Ai), with the real exponent halved so that
        // no factor overflows or underflows before the product does; so overflow and underflow
        // are reported exactly where the value leaves the range.
        const double log_a = std::log(a);
        if (left && -r - 0.25 * log_a - log_two_sqrt_pi_plus > log_largest) {
            error_flag = 2;
            value = complex(inf, 0.0);
            return;
        }
        if (!left && -r + 0.25 * log_a < log_smallest) {
            underflow_count = 1;
            value = complex(0.0, 0.0);
            return;
        }
        // The scaled value from the K form itself, not from the real-axis method: on the real
        // axis (x in (100, 104], where plain Ai nears underflow) the product below is more
        // accurate with it (near-underflow table: max 0.75 ε for Ai, 1.02 ε for Ai′, against
        // 1.13 and 1.52 ε from the real method's scaled value).
        complex scaled;
        SequenceResult ws;
        airy_ai_k_form(z, derivative, Scaling::scaled, c, zeta, delta, scaled, ws);
        if (!ws.ok()) {
            error_flag = evaluation_failure_flag(ws.outcome);
            value = failure_value(error_flag);
            return;
        }
        const double half = std::exp(-0.5 * r);
        const double y = zeta.imag();
        value = ((scaled * (1.0 - delta)) * complex(std::cos(y), -std::sin(y))) * half;
        value *= half;
        if (!(complex_abs(value) <= largest)) {
            error_flag = 2;
            value = complex(inf, 0.0);
        } else if (value == complex(0.0, 0.0)) {
            underflow_count = 1;
        }
        return;
    }

    if (complex_airy_region_value(z, a, p, c, zeta, delta, AiryFunction::ai, derivative, scaling,
                                  value)) {
        return;
    }

    SequenceResult w;
    airy_ai_k_form(z, derivative, scaling, c, zeta, delta, value, w);
    if (!w.ok()) {
        error_flag = evaluation_failure_flag(w.outcome);
        value = failure_value(error_flag);
        return;
    }
    underflow_count = w.zeroed;
}

}  // namespace quorvane::detail
