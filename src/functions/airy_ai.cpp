// airy_ai: the Airy function Ai(z) (derivative 0) or Ai'(z) (derivative 1) at one complex
// argument; the scaled form multiplies the value by e^ζ, ζ = (2/3)·z^(3/2).
//
// |z| <= 1: the ascending series (airy_series), or for |z| < tolerance the two leading terms.
// |z| > 1: Ai(z) = (1/(π√3))·√z·K(1/3, ζ), Ai'(z) = −(1/(π√3))·z·K(2/3, ζ) (DLMF 9.6.1,
// 9.6.2), with K from k_evaluate when Re ζ >= 0 and Re z > 0, and from airy_continuation
// otherwise. A plain value whose exponent Re ζ lies beyond exp_limit_reduced is formed from
// the scaled one and the factor e^(−ζ) (halved, so that no factor leaves the range before the
// product does); the size estimate e^(−Re ζ)·|z|^(1/4) refuses at once a value far beyond
// the overflow limit (flag 2) and returns 0 for one far below the underflow limit.
//
// ζ is carried in double-double form (airy_zeta): the evaluation takes the double nearest ζ,
// and where |ζ| >= large_z_bound the remainder δ is applied through the derivative in ζ,
// which keeps the error of the exponent's rounding (about |ζ|·1e-16) out of the result.
//
// error_flag: 0; 1 derivative not 0 or 1, or scaling neither plain nor scaled (NaN); 3, 4 |z| above
// the partial- or total-loss bound in its 2/3-power form (values computed all the same; a
// non-finite z gives NaN with flag 4); 2 overflow (value +∞); 5 an evaluation did not
// converge (value NaN). underflow_count: 1 when the value underflowed to 0, else 0.
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "methods/k_methods.hpp"
#include "select/select.hpp"
#include "methods/airy_methods.hpp"

namespace quorvane::detail {

namespace {
constexpr double ai_zero = 0.3550280538878172;        // Ai(0)
constexpr double ai_slope_zero = 0.2588194037928068;  // −Ai'(0)
constexpr double k_form_factor = 0.18377629847393068;  // 1/(π√3)
// Where |Re ζ| exceeds exp_limit_reduced the value is e^(−ζ)·z^(∓1/4)/(2√π)·(1 + O(1/ζ))
// (DLMF 9.7.5, 9.7.6; the other exponential is smaller by e^(−2|Re ζ|)), so that
//     −Re ζ − ln|z|/4 − 1.2655 <= ln|value| <= −Re ζ + ln|z|/4 − 1.2655
// up to 1e-3. The value surely overflows when the lower bound exceeds ln of the largest
// double, and surely underflows to 0 when the upper bound lies below ln of half the smallest
// subnormal (−745.13); the constants below keep margins of 0.015 and 1.1.
constexpr double largest = 1.7976931348623157e308;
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

    const PrecisionParameters& p = precision_parameters();
    const double a = complex_abs(z);
    const double tol = p.tolerance;
    const double d = derivative;

    if (!(a > 1.0)) {
        if (a < tol) {
            // Two leading terms; no scaling factor (it is 1 to working precision).
            const double u = p.underflow_limit;
            if (derivative == 0) {
                const complex w = a > u ? ai_slope_zero * z : complex(0.0, 0.0);
                value = complex(ai_zero - w.real(), -w.imag());
            } else {
                const complex w = a > std::sqrt(u) ? 0.5 * (z * z) : complex(0.0, 0.0);
                value = complex(ai_zero * w.real() - ai_slope_zero, ai_zero * w.imag() - 0.0);
            }
            return;
        }
        complex s1, s2;
        airy_series(z, a, derivative, tol, s1, s2);
        if (derivative == 0) {
            value = ai_zero * s1 - ai_slope_zero * (z * s2);
        } else {
            value = -ai_slope_zero * s2;
            if (a > tol) value += (ai_zero / (1.0 + d)) * ((z * z) * s1);
        }
        if (scaling == Scaling::scaled) value *= std::exp(0.6666666666666666 * (z * std::sqrt(z)));
        return;
    }

    // |z| > 1: the K form.
    const double nu = (1.0 + d) / 3.0;
    const double log_a = std::log(a);
    complex c, zeta, delta;
    if (!airy_outer_setup(z, a, c, zeta, delta, value, error_flag)) return;
    const double r = zeta.real();

    const bool left = r < 0.0 || z.real() <= 0.0;
    if (scaling == Scaling::plain &&
        (left ? r <= -p.exp_limit_reduced : r >= p.exp_limit_reduced)) {
        // Plain values near or beyond the limits of the double range. The size bounds above
        // decide only where they are conclusive: surely above the overflow limit (flag 2), or
        // surely below the smallest subnormal (0, underflow_count 1). In between the value is
        // formed from the scaled one, e^(−ζ)·(e^ζ·Ai), with the real exponent halved so that
        // no factor overflows or underflows before the product does; so overflow and underflow
        // are reported exactly where the value leaves the range.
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
        complex scaled;
        int count = 0;
        int flag = 0;
        airy_ai(z, derivative, Scaling::scaled, scaled, count, flag);
        if (flag == 2 || flag == 5) {
            error_flag = flag;
            value = failure_value(flag);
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

    complex k_value;
    if (left) {
        // Continuation of K from −ζ.
        const Rotation rotation = z.imag() < 0.0 ? Rotation::minus_pi : Rotation::plus_pi;
        // Below large_z_bound the remainder of ζ is under 2e-15 and is left out; above it the
        // continuation also gives K(ν + 1) for the derivative in ζ.
        const bool correct = complex_abs(zeta) >= p.large_z_bound;
        complex k_pair[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
        SequenceResult w;
        airy_continuation(zeta, nu, scaling, rotation, correct ? 2 : 1, k_pair, w,
                          p.large_z_bound, tol, p.exp_limit, p.exp_limit_reduced);
        if (!w.ok()) {
            error_flag = evaluation_failure_flag(w.outcome);
            value = failure_value(error_flag);
            return;
        }
        if (k_pair[0] == complex(0.0, 0.0)) {
            underflow_count = w.zeroed > 0 ? 1 : 0;
            value = complex(0.0, 0.0);
            return;
        }
        k_value = k_pair[0];
        if (correct) {
            // Remainder of ζ through the derivative in ζ: K'(ν) = −K(ν + 1) + (ν/ζ)·K(ν), and
            // for scaled values (e^ζ K)' = e^ζ K + e^ζ K'.
            complex slope = -k_pair[1] + (nu / zeta) * k_pair[0];
            if (scaling == Scaling::scaled) slope += k_pair[0];
            k_value += delta * slope;
        }
    } else {
        // K directly at ζ.
        SequenceResult w;
        k_evaluate(zeta, nu, scaling, 1, &k_value, w, tol, p.exp_limit, p.exp_limit_reduced);
        // k_evaluate has no overflow outcome, and no convergence (the step estimate did not
        // converge) leaves the value unset: reported as flag 5 rather than formed from it.
        if (!w.ok()) {
            error_flag = evaluation_failure_flag(w.outcome);
            value = failure_value(error_flag);
            return;
        }
        if (w.zeroed > 0) {
            underflow_count = 1;
            value = complex(0.0, 0.0);
            return;
        }
        // K is the recessive solution here: K(ν, ζ + δ) = K(ν, ζ)·e^(−δ)·(1 + O(δ/ζ)); the
        // scaled value e^ζ·K does not depend on δ to that order.
        if (scaling == Scaling::plain) k_value *= (1.0 - delta);
    }

    const complex s = k_form_factor * k_value;
    value = derivative == 0 ? c * s : -(z * s);
}

}  // namespace quorvane::detail
