// real_power_series: J_ν(x) or I_ν(x), x > 0, ν >= 0, by the ascending series
//   (x/2)^ν/Γ(ν+1) · Σ_k (∓x²/4)^k / (k! (ν+1)_k)          (DLMF 10.2.2, 10.25.2).
// The leading coefficient comes from pow(x/2, ν), whose base x/2 is exact, and Γ(ν+1) taken as
// ν·Γ(ν) for ν >= 1 so that the rounding of ν + 1 does not enter (at ν in [63, 64) it alone
// would cost 130 ε); below 1, Γ(ν+1) with ν + 1 in [1, 2), where ψ is below 0.5 and that
// rounding costs under 0.3 ε. Both library functions were measured against mpmath on
// [1, 171]: pow within 0.52 units in the last place, tgamma within 2.1 (mean 0.43).
// false when the coefficient is not a normal number above 1e-290 (the range edges are left to
// the general path), the series has not settled after its term bound, or, for J, the terms
// cancel by more than cancellation_bound.
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr int term_limit = 400;
constexpr double smallest_coefficient = 1e-290;
constexpr double largest_gamma_order = 170.0;  // Γ(ν) finite

}  // namespace

bool real_power_series(double nu, double x, bool modified, double cancellation_bound,
                       double& value) {
    if (!(nu >= 0.0 && nu <= largest_gamma_order && x > 0.0)) return false;
    const double half_x = 0.5 * x;
    double lead = 1.0;
    if (nu > 0.0) {
        const double power = std::pow(half_x, nu);
        const double gamma = (nu < 1.0) ? std::tgamma(nu + 1.0) : nu * std::tgamma(nu);
        lead = power / gamma;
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
