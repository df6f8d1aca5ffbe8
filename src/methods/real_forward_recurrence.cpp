// real_forward_recurrence: C_λ+1 = (2λ/x)·C_λ ∓ C_λ−1 (− for J and Y, + for K; DLMF 10.6.1,
// 10.29.1) from C_μ, C_μ+1 up `steps` orders. Stable for Y and K (the dominant solutions) at
// every order, and for J below the turning point, where J and Y share one amplitude.
// false when a value passes 1e290 (the value is left to the general path's overflow rules).
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double largest_value = 1e290;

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

bool real_forward_recurrence(double mu, double x, int steps, RealPair pair, bool modified,
                             double& value) {
    const double sign = modified ? 1.0 : -1.0;
    double lower = pair.low;
    double current = pair.high;
    if (steps == 0) {
        value = lower;
        return true;
    }
    for (int k = 1; k < steps; ++k) {
        const double upper = compensated_step(mu, k, x, current, sign * lower);
        lower = current;
        current = upper;
        if (!(std::fabs(current) <= largest_value)) return false;
    }
    value = current;
    return true;
}

}  // namespace quorvane::detail
