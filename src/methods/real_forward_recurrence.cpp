// real_forward_recurrence: C_λ+1 = (2λ/x)·C_λ ∓ C_λ−1 (− for J and Y, + for K) or
// C_λ−1 − (2λ/x)·C_λ (I; DLMF 10.6.1, 10.29.1) from C_μ, C_μ+1 up `steps` orders. Stable for
// Y and K (the dominant solutions) at every order, for J below the turning point, where J and
// Y share one amplitude, and for I where ν² is small beside x (see real_i_forward_region).
// false when a value passes 1e290 (the value is left to the general path's overflow rules).
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/real_recurrence_step.hpp"

namespace quorvane::detail {

namespace {

constexpr double largest_value = 1e290;

}  // namespace

bool real_forward_recurrence(double mu, double x, int steps, RealPair pair, RealRecurrence kind,
                             double& value) {
    double lower = pair.low;
    double current = pair.high;
    if (steps == 0) {
        value = lower;
        return true;
    }
    // Exact steps throughout: where the terms cancel (J and Y below x, I) the plain step's
    // roundings are amplified, and where they do not (K, J and Y beyond x) its unit per step
    // adds up along the recurrence (measured with plain steps for K and for Y beyond x: K max
    // 9.4 ε instead of 6.0 over random orders, Y 9.7 instead of 5.0 over integer orders, for
    // half the time per step, about 4.5 ns instead of 9).
    const double product_sign = (kind == RealRecurrence::i) ? -1.0 : 1.0;
    const double other_sign = (kind == RealRecurrence::bessel) ? -1.0 : 1.0;
    for (int k = 1; k < steps; ++k) {
        const double c = product_sign * current;
        const double other = other_sign * lower;
        const double upper = exact_recurrence_step(mu, k, x, c, other);
        lower = current;
        current = upper;
        if (!(std::fabs(current) <= largest_value)) return false;
    }
    value = current;
    return true;
}

}  // namespace quorvane::detail
