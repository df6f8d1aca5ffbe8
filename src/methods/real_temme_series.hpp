// The gamma-function factors shared by Temme's series for Y and K (real_temme_y,
// real_temme_k), |μ| <= 1/2, from the Maclaurin series of 1/Γ(1 + x) (DLMF 5.7.1, generated
// table): 1/Γ(1 + μ), 1/Γ(1 − μ), their half sum Γ2 and their difference Γ1 over 2μ, formed
// without the cancellation of that difference at small μ.
#pragma once

#include <cmath>

#include "core/constants.hpp"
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

// The parts of f_0 = (μπ/sin μπ)·(Γ1·cosh σ + Γ2·ln(2/x)·sinh(σ)/σ), σ = μ·ln(2/x), that both
// series share: d = ln(2/x), e = e^σ = (x/2)^(−μ), the factor μπ/sin μπ and the bracket, kept
// apart so that each series multiplies them in its own order.
struct TemmeStart {
    double d;        // ln(2/x)
    double e;        // (x/2)^(−μ)
    double factor;   // μπ/sin(μπ), 1 at μ = 0
    double bracket;  // Γ1·cosh σ + Γ2·ln(2/x)·sinh(σ)/σ
};

inline TemmeStart temme_start(const TemmeGammas& g, double mu, double half_x) {
    TemmeStart t{};
    t.d = -std::log(half_x);
    const double sigma = mu * t.d;
    // e^σ = (x/2)^(−μ) from pow with the exact base x/2: through exp(μ·ln(2/x)) the rounding
    // of the logarithm would be amplified by σ (345 ε at x = 1e-300, μ = 1/2). Beyond |σ| = 1
    // cosh σ and ln(2/x)·sinh(σ)/σ = sinh(σ)/μ come from e^σ too.
    t.e = std::pow(half_x, -mu);
    const double pi_mu = math::pi * mu;
    t.factor = (pi_mu == 0.0) ? 1.0 : pi_mu / std::sin(pi_mu);
    if (std::fabs(sigma) < 1.0) {
        const double sinhc = (sigma == 0.0) ? 1.0 : std::sinh(sigma) / sigma;
        t.bracket = g.g1 * std::cosh(sigma) + g.g2 * sinhc * t.d;
    } else {
        const double inv = 1.0 / t.e;
        t.bracket = g.g1 * 0.5 * (t.e + inv) + g.g2 * (t.e - inv) / (2.0 * mu);
    }
    return t;
}

}  // namespace quorvane::detail
