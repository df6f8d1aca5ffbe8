// real_k_value: K_ν(x), ν >= 0, x > 0, plain or times e^x, in real arithmetic: K_μ, K_μ+1 at the
// reduced order μ = ν − round(ν), |μ| <= 1/2, by Temme's series (x <= 1.4), Steed's fraction
// (1.4 < x < 20) or the large-x expansion (x >= 20), then forward recurrence to ν (stable for
// K); at large x and ν >= 8 with ν² <= 8x the expansion at ν itself. false when a method declines or the value leaves [1e-280, 1e280].
#include <cmath>

#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

bool real_k_value(double nu, double x, Scaling scaling, double& value) {
    const double n = std::nearbyint(nu);
    const double mu = nu - n;
    const int steps = static_cast<int>(n);
    const bool scaled = scaling == Scaling::scaled;
    if (real_k_order_asymptotic_region(nu, x)) {
        double v = 0.0;
        if (!real_k_asymptotic_order(nu, x, v)) return false;
        if (!scaled) v *= std::exp(-x);
        if (!real_value_in_range(v)) return false;
        value = v;
        return true;
    }
    RealPair k;
    double factor = 1.0;  // from the pair's scaling to the requested one
    if (real_temme_k_region(x)) {
        if (!real_temme_k(mu, x, scaled, k)) return false;
    } else {
        if (real_k_asymptotic_region(x)) {
            if (!real_k_asymptotic(mu, x, k)) return false;
        } else if (!real_steed_k(mu, x, k)) {
            return false;
        }
        if (!scaled) factor = std::exp(-x);
    }
    double v = 0.0;
    if (!real_forward_recurrence(mu, x, steps, k, RealRecurrence::k, v)) return false;
    v *= factor;
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
