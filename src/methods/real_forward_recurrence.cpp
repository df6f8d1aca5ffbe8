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
    if (steps == 0) {
        value = pair.low;
        return true;
    }
    // Compensated steps throughout (real_recurrence_step.hpp): measured with plain steps for K
    // and for Y beyond x, K lost up to 9.4 ε instead of 6.0 over random orders and Y 9.7
    // instead of 5.0 over integer orders.
    const double product_sign = (kind == RealRecurrence::i) ? -1.0 : 1.0;
    const double other_sign = (kind == RealRecurrence::bessel) ? -1.0 : 1.0;
    CompensatedValue lower{pair.low, 0.0};
    CompensatedValue current{pair.high, 0.0};
    if (kind == RealRecurrence::bessel) {
        // J and Y: the factor stepped up by 2/x instead of divided out at each order.
        SteppedFactor f(mu, 1.0, x);
        for (int k = 1; k < steps; ++k) {
            const CompensatedValue upper =
                compensated_step(f.t, f.t_low, current, {-lower.c, -lower.e});
            lower = current;
            current = upper;
            f.up();
            if (!(std::fabs(current.c) <= largest_value)) return false;
        }
        value = current.c + current.e;
        return true;
    }
    for (int k = 1; k < steps; ++k) {
        const CompensatedValue c{product_sign * current.c, product_sign * current.e};
        const CompensatedValue other{other_sign * lower.c, other_sign * lower.e};
        const CompensatedValue upper = compensated_step(mu, k, x, c, other);
        lower = current;
        current = upper;
        if (!(std::fabs(current.c) <= largest_value)) return false;
    }
    value = current.c + current.e;
    return true;
}

}  // namespace quorvane::detail
