// The gamma-function factors shared by Temme's series for Y and K (real_temme_y,
// real_temme_k), |μ| <= 1/2, from the Maclaurin series of 1/Γ(1 + x) (DLMF 5.7.1, generated
// table): 1/Γ(1 + μ), 1/Γ(1 − μ), their half sum Γ2 and their difference Γ1 over 2μ, formed
// without the cancellation of that difference at small μ.
#pragma once

#include "methods/reciprocal_gamma_coefficients.hpp"

namespace quorvane::detail {

struct TemmeGammas {
    double g1;        // (1/Γ(1−μ) − 1/Γ(1+μ))/(2μ)
    double g2;        // (1/Γ(1−μ) + 1/Γ(1+μ))/2
    double g_plus;    // 1/Γ(1+μ)
    double g_minus;   // 1/Γ(1−μ)
};

inline TemmeGammas temme_gammas(double mu) {
    const double m2 = mu * mu;
    double even = 0.0;
    double odd = 0.0;
    for (int i = reciprocal_gamma_count - 2; i >= 0; i -= 2) {
        even = even * m2 + reciprocal_gamma_coefficients[i];
        odd = odd * m2 + reciprocal_gamma_coefficients[i + 1];
    }
    return {-odd, even, even + mu * odd, even - mu * odd};
}

}  // namespace quorvane::detail
