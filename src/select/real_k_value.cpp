// real_k_value: K_ν(x), ν >= 0, x > 0, plain or times e^x, in real arithmetic: K_μ, K_μ+1 at the
// reduced order μ = ν − round(ν), |μ| <= 1/2, by Temme's series (x <= 1.4), Steed's fraction
// (1.4 < x < 20) or the large-x expansion (x >= 20), then forward recurrence to ν (stable for
// K); at large x and ν >= 8 with ν² <= 8x the expansion at ν itself. Plain values in
// real_k_plain_from_scaled_region come from the scaled one times e^(−x), in two halves above
// real_k_split_exponent_above, so that values down into the subnormal range (and 0 below it)
// come back as the general path's do there (k_real_underflow_region). false when a method
// declines or the value (there: the scaled one) leaves [1e-280, 1e280].
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_ik_region.hpp"

namespace quorvane::detail {

namespace {

// e^x·K = scaled → K: one factor e^(−x) up to real_k_split_exponent_above; beyond, e^(−x/2)
// in double-double, applied twice with the low parts and with the rounding error of the
// large-x expansions' factor √(π/(2x)) taken out (the scaled value there is that factor times
// sums and recurrences, linear in it), so that the product rounds once (in the subnormal
// range, to its absolute grid) and adds no error of e^(−x) or √(π/(2x)) of its own.
double plain_from_scaled(double scaled, double x) {
    if (!(x > real_k_split_exponent_above)) return scaled * std::exp(-x);
    const dd::real half = dd::exp(-0.5 * x);
    const double delta = real_k_asymptotic_amplitude_error(x);
    const dd::real once = dd::two_prod(scaled, half.hi);
    const double first_lo = once.lo + scaled * half.lo + once.hi * delta;
    return once.hi * half.hi + (once.hi * half.lo + first_lo * half.hi);
}

}  // namespace

bool real_k_value(double nu, double x, Scaling scaling, double& value) {
    // Large order: the real uniform expansion (select/real_large_order_ik_region.hpp).
    if (real_large_order_k_region(nu, x, scaling)) {
        return real_large_order_ik_value(Family::k, nu, x, scaling, value);
    }
    const double n = std::nearbyint(nu);
    const double mu = nu - n;
    const int steps = static_cast<int>(n);
    const bool scaled = scaling == Scaling::scaled;
    if (!scaled && real_k_plain_from_scaled_region(nu, x) && x >= real_k_plain_zero_from) {
        value = 0.0;
        return true;
    }
    if (real_k_order_asymptotic_region(nu, x)) {
        double v = 0.0;
        if (!real_k_asymptotic_order(nu, x, v)) return false;
        if (!scaled) {
            if (!real_k_plain_from_scaled_region(nu, x)) {
                v *= std::exp(-x);
            } else if (real_value_in_range(v)) {
                value = plain_from_scaled(v, x);
                return true;
            }
        }
        if (!real_value_in_range(v)) return false;
        value = v;
        return true;
    }
    RealPair k;
    if (real_temme_k_region(x)) {
        double v = 0.0;
        if (!real_temme_k(mu, x, scaled, k) ||
            !real_forward_recurrence(mu, x, steps, k, RealRecurrence::k, v) ||
            !real_value_in_range(v)) {
            return false;
        }
        value = v;
        return true;
    }
    if (real_k_asymptotic_region(x) && steps == 0) {
        // K_μ alone (ν = μ <= 1/2): the same sum and factor as the pair's low member.
        if (!real_k_asymptotic_order(mu, x, k.low)) return false;
    } else if (real_k_asymptotic_region(x)) {
        if (!real_k_asymptotic(mu, x, k)) return false;
    } else if (!real_steed_k(mu, x, k)) {
        return false;
    }
    double v = 0.0;
    if (!real_forward_recurrence(mu, x, steps, k, RealRecurrence::k, v)) return false;
    if (scaled) {
        if (!real_value_in_range(v)) return false;
        value = v;
        return true;
    }
    // Plain: v·e^(−x) in range, or in real_k_plain_from_scaled_region any plain value of a
    // scaled one in range, down to the subnormal range.
    if (!real_k_plain_from_scaled_region(nu, x)) {
        v *= std::exp(-x);
        if (!real_value_in_range(v)) return false;
        value = v;
        return true;
    }
    if (!real_value_in_range(v)) return false;
    value = plain_from_scaled(v, x);
    return true;
}

}  // namespace quorvane::detail
