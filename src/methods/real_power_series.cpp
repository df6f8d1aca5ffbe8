// real_power_series: J_ν(x) or I_ν(x), x > 0, ν >= 0, by the ascending series
//   (x/2)^ν/Γ(ν+1) · Σ_k (∓x²/4)^k / (k! (ν+1)_k)          (DLMF 10.2.2, 10.25.2).
// The leading coefficient comes from pow(x/2, ν), whose base x/2 is exact, and Γ(ν+1) formed
// without the rounding of ν + 1 (at ν in [63, 64) it alone would cost 130 ε; see
// leading_coefficient).
// false when the coefficient is not a normal number above 1e-290 (the range edges are left to
// the general path), the series has not settled after its term bound, or, for J, the terms
// cancel by more than cancellation_bound.
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/reciprocal_gamma.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr int term_limit = 400;
constexpr double smallest_coefficient = 1e-290;
constexpr double largest_gamma_order = 170.0;  // Γ(ν) finite
constexpr double two_pi = 6.283185307179586;
constexpr double stirling_from = 12.0;
constexpr double stirling_to = 140.0;  // ν^ν finite

// (x/2)^ν/Γ(ν+1) for 0 < ν <= 170, half_x = x/2.
//  * ν < 12: Γ(ν+1) = Γ(1+μ)·ν(ν−1)…(μ+1), μ = ν − round(ν); the factors ν − j are exact
//    (an integer taken from ν leaves its bits), 1/Γ(1+μ) from the table;
//  * 12 <= ν <= 140: Stirling, Γ(ν+1) = √(2πν)·ν^ν·e^(−ν)·e^(S(ν)) with S the series of
//    DLMF 5.11.1 to the term in ν^−15 (the next one is 1.2e-19 at ν = 12), ν^ν from pow with
//    the exact base ν and e^(−ν) from exp of the exact ν, so that no rounding is amplified by
//    the order;
//  * above, ν·Γ(ν) from tgamma.
// About 40 ns instead of tgamma's 80 to 110 (measured here), at a like accuracy.
double leading_coefficient(double nu, double half_x) {
    const double power = std::pow(half_x, nu);
    if (nu < stirling_from) {
        const double n = std::nearbyint(nu);
        double g = 1.0 / reciprocal_gamma(nu - n);
        for (double j = 0.0; j < n; j += 1.0) g *= nu - j;
        return power / g;
    }
    if (nu <= stirling_to) {
        const double r = 1.0 / nu;
        const double r2 = r * r;
        const double s =
            r * (1.0 / 12 -
                 r2 * (1.0 / 360 -
                       r2 * (1.0 / 1260 -
                             r2 * (1.0 / 1680 -
                                   r2 * (1.0 / 1188 -
                                         r2 * (691.0 / 360360 -
                                               r2 * (1.0 / 156 - r2 * (3617.0 / 122400))))))));
        const double g = std::pow(nu, nu) * std::exp(-nu);
        return (power / g) / (std::sqrt(two_pi * nu) * std::exp(s));
    }
    return power / (nu * std::tgamma(nu));
}

}  // namespace

bool real_power_series(double nu, double x, bool modified, double cancellation_bound,
                       double& value) {
    if (!(nu >= 0.0 && nu <= largest_gamma_order && x > 0.0)) return false;
    const double half_x = 0.5 * x;
    double lead = 1.0;
    if (nu > 0.0) {
        lead = leading_coefficient(nu, half_x);
        if (!(lead >= smallest_coefficient && lead <= 1e290)) return false;
    }
    const double q = modified ? half_x * half_x : -(half_x * half_x);
    double term = 1.0;
    double sum = 1.0;
    double moduli = 1.0;
    int k = 1;
    for (; k <= term_limit; ++k) {
        term *= q / (k * (nu + k));
        sum += term;
        moduli += std::fabs(term);
        if (std::fabs(term) <= 0.5 * epsilon * std::fabs(sum)) break;
    }
    if (k > term_limit) return false;
    if (!modified && moduli > cancellation_bound * std::fabs(sum)) return false;
    value = lead * sum;
    return true;
}

}  // namespace quorvane::detail
