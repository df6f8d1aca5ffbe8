// The real-axis region of I and K of large order: the real uniform (Debye) expansion
// (methods/real_debye_ik.hpp) inside the real-axis request of general order
// (real_general_region.hpp: x <= 1e6, ν <= 150, request flag 0 or 3), asked first by
// real_i_value and real_k_value. Each predicate states its measurement or reason.
// Orders >= 20: the region of I and K below, then the range of the values it answers.
#pragma once

#include "core/core.hpp"
#include "methods/real_debye_ik.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

// Orders from 20 on (the tabulated u_0 … u_14 reach double precision from ν = 20 for all x,
// tools/real_debye_term_bounds.py; the exponent in double-double keeps the error at rounding
// level however large νη is). The expansion alone, measured on the rows of order >= 20 of
// tests/data/real_large_order_ik*.csv: max/mean error 1.4/0.38 ε (I), 1.6/0.36 (K), 1.5/0.43
// and 1.9/0.37 scaled, against 31/1.3, 13/1.0, 27/1.2 and 27/1.3 by the paths before it (the
// ratio fraction, the recurrences, the general path). About 100–165 ns a value (more terms at
// lower orders), much the same at every x. Left to the existing methods where they are faster
// and within 8 ε (same-process timings of the methods alone):
//  * I in the ascending series' region (real_i_series_region): 62–100 ns against 110–165, max
//    3.2 ε there (the expansion 2.0);
//  * I at x >= 2ν²: the large-x expansion at ν, 14–31 ns, mean 0.24 ε (the expansion 0.61);
//    it declines nowhere above x = 1.44ν² (ν = 20 … 150 in steps of 0.37);
//  * K in the large-x expansion's region at ν (real_k_order_asymptotic_region): 15–49 ns, max
//    3.1 ε (the expansion 1.5) — except plain K at x > 600, where values fall below 1e-280
//    and that composition leaves them to the general path (about 1 µs), while this region
//    answers them.
inline constexpr double real_large_order_ik_min_order = 20.0;

inline bool real_large_order_i_region(double nu, double x) {
    return nu >= real_large_order_ik_min_order && !real_i_series_region(nu, x) &&
           !(x >= 2.0 * nu * nu);
}

inline bool real_large_order_k_region(double nu, double x, Scaling scaling) {
    return nu >= real_large_order_ik_min_order &&
           !(real_k_order_asymptotic_region(nu, x) && (scaling == Scaling::scaled || x <= 600.0));
}

// Margin below exp_limit kept by the answers near overflow: the general path forms the same
// leading exponent in complex double arithmetic (rounding about 1e-13 at |E| = 700); a value
// whose exponent lies within the margin of the limit is left to it, so that its overflow
// decision stands.
inline constexpr double real_large_order_ik_overflow_margin = 1e-6;

// The values the region answers, so that the flag stays the general path's (0 or 3, finite):
//  * above: the exponent E of e^E (plain or scaled) below exp_limit. The general path refuses
//    as overflowing from the same leading exponent (overflow_pretest below the large-order
//    bound, the large-order form's own test above it: its refined exponent adds ln of the
//    prefactor √(π/(2s)) < 1 (s >= ν >= 20), so it is smaller); plain I in its large-x
//    expansion region refuses from x > exp_limit, and νη < x, so plain I also needs x below
//    exp_limit;
//  * below: every value, down to the subnormal range and 0. Underflow never flags I or K at
//    x > 0: the general path zeroes the members it finds below its limits (ln|value| against
//    −exp_limit, about 4e-305, or the rescale threshold of its series) with the request flag,
//    and forms plain K again from the scaled value as (e^x·K)·e^(−x/2)·e^(−x/2); here such a
//    value comes rounded once from its exponent, the flag the same.
inline bool real_large_order_ik_answers(Family family, Scaling scaling, double x,
                                        const RealDebyeResult& r) {
    const double top = double_limits().exp_limit - real_large_order_ik_overflow_margin;
    if (!(r.exponent < top)) return false;
    if (family == Family::i && scaling == Scaling::plain && !(x < top)) return false;
    const double a = r.value < 0.0 ? -r.value : r.value;
    return a <= machine::largest_finite;
}

// I_ν(x) or K_ν(x) of the region into value; false (value untouched) when the expansion
// declines or the value is left to the general path.
inline bool real_large_order_ik_value(Family family, double nu, double x, Scaling scaling,
                                      double& value) {
    RealDebyeResult r;
    if (!real_debye_ik(nu, x, family, scaling, r) ||
        !real_large_order_ik_answers(family, scaling, x, r)) {
        return false;
    }
    value = r.value;
    return true;
}

}  // namespace quorvane::detail
