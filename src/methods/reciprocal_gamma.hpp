// reciprocal_gamma: 1/Γ(1 + μ) for |μ| <= 1/2, for the methods that need Γ of a fractional
// order as a factor of a value.
#pragma once

#include "methods/reciprocal_gamma_coefficients.hpp"

namespace quorvane::detail {

// 1/Γ(1 + μ), |μ| <= 1/2, from the Maclaurin series of 1/Γ (generated table, tail below
// 1e-19 there): the terms from μ⁴ on as four interleaved Horner chains in μ⁴ (coefficients
// i mod 4), then Horner's last four steps. About a third of the single chain's latency; the
// tail is at most 0.06 of the value, so its other rounding order does not show (measured
// against mpmath at 1001 points of [−1/2, 1/2]: max 0.77, mean 0.21 ulp, as Horner's).
inline double reciprocal_gamma(double mu) {
    static_assert(reciprocal_gamma_count % 4 == 0);
    const double m2 = mu * mu;
    const double m4 = m2 * m2;
    double c0 = 0.0, c1 = 0.0, c2 = 0.0, c3 = 0.0;
    for (int i = reciprocal_gamma_count - 4; i >= 4; i -= 4) {
        c0 = c0 * m4 + reciprocal_gamma_coefficients[i];
        c1 = c1 * m4 + reciprocal_gamma_coefficients[i + 1];
        c2 = c2 * m4 + reciprocal_gamma_coefficients[i + 2];
        c3 = c3 * m4 + reciprocal_gamma_coefficients[i + 3];
    }
    double s = (c0 + m2 * c2) + mu * (c1 + m2 * c3);
    for (int i = 3; i >= 0; --i) s = s * mu + reciprocal_gamma_coefficients[i];
    return s;
}

}  // namespace quorvane::detail
