// airy_ai: the Airy function Ai(z) (derivative 0) or Ai'(z) (derivative 1) at one complex
// argument; scaling 2 multiplies the value by e^ζ, ζ = (2/3)·z^(3/2).
//
// |z| <= 1: the ascending series (airy_series), or for |z| < tolerance the two leading terms.
// |z| > 1: Ai(z) = (1/(π√3))·√z·K(1/3, ζ), Ai'(z) = −(1/(π√3))·z·K(2/3, ζ) (DLMF 9.6.1,
// 9.6.2), with K from k_evaluate when Re ζ >= 0 and Re z > 0, and from airy_continuation
// otherwise. Before the evaluation the size of a plain value is estimated from
// e^(−Re ζ)·|z|^(∓1/4): a value that would overflow is refused (flag 2), one that would
// underflow is 0 with underflow_count 1, and one near either limit is formed through a
// product rescaled by tolerance or its reciprocal.
//
// ζ is carried in double-double form (airy_zeta): the evaluation takes the double nearest ζ,
// and the remainder δ is applied through the derivative in ζ, which keeps the error of the
// exponent's rounding (about |ζ|·1e-16) out of the result.
//
// error_flag: 0; 1 derivative not 0 or 1, or scaling not 1 or 2 (value NaN); 3, 4 |z| above
// the partial- or total-loss bound in its 2/3-power form (values computed all the same; a
// non-finite z gives NaN with flag 4); 2 overflow (value +∞); 5 an evaluation did not
// converge (value NaN). underflow_count: 1 when the value underflowed to 0, else 0.
#include <cmath>
#include <limits>

#include "drivers/drivers.hpp"
#include "kfunc/kfunc.hpp"

namespace quorvane::detail {

namespace {
constexpr double ai_zero = 0.3550280538878172;        // Ai(0)
constexpr double ai_slope_zero = 0.2588194037928068;  // −Ai'(0)
constexpr double k_form_factor = 0.18377629847393068;  // 1/(π√3)
// ln of the largest double, and the margin by which the size estimate exceeds the true size
// of a value near the overflow limit (at least 0.5·ln|z| + 0.77 for Ai, 0.77 for Ai').
constexpr double log_largest = 709.782712893384;
constexpr double estimate_margin = 0.5;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
}  // namespace

void airy_ai(complex z, int derivative, int scaling, complex& value, int& underflow_count,
             int& error_flag) {
    underflow_count = 0;
    error_flag = 0;
    if ((derivative != 0 && derivative != 1) || (scaling != 1 && scaling != 2)) {
        error_flag = 1;
        value = complex(nan, nan);
        return;
    }
    // Ai is entire: the value on the cut is the same from both sides, and −0 is taken as +0 so
    // that √z, ζ and the continuation branch all come from the upper side.
    if (z.imag() == 0.0) z = complex(z.real(), 0.0);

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
        if (scaling == 2) value *= std::exp(0.6666666666666666 * (z * std::sqrt(z)));
        return;
    }

    // |z| > 1: the K form.
    const double nu = (1.0 + d) / 3.0;
    const double log_a = std::log(a);
    error_flag = significance_flag(a, 0.0, p.airy_partial_loss_bound, p.airy_total_loss_bound);
    if (!std::isfinite(a)) {
        value = complex(nan, nan);
        error_flag = 4;
        return;
    }
    const complex c = std::sqrt(z);
    complex zeta, delta;
    airy_zeta(z, zeta, delta);
    const double r = zeta.real();
    if (!std::isfinite(r) || !std::isfinite(zeta.imag())) {
        value = complex(nan, nan);
        error_flag = 4;
        return;
    }

    int mode = 0;  // 1: rescaled near overflow, 2: rescaled near underflow
    double sigma = 1.0;
    complex k_value;

    if (r < 0.0 || z.real() <= 0.0) {
        // Left case: continuation of K from −ζ.
        if (scaling == 1 && r <= -p.exp_limit_reduced) {
            const double estimate = -r + 0.25 * log_a;
            if (estimate > p.exp_limit) {
                if (estimate > log_largest + estimate_margin) {
                    error_flag = 2;
                    value = complex(inf, 0.0);
                    return;
                }
                // Near the limit of the double range the estimate alone cannot decide: form
                // the plain value from the scaled one, e^(−ζ)·(e^ζ·Ai), halving the real
                // exponent so that no factor overflows before the product does.
                complex scaled;
                int count = 0;
                int flag = 0;
                airy_ai(z, derivative, 2, scaled, count, flag);
                if (flag == 2 || flag == 5) {
                    error_flag = flag;
                    value = flag == 2 ? complex(inf, 0.0) : complex(nan, nan);
                    return;
                }
                const double half = std::exp(-0.5 * r);
                const double y = zeta.imag();
                value = ((scaled * (1.0 - delta)) * complex(std::cos(y), -std::sin(y))) * half;
                value *= half;
                if (!std::isfinite(value.real()) || !std::isfinite(value.imag())) {
                    error_flag = 2;
                    value = complex(inf, 0.0);
                }
                return;
            }
            mode = 1;
            sigma = tol;
        }
        const int rotation = z.imag() < 0.0 ? -1 : 1;
        complex k_pair[2];
        int w = 0;
        airy_continuation(zeta, nu, scaling, rotation, 2, k_pair, w, p.large_z_bound, tol,
                          p.exp_limit, p.exp_limit_reduced);
        if (w < 0) {
            error_flag = w == -1 ? 2 : 5;
            value = w == -1 ? complex(inf, 0.0) : complex(nan, nan);
            return;
        }
        if (k_pair[0] == complex(0.0, 0.0) && w > 0) underflow_count = 1;
        // Remainder of ζ through the derivative in ζ: K'(ν) = −K(ν + 1) + (ν/ζ)·K(ν), and for
        // scaled values (e^ζ K)' = e^ζ K + e^ζ K'.
        complex slope = -k_pair[1] + (nu / zeta) * k_pair[0];
        if (scaling == 2) slope += k_pair[0];
        k_value = k_pair[0] + delta * slope;
    } else {
        // Right case: K directly at ζ.
        if (scaling == 1 && r >= p.exp_limit_reduced) {
            const double estimate = -r - 0.25 * log_a;
            if (estimate < -p.exp_limit) {
                underflow_count = 1;
                value = complex(0.0, 0.0);
                return;
            }
            mode = 2;
            sigma = 1.0 / tol;
        }
        int w = 0;
        k_evaluate(zeta, nu, scaling, 1, &k_value, w, tol, p.exp_limit, p.exp_limit_reduced);
        // k_evaluate reports no overflow, but a count of −2 (its step estimate did not
        // converge) leaves the value unset: it is reported as flag 5 rather than formed.
        if (w < 0) {
            error_flag = w == -1 ? 2 : 5;
            value = w == -1 ? complex(inf, 0.0) : complex(nan, nan);
            return;
        }
        underflow_count = w > 0 ? 1 : 0;
        if (w > 0) k_value = complex(0.0, 0.0);
        // K is the recessive solution here: K(ν, ζ + δ) = K(ν, ζ)·e^(−δ)·(1 + O(δ/ζ)); the
        // scaled value e^ζ·K does not depend on δ to that order.
        if (scaling == 1) k_value *= (1.0 - delta);
    }

    complex s = k_form_factor * k_value;
    if (mode == 0) {
        value = derivative == 0 ? c * s : -(z * s);
    } else {
        s *= sigma;
        value = derivative == 0 ? (c * s) * (1.0 / sigma) : -(z * s) * (1.0 / sigma);
    }
    if (underflow_count == 1) value = complex(0.0, 0.0);
}

}  // namespace quorvane::detail
