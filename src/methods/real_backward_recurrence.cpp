// real_backward_recurrence: C_λ−1 = (2λ/x)·C_λ ∓ C_λ+1 (− for J, + for I; DLMF 10.6.1,
// 10.29.1) from the pair C_ν, C_ν+1, ν = base + top, down `steps` orders: the stable direction for J past the
// turning point (ν > x) and for I everywhere, and neutral for J below it, where J and Y share one
// amplitude. The values grow downward; past 1e250 they and `carried` are rescaled by 1e-250.
// false when carried falls below 1e-290 by that (the ratio of the ends underflows).
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double rescale_bound = 1e250;
constexpr double rescale_factor = 1e-250;
constexpr double smallest_top = 1e-290;

// (2λ/x)·c + other for the order λ = base + offset (the sum carried exactly as a
// double-double: rounding it would shift the order by up to an ulp, which near a zero of the
// values costs tens of ε), with the quotient 2λ/x and the product carried as double-doubles
// too, so that the step rounds once, at its result, also where the two terms cancel.
inline double compensated_step(double base, double offset, double x, double c, double other) {
    const dd::real lambda = dd::two_sum(base, offset);
    const double two_hi = lambda.hi + lambda.hi;
    const double t = two_hi / x;
    const dd::real tx = dd::two_prod(t, x);
    const double t_low = (((two_hi - tx.hi) - tx.lo) + (lambda.lo + lambda.lo)) / x;
    const dd::real p = dd::two_prod(t, c);
    const dd::real s = dd::two_sum(p.hi, other);
    return s.hi + (s.lo + (p.lo + t_low * c));
}

}  // namespace

bool real_backward_recurrence(double base, int top, double x, int steps, bool modified,
                              RealPair& pair, double& carried) {
    const double sign = modified ? 1.0 : -1.0;
    double upper = pair.high;   // C_λ+1
    double current = pair.low;  // C_λ
    for (int k = 0; k < steps; ++k) {
        const double lower = compensated_step(base, top - k, x, current, sign * upper);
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
