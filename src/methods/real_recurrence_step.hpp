// One step of the three-term recurrences of the real-axis methods, (2λ/x)·c + other, for the
// order λ = base + offset (the sum carried exactly as a double-double: rounding it would shift
// the order by up to an ulp, which near a zero of the values costs tens of ε) and with the
// quotient 2λ/x carried as a double-double too (its rounding, one unit per step, would add up
// along the recurrence). Shared by real_forward_recurrence and real_backward_recurrence.
#pragma once

#include "core/double_double.hpp"

namespace quorvane::detail {

// 2λ/x = t + t_low for λ = base + offset.
inline void recurrence_factor(double base, double offset, double x, double& t, double& t_low) {
    const dd::real lambda = dd::two_sum(base, offset);
    const double two_hi = lambda.hi + lambda.hi;
    t = two_hi / x;
    const dd::real tx = dd::two_prod(t, x);
    t_low = (((two_hi - tx.hi) - tx.lo) + (lambda.lo + lambda.lo)) / x;
}

// The step with the product and the sum carried exactly: it rounds once, at its result, also
// where the two terms cancel (J and Y below the turning point, where every rounding of the
// terms would be amplified by that cancellation).
inline double exact_recurrence_step(double base, double offset, double x, double c,
                                    double other) {
    double t, t_low;
    recurrence_factor(base, offset, x, t, t_low);
    const dd::real p = dd::two_prod(t, c);
    const dd::real s = dd::two_sum(p.hi, other);
    return s.hi + (s.lo + (p.lo + t_low * c));
}

// The step where the terms do not cancel (K forward, I backward, Y forward and J backward
// beyond the turning point: the result is at least the larger term): the product and the sum
// round once each, about a unit in the result's last place, at a third of the cost.
inline double plain_recurrence_step(double base, double offset, double x, double c,
                                    double other) {
    double t, t_low;
    recurrence_factor(base, offset, x, t, t_low);
    return t * c + (other + t_low * c);
}

}  // namespace quorvane::detail
