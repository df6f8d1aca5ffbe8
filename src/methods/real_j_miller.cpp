// real_j_miller: values proportional to J_λ(x), x > 0, by Miller's backward recurrence
// C_λ−1 = (2λ/x)·C_λ − C_λ+1 (DLMF 10.6.1) from C_L = 1, C_L+1 = 0 at L = μ + n + m, down to
// the orders ν = μ + n (top) and μ (the pair). The start yields C_λ = α·(J_λ·Y_L+1 − Y_λ·J_L+1)
// with α > 0, so C_λ follows J_λ with a positive factor once the part J_L+1/Y_L+1 of Y is
// negligible beside J_λ/Y_λ at the orders read (the caller's start, real_j_miller_steps).
//  * Steps above ν at orders >= x + 3·x^(1/3) + 3 are plain (the values grow downward without
//    cancellation there, and what such a step rounds changes the common factor of C_ν and
//    C_μ, which the caller fixes, or adds a part of Y that falls off downward), all others
//    compensated (real_recurrence_step.hpp): near the turning point the step's terms cancel by
//    up to a factor 2 and what a plain step loses there is passed on amplified below x
//    (measured: 16 ε at J_0.49(18.964) with plain steps from x up, 2.7 with compensated ones),
//    and between ν and μ each plain step's rounding stays in the ratio C_ν/C_μ (measured at
//    J_93.171(27.405): up to 5 ε with plain steps from ν down to x + 3·x^(1/3) + 3).
//  * The factor 2λ/x is carried as a double-double and stepped down by 2/x (SteppedFactor)
//    instead of being divided out at each order: no division on any step.
//  * Past 2^830 the values are rescaled by 2^−830 (exact), and the top read so far with them.
// false when the top falls below 1e-290 by that (the ratio of the ends underflows).
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"
#include "methods/real_recurrence_step.hpp"

namespace quorvane::detail {

namespace {

constexpr double rescale_bound = 0x1p830;
constexpr double rescale_factor = 0x1p-830;
constexpr double smallest_top = 1e-290;

}  // namespace

bool real_j_miller(double mu, int n, int m, double x, double cbrt_x, RealPair& pair,
                   double& top) {
    const int steps = n + m;
    SteppedFactor f(mu, static_cast<double>(steps), x);  // 2L/x at the start
    const double compensated_below = x + 3.0 * cbrt_x + 3.0;

    // C_λ+1 and C_λ, from λ = L down; k steps taken, λ = μ + steps − k.
    double upper = 0.0;
    double current = 1.0;
    double carried = 1.0;  // the top once read; rescaled with the values
    int k = 0;
    for (; k < m && mu + static_cast<double>(steps - k) >= compensated_below; ++k) {
        const double lower = f.t * current + (f.t_low * current - upper);
        upper = current;
        current = lower;
        f.down();
        if (std::fabs(current) > rescale_bound) {
            current *= rescale_factor;
            upper *= rescale_factor;
        }
    }
    CompensatedValue hi{upper, 0.0};
    CompensatedValue lo{current, 0.0};
    for (; k < steps; ++k) {
        if (k == m) carried = lo.c + lo.e;
        const CompensatedValue next = compensated_step(f.t, f.t_low, lo, {-hi.c, -hi.e});
        hi = lo;
        lo = next;
        f.down();
        if (std::fabs(lo.c) > rescale_bound) {
            lo = {lo.c * rescale_factor, lo.e * rescale_factor};
            hi = {hi.c * rescale_factor, hi.e * rescale_factor};
            if (k >= m) {
                carried *= rescale_factor;
                if (std::fabs(carried) < smallest_top) return false;
            }
        }
    }
    pair.low = lo.c + lo.e;
    pair.high = hi.c + hi.e;
    top = (n == 0) ? pair.low : carried;
    return true;
}

}  // namespace quorvane::detail
