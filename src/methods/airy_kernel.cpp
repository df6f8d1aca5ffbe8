// airy_kernel: Ai(z) (derivative 0) or Ai'(z) (derivative 1) at one complex argument without
// input checks or flags, for the Airy driver and the large-order forms (which take the scaled
// functions at the points of their Airy-type expansions).
//
// |z| <= 1 (airy_ai_near_zero): the ascending series (airy_series), or for |z| < tolerance the
// two leading terms; times e^ζ, ζ = (2/3)·z^(3/2), when scaled.
// |z| > 1 (airy_ai_k_form): Ai(z) = (1/(π√3))·√z·K(1/3, ζ), Ai'(z) = −(1/(π√3))·z·K(2/3, ζ)
// (DLMF 9.6.1, 9.6.2), with K from k_evaluate when Re ζ >= 0 and Re z > 0, and from
// airy_continuation otherwise. ζ is carried in double-double form (airy_zeta): the evaluation
// takes the double nearest ζ, and where |ζ| >= large_z_bound the remainder δ is applied through
// the derivative in ζ, which keeps the error of the exponent's rounding (about |ζ|·1e-16) out
// of the result.
// scaled_airy_ai: the scaled value at any point, with the driver's treatment of Im z = −0 and of
// non-finite arguments, and the driver's values for a failed K evaluation.
#include <cmath>
#include <limits>

#include "methods/airy_methods.hpp"
#include "methods/k_methods.hpp"

namespace quorvane::detail {

namespace {
constexpr double ai_zero = 0.3550280538878172;        // Ai(0)
constexpr double ai_slope_zero = 0.2588194037928068;  // −Ai'(0)
constexpr double k_form_factor = 0.18377629847393068;  // 1/(π√3)
}  // namespace

complex airy_ai_near_zero(complex z, double abs_z, int derivative, Scaling scaling) {
    const Limits& p = double_limits();
    const double a = abs_z;
    const double tol = p.tolerance;
    const double d = derivative;
    complex value;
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
        return value;
    }
    complex s1, s2;
    airy_series(z, a, derivative, p, s1, s2);
    if (derivative == 0) {
        value = ai_zero * s1 - ai_slope_zero * (z * s2);
    } else {
        value = -ai_slope_zero * s2;
        if (a > tol) value += (ai_zero / (1.0 + d)) * ((z * z) * s1);
    }
    if (scaling == Scaling::scaled) value *= std::exp(math::two_thirds * (z * std::sqrt(z)));
    return value;
}

void airy_ai_k_form(complex z, int derivative, Scaling scaling, complex root, complex zeta,
                    complex zeta_low, complex& value, SequenceResult& result) {
    result = SequenceResult{};
    const Limits& p = double_limits();
    const double d = derivative;
    const double nu = (1.0 + d) / 3.0;
    const complex delta = zeta_low;
    const double r = zeta.real();
    const bool left = r < 0.0 || z.real() <= 0.0;

    complex k_value;
    if (left) {
        // Continuation of K from −ζ.
        const Rotation rotation = z.imag() < 0.0 ? Rotation::minus_pi : Rotation::plus_pi;
        // Below large_z_bound the remainder of ζ is under 2e-15 and is left out; above it the
        // continuation also gives K(ν + 1) for the derivative in ζ.
        const bool correct = complex_abs(zeta) >= p.large_z_bound;
        complex k_pair[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
        SequenceResult w;
        airy_continuation(zeta, nu, scaling, rotation, correct ? 2 : 1, k_pair, w, p);
        if (!w.ok()) {
            result.outcome = w.outcome;
            return;
        }
        if (k_pair[0] == complex(0.0, 0.0)) {
            result.zeroed = w.zeroed > 0 ? 1 : 0;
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
        k_evaluate(zeta, nu, scaling, 1, &k_value, w, p);
        // k_evaluate has no overflow outcome, and no convergence (the step estimate did not
        // converge) leaves the value unset: reported as such rather than formed from it.
        if (!w.ok()) {
            result.outcome = w.outcome;
            return;
        }
        if (w.zeroed > 0) {
            result.zeroed = 1;
            value = complex(0.0, 0.0);
            return;
        }
        // K is the recessive solution here: K(ν, ζ + δ) = K(ν, ζ)·e^(−δ)·(1 + O(δ/ζ)); the
        // scaled value e^ζ·K does not depend on δ to that order.
        if (scaling == Scaling::plain) k_value *= (1.0 - delta);
    }

    const complex s = k_form_factor * k_value;
    value = derivative == 0 ? root * s : -(z * s);
}

complex scaled_airy_ai(complex z, int derivative) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The value on the real axis from the upper side, as the driver takes it.
    if (z.imag() == 0.0) z = complex(z.real(), 0.0);
    const double a = complex_abs(z);
    if (in_airy_series_region(a)) return airy_ai_near_zero(z, a, derivative, Scaling::scaled);
    if (!std::isfinite(a)) return complex(nan, nan);
    const complex root = std::sqrt(z);
    complex zeta, zeta_low;
    airy_zeta(z, zeta, zeta_low);
    if (!std::isfinite(zeta.real()) || !std::isfinite(zeta.imag())) return complex(nan, nan);
    complex value;
    SequenceResult result;
    airy_ai_k_form(z, derivative, Scaling::scaled, root, zeta, zeta_low, value, result);
    if (!result.ok()) {
        return result.outcome == Outcome::overflow ? complex(inf, 0.0) : complex(nan, nan);
    }
    return value;
}

}  // namespace quorvane::detail
