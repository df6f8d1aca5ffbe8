// The steps of the three-term recurrences of the real-axis methods, (2λ/x)·c + other, for the
// order λ = base + offset (the sum carried exactly as a double-double: rounding it would shift
// the order by up to an ulp, which near a zero of the values costs tens of ε) and with the
// quotient 2λ/x carried as a double-double too (its rounding, one unit per step, would add up
// along the recurrence). Shared by real_forward_recurrence, real_backward_recurrence and
// real_j_miller.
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

// The factor 2λ/x = t + t_low as a double-double carried from one order to the next by
// ∓2/x (w + w_low, a double-double too), for recurrences that take many steps: no division
// per step, and the factor stays right to about 2^−100 over a few hundred steps.
struct SteppedFactor {
    double t = 0.0;
    double t_low = 0.0;
    double w = 0.0;
    double w_low = 0.0;

    SteppedFactor(double base, double offset, double x) {
        recurrence_factor(base, offset, x, t, t_low);
        w = 2.0 / x;
        const dd::real wx = dd::two_prod(w, x);
        w_low = ((2.0 - wx.hi) - wx.lo) / x;
    }
    // λ → λ − 1.
    void down() { add(-w, -w_low); }
    // λ → λ + 1.
    void up() { add(w, w_low); }

private:
    void add(double v, double v_low) {
        const dd::real s = dd::two_sum(t, v);
        const dd::real r = dd::quick_two_sum(s.hi, (t_low + v_low) + s.lo);
        t = r.hi;
        t_low = r.lo;
    }
};

// A compensated recurrence: the values C in double and beside them E, the rounding errors of
// their steps carried through the same recurrence, so that C + E follows the recurrence to
// about twice double precision. Each step forms t·c + other in double and hands the parts it
// drops (the product's and the sum's rounding, exact by the error-free transformations, and
// t_low·c) to E; the chain from one step to the next is then two plain operations long, the
// error-free parts run beside it (measured: 4.8 ns per step against 7.7 for the step carried
// in double-double and 1.5 for the plain one). Where the terms cancel (J and Y below the
// turning point) the plain step's roundings would be amplified; where they do not (K) a unit
// per step would add up along the recurrence.
struct CompensatedValue {
    double c = 0.0;  // the value in double
    double e = 0.0;  // the rounding errors carried along
};

// The step with the factor t + t_low given (a caller that steps the factor itself).
inline CompensatedValue compensated_step(double t, double t_low, CompensatedValue current,
                                         CompensatedValue other) {
    const dd::real p = dd::two_prod(t, current.c);
    const dd::real s = dd::two_sum(p.hi, other.c);
    return {s.hi, (t * current.e + other.e) + (s.lo + (p.lo + t_low * current.c))};
}

inline CompensatedValue compensated_step(double base, double offset, double x,
                                         CompensatedValue current, CompensatedValue other) {
    double t, t_low;
    recurrence_factor(base, offset, x, t, t_low);
    return compensated_step(t, t_low, current, other);
}

// The plain step where the terms do not cancel and few steps are taken: the product and the
// sum round once each, about a unit in the result's last place.
inline double plain_recurrence_step(double base, double offset, double x, double c,
                                    double other) {
    double t, t_low;
    recurrence_factor(base, offset, x, t, t_low);
    return t * c + (other + t_low * c);
}

}  // namespace quorvane::detail
