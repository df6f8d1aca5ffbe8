// real_backward_recurrence: C_λ−1 = (2λ/x)·C_λ ∓ C_λ+1 (− for J, + for I; DLMF 10.6.1,
// 10.29.1) from the pair C_ν, C_ν+1, ν = base + top, down `steps` orders: the stable direction for J past the
// turning point (ν > x) and for I everywhere, and neutral for J below it, where J and Y share one
// amplitude. The values grow downward; past 1e250 they and `carried` are rescaled by 1e-250.
// false when carried falls below 1e-290 by that (the ratio of the ends underflows).
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/real_recurrence_step.hpp"

namespace quorvane::detail {

namespace {

constexpr double rescale_bound = 1e250;
constexpr double rescale_factor = 1e-250;
constexpr double smallest_top = 1e-290;

}  // namespace

bool real_backward_recurrence(double base, int top, double x, int steps, bool modified,
                              RealPair& pair, double& carried) {
    const double sign = modified ? 1.0 : -1.0;
    double upper = pair.high;   // C_λ+1
    double current = pair.low;  // C_λ
    // Plain steps for I and for J well above x (no cancellation), exact ones below x + 3·x^(1/3)
    // + 3: near the turning point the terms of J's step cancel by up to a factor 2, and what the
    // plain step loses there is passed on amplified below x (measured: 16 ε at J_0.49(18.964)
    // with plain steps from x up, 2.7 with exact ones).
    const double exact_below = modified ? 0.0 : x + 3.0 * std::cbrt(x) + 3.0;
    for (int k = 0; k < steps; ++k) {
        const double offset = top - k;
        const bool cancels = base + offset < exact_below;
        const double lower = cancels ? exact_recurrence_step(base, offset, x, current, sign * upper)
                                     : plain_recurrence_step(base, offset, x, current, sign * upper);
        upper = current;
        current = lower;
        if (std::fabs(current) > rescale_bound) {
            current *= rescale_factor;
            upper *= rescale_factor;
            carried *= rescale_factor;
            if (std::fabs(carried) < smallest_top) return false;
        }
    }
    pair.low = current;
    pair.high = upper;
    return true;
}

}  // namespace quorvane::detail
