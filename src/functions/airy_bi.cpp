// airy_bi: the Airy function Bi(z) (derivative 0) or Bi'(z) (derivative 1) at one complex
// argument; the scaled form multiplies the value by e^(−|Re ζ|), ζ = (2/3)·z^(3/2).
//
// |z| <= 1: the ascending series (airy_series), or for |z| < tolerance the leading term.
// |z| > 1 (DLMF 9.6.3, 9.6.4):
//     Bi(z) = √(z/3)·(I(−1/3, ζ) + I(1/3, ζ)),   Bi'(z) = (z/√3)·(I(−2/3, ζ) + I(2/3, ζ)),
// with I(ν) and I(1 − ν), I(2 − ν) from i_evaluate (ν = 1/3 for Bi, 2/3 for Bi') and the
// negative order from one step of the recurrence I(μ − 1) = I(μ + 1) + (2μ/ζ)·I(μ). When ζ lies in
// the left half-plane (or Re z <= 0) the evaluation takes ζ' = −ζ and I(μ, ζ'·e^(iφ)) =
// e^(iφμ)·I(μ, ζ'), φ = π above the real axis and −π below it (DLMF 10.34.1). A plain value
// whose exponent |Re ζ| lies beyond exp_limit_reduced is formed from the scaled one and the
// factor e^|Re ζ|; the size estimate e^|Re ζ|·|z|^(1/4) refuses at once a value far beyond
// the overflow limit (flag 2).
//
// Off the real axis at |ζ| >= 20 (|z|³ >= 900) the large-|ζ| expansions take the place of the I
// form (methods/airy_asymptotic.cpp, region select/complex_airy_region.hpp), asked after the
// flags and the plain values near the overflow limit (whose scaled value they then give).
//
// ζ is carried in double-double form (airy_zeta). Where |ζ| >= large_z_bound, I(ν + 1) is
// evaluated as well, so that Bi and Bi' are both at hand, and the remainder δ of ζ is applied
// through the derivatives dBi/dζ = Bi'/√z − Bi/(2z√z) and dBi'/dζ = √z·Bi − Bi'/(z√z).
//
// error_flag: 0; 1 derivative not 0 or 1, or scaling neither plain nor scaled (NaN); 3, 4 |z| above
// the partial- or total-loss bound in its 2/3-power form (values computed all the same; a
// non-finite z gives NaN with flag 4); 2 overflow (value +∞); 5 an evaluation did not
// converge (value NaN).
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "methods/i_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"
#include "methods/airy_methods.hpp"
#include "methods/real_airy.hpp"
#include "select/real_airy_region.hpp"
#include "select/complex_airy_region.hpp"
#include "methods/airy_asymptotic.hpp"

namespace quorvane::detail {

namespace {
constexpr double bi_zero = 0.6149266274460007;        // Bi(0)
constexpr double bi_slope_zero = 0.4482883573538264;  // Bi'(0)
constexpr double inv_sqrt3 = 0.5773502691896257;
// Where |Re ζ| exceeds exp_limit_reduced the value is dominated by one exponential,
// e^|Re ζ|·|z|^(∓1/4) times 1/√π on the right and at least 1/(2√π) elsewhere (DLMF 9.7.7,
// 9.7.8 and 9.2.10), so ln|value| >= |Re ζ| − ln|z|/4 − 1.2655 up to 1e-3: the value surely
// overflows when that bound (with a margin of 0.015) exceeds ln of the largest double.
constexpr double largest = machine::largest_finite;
constexpr double log_largest = 709.782712893384;
constexpr double log_two_sqrt_pi_plus = 1.28;
constexpr double inf = std::numeric_limits<double>::infinity();
}  // namespace

void airy_bi(complex z, int derivative, Scaling scaling, complex& value, int& error_flag) {
    // Also takes Im z = −0 as +0 (the upper side of the cut for √z, ζ and the rotation).
    if (!airy_request_check(z, derivative, scaling, value, error_flag)) return;
    if (real_airy_region(z, scaling)) {
        value = real_airy_bi(z.real(), derivative, scaling);
        return;
    }

    const Limits& p = double_limits();
    const double a = complex_abs(z);
    const double tol = p.tolerance;
    const double d = derivative;

    if (in_airy_series_region(a)) {
        if (a < tol) {
            value = complex((1.0 - d) * bi_zero + d * bi_slope_zero, 0.0);
            return;
        }
        complex s1, s2;
        airy_series(z, a, derivative, p, s1, s2);
        if (derivative == 0) {
            value = bi_zero * s1 + bi_slope_zero * (z * s2);
        } else {
            value = bi_slope_zero * s2;
            if (a > tol) value += (bi_zero / (1.0 + d)) * ((z * z) * s1);
        }
        if (scaling == Scaling::scaled) {
            const complex zeta = math::two_thirds * (z * std::sqrt(z));
            value *= std::exp(-std::fabs(zeta.real()));
        }
        return;
    }

    // |z| > 1: the I form.
    complex c, zeta, delta;
    if (!airy_outer_setup(z, a, c, zeta, delta, value, error_flag)) return;
    const double r = zeta.real();
    const bool rotated = r < 0.0 || z.real() <= 0.0;
    // |Re ζ| = ρ·Re ζ: the sign with which the remainder enters the scaling exponent.
    const double rho = rotated ? -1.0 : 1.0;

    if (scaling == Scaling::plain && bi_plain_near_range_limit(r, p)) {
        // Plain values near or beyond the overflow limit. The size bound above decides only
        // where the value surely overflows (flag 2); otherwise the value is formed from the scaled one and the factor
        // e^|Re ζ|, halved so that no factor overflows before the product does, and overflow
        // is reported exactly where the value leaves the double range.
        const double log_a = std::log(a);
        if (std::fabs(r) - 0.25 * log_a - log_two_sqrt_pi_plus > log_largest) {
            error_flag = 2;
            value = complex(inf, 0.0);
            return;
        }
        complex scaled;
        int flag = 0;
        airy_bi(z, derivative, Scaling::scaled, scaled, flag);
        if (flag == 2 || flag == 5) {
            error_flag = flag;
            value = failure_value(flag);
            return;
        }
        const double half = std::exp(0.5 * std::fabs(r));
        value = (scaled * (1.0 + rho * delta.real()) * half) * half;
        if (!(complex_abs(value) <= largest)) {
            error_flag = 2;
            value = complex(inf, 0.0);
        }
        return;
    }

    if (complex_airy_region_value(z, a, p, c, zeta, delta, AiryFunction::bi, derivative, scaling,
                                  value)) {
        return;
    }

    double phi = 0.0;
    complex zr = zeta;
    if (rotated) {
        phi = z.imag() < 0.0 ? -math::pi : math::pi;
        zr = -zeta;
    }

    // Two evaluations: I(ν) first, then I(ν'), I(ν' + 1), with ν = (1 + d)/3 and
    // ν' = (2 − d)/3 (scaled by e^(−Re ζ') in the scaled form). The first one's failure decides the
    // flag. The second one's count is examined as well: a failure there is reported (flag 2
    // or 5) instead of forming a value from members it did not set. Above large_z_bound the
    // first evaluation also gives I(ν + 1), so that Bi and Bi' are both at hand for the
    // remainder of ζ; below it the remainder is under 2e-15 and is left out.
    const bool correct = complex_abs(zeta) >= p.large_z_bound;
    const double nu_first = (1.0 + d) / 3.0;
    const double nu_second = (2.0 - d) / 3.0;
    complex first[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
    complex second[2];
    SequenceResult w;
    i_evaluate(zr, nu_first, scaling, correct ? 2 : 1, first, w, p);
    if (!w.ok()) {
        error_flag = evaluation_failure_flag(w.outcome);
        value = failure_value(error_flag);
        return;
    }
    i_evaluate(zr, nu_second, scaling, 2, second, w, p);
    if (!w.ok()) {
        error_flag = evaluation_failure_flag(w.outcome);
        value = failure_value(error_flag);
        return;
    }

    const complex e13(std::cos(phi / 3.0), std::sin(phi / 3.0));
    const complex e23(std::cos(2.0 * phi / 3.0), std::sin(2.0 * phi / 3.0));
    // t = e^(iφν)·I(ν) + e^(−iφν)·I(−ν), I(−ν) = I(2 − ν) + (2(1 − ν)/ζ')·I(1 − ν) for the
    // order ν of the requested function (1/3 for Bi, 2/3 for Bi').
    const complex* own = first;      // I(ν), I(ν + 1)
    const complex* other = second;   // I(1 − ν), I(2 − ν)
    const complex e_own = derivative == 0 ? e13 : e23;
    const complex i_minus = (2.0 * nu_second * other[0]) / zr + other[1];
    const complex t = inv_sqrt3 * (e_own * own[0] + std::conj(e_own) * i_minus);
    complex result = derivative == 0 ? c * t : z * t;
    if (correct) {
        // The companion function: I(−(1 − ν)) = I(1 + ν) + (2ν/ζ')·I(ν).
        const complex e_other = derivative == 0 ? e23 : e13;
        const complex other_minus = (2.0 * nu_first * own[0]) / zr + own[1];
        const complex u = inv_sqrt3 * (e_other * other[0] + std::conj(e_other) * other_minus);
        const complex zc = z * c;
        if (derivative == 0) {
            const complex bi_slope = z * u;
            result += delta * (bi_slope / c - result / (2.0 * zc));
        } else {
            const complex bi = c * u;
            result += delta * (c * bi - result / zc);
        }
    }
    // The scaling exponent −|Re ζ| also takes the remainder.
    if (scaling == Scaling::scaled && correct) result *= (1.0 - rho * delta.real());
    value = result;
}

}  // namespace quorvane::detail
