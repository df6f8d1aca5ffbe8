// real_backward_recurrence: C_λ−1 = (2λ/x)·C_λ ∓ C_λ+1 (− for J, + for I; DLMF 10.6.1,
// 10.29.1) from the pair C_ν, C_ν+1, ν = base + top, down `steps` orders: the stable direction for J past the
// turning point (ν > x) and for I everywhere, and neutral for J below it, where J and Y share one
// amplitude. The values grow downward; past 2^830 they and `carried` are rescaled by 2^-830.
// false when carried falls below 1e-290 by that (the ratio of the ends underflows).
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/real_recurrence_step.hpp"

namespace quorvane::detail {

namespace {

// Powers of 2, so that rescaling is exact.
constexpr double rescale_bound = 0x1p830;    // about 7e249
constexpr double rescale_factor = 0x1p-830;
constexpr double smallest_top = 1e-290;

}  // namespace

bool real_backward_recurrence(double base, int top, double x, int steps, bool modified,
                              RealPair& pair, double& carried) {
    const double sign = modified ? 1.0 : -1.0;
    CompensatedValue upper{pair.high, 0.0};   // C_λ+1
    CompensatedValue current{pair.low, 0.0};  // C_λ
    // Plain steps for J well above x (no cancellation), compensated ones below
    // x + 3·x^(1/3) + 3: near the turning point the terms of J's step cancel by up to a factor
    // 2, and what the plain step loses there is passed on amplified below x (measured: 16 ε at
    // J_0.49(18.964) with plain steps from x up, 2.7 with exact ones). For I nothing cancels,
    // but the roundings of the steps add up in the pair's relative error, about √steps units:
    // plain steps up to compensated_i_steps, compensated ones on longer runs (measured on the
    // real-axis tables: turning point I 3.7 -> 3.1 eps max, 1.06 -> 0.87 mean; random orders
    // mean 1.13 -> 1.01).
    constexpr int compensated_i_steps = 16;
    const double compensated_below = modified ? (steps > compensated_i_steps ? INFINITY : 0.0)
                                              : x + 3.0 * std::cbrt(x) + 3.0;
    for (int k = 0; k < steps; ++k) {
        const double offset = top - k;
        CompensatedValue lower;
        if (base + offset < compensated_below) {
            lower = compensated_step(base, offset, x, current, {sign * upper.c, sign * upper.e});
        } else {
            lower.c = plain_recurrence_step(base, offset, x, current.c, sign * upper.c);
        }
        upper = current;
        current = lower;
        if (std::fabs(current.c) > rescale_bound) {
            current = {current.c * rescale_factor, current.e * rescale_factor};
            upper = {upper.c * rescale_factor, upper.e * rescale_factor};
            carried *= rescale_factor;
            if (std::fabs(carried) < smallest_top) return false;
        }
    }
    pair.low = current.c + current.e;
    pair.high = upper.c + upper.e;
    return true;
}

}  // namespace quorvane::detail
