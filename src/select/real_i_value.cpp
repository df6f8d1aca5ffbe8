// real_i_value: I_ν(x), ν >= 0, x > 0, plain or times e^(−x), in real arithmetic. Chain of
// decisions (predicates in real_general_region.hpp):
//  * the ascending series (positive terms) where it needs few terms;
//  * x >= 20: the large-x expansion at ν where it converges without cancellation;
//  * x >= 20 and ν² small beside x: the expansion at μ, μ + 1 and forward recurrence;
//  * otherwise, for x <= ν + 100, the ratio fraction at ν and backward recurrence to μ = ν − round(ν), normalised
//    by the Wronskian I_μ·K_μ+1 + I_μ+1·K_μ = 1/x (DLMF 10.28.2) with K_μ, K_μ+1 from Temme's
//    series (x <= 1.4) or Steed's fraction; with scaled K it gives e^(−x)·I directly.
// false when a method declines or the value leaves [1e-280, 1e280].
#include <cmath>

#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_ik_region.hpp"

namespace quorvane::detail {

bool real_i_value(double nu, double x, Scaling scaling, double& value) {
    // Large order: the real uniform expansion (select/real_large_order_ik_region.hpp).
    if (real_large_order_i_region(nu, x)) {
        return real_large_order_ik_value(Family::i, nu, x, scaling, value);
    }
    const bool scaled = scaling == Scaling::scaled;
    double v = 0.0;
    if (real_i_series_region(nu, x) && real_power_series(nu, x, true, 0.0, v)) {
        if (scaled) v *= std::exp(-x);
    } else if (real_i_asymptotic_region(x) && real_i_asymptotic(nu, x, v)) {
        if (!scaled) {
            if (x > 700.0) return false;
            v *= std::exp(x);
        }
    } else if (real_i_forward_region(nu, x)) {
        const double n = std::nearbyint(nu);
        const double mu = nu - n;
        RealPair pair;
        if (!real_i_asymptotic(mu, x, pair.low) || !real_i_asymptotic(mu + 1.0, x, pair.high)) {
            return false;
        }
        if (!real_forward_recurrence(mu, x, static_cast<int>(n), pair, RealRecurrence::i, v)) {
            return false;
        }
        if (!scaled) {
            if (x > 700.0) return false;
            v *= std::exp(x);
        }
    } else if (real_i_fraction_region(nu, x)) {
        const double n = std::nearbyint(nu);
        const double mu = nu - n;
        const int steps = static_cast<int>(n);
        double ratio = 0.0;
        int sign = 1;
        if (!real_ratio_fraction(nu, x, true, ratio, sign)) return false;
        RealPair c{1.0, ratio};
        double top = 1.0;
        if (!real_backward_recurrence(mu, steps, x, steps, true, c, top)) return false;
        RealPair k;
        if (real_temme_k_region(x)) {
            if (!real_temme_k(mu, x, true, k)) return false;
        } else if (real_k_asymptotic_region(x)) {
            if (!real_k_asymptotic(mu, x, k)) return false;
        } else if (!real_steed_k(mu, x, k)) {
            return false;
        }
        // e^(−x)·I_μ = s·c.low with s·(c.low·e^x·K_μ+1 + c.high·e^x·K_μ) = 1/x.
        const double s = (1.0 / x) / (c.low * k.high + c.high * k.low);
        v = s * top;
        if (!scaled) {
            if (x > 700.0) return false;
            v *= std::exp(x);
        }
    } else {
        return false;
    }
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
