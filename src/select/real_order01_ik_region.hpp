// The real-axis region of I and K at orders 0 and 1: z = x ± 0i, x > 0, order 0 or 1 (a pair
// 0, 1 as a sequence of two), evaluated by the fits of methods/real_order01_ik in real
// arithmetic. The drivers ask after their input checks and flag computation, and only where
// that flag is 0, so flags and special values stay those of the general path:
//  * flag 0 bounds x by the partial-loss bound (4.7e7 in IEEE double), so scaled values need
//    no further bound;
//  * plain I: the general path refuses I as overflowing once x > exp_limit (700.92, the e^x of
//    the large-|z| expansion); the region stops at 700, where I1(700) = 1.5e302 is far from the
//    largest double, and leaves the points up to the refusal to the general path;
//  * plain K: no further bound; K0, K1 fall below the smallest normal double near x = 705 and
//    below the smallest subnormal at x = 745, and the method forms e^(−x) in two halves above
//    x = 690, so that values come back down to the subnormal range and 0 only below it (the
//    general path, with k_real_underflow_region, answers the same way);
//  * K: x >= 1e-300 (1/x of K1 stays far below the largest double; below the underflow
//    limit 2.2e-305 the driver answers flag 2 anyway, and the points between go to the general
//    path). I: every x > 0: I0 = 1 and I1 = x·(1/2 + …) rounded once, into the subnormal range
//    below x = 4.45e-308, where the general path's series lost up to 1.4 eps at
//    x = 1e-308 … 1e-300 (I1(1.0656e-303)) and came back a few units off in the subnormal range.
// Measured accuracy of the region, max relative error against mpmath: 2.4 eps (generator's
// --measure, 500 points per band and function, plain and scaled), 2.3 eps on the accuracy test's
// real-axis tables (orders 0 and 1: I 1.6, K 2.3; the tables of the region's bands: plain I 1.6,
// K 1.6, scaled I 1.4, K 1.7); the general path: 3.0 and 5.7 eps on the same tables.
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "methods/real_order01_ik.hpp"

namespace quorvane::detail {

inline bool real_order01_ik_region(complex z, double order, Scaling scaling, int count, int flag,
                                   double lowest, double plain_limit) {
    const double x = z.real();
    if (flag != 0 || z.imag() != 0.0 || !(x >= lowest) || !is_valid(scaling)) return false;
    const bool orders = (count == 1 && (order == 0.0 || order == 1.0)) || (count == 2 && order == 0.0);
    return orders && (scaling == Scaling::scaled || x <= plain_limit);
}

// I from the smallest positive double on, plain up to 700; K from 1e-300 on, plain without a
// bound (see above).
inline constexpr double real_order01_k_lowest = 1e-300;
inline bool real_order01_i_region(complex z, double order, Scaling scaling, int count, int flag) {
    return real_order01_ik_region(z, order, scaling, count, flag, 0x1p-1074, 700.0);
}
inline bool real_order01_k_region(complex z, double order, Scaling scaling, int count, int flag) {
    return real_order01_ik_region(z, order, scaling, count, flag, real_order01_k_lowest, INFINITY);
}

// Plain I of real x > exp_limit (700.92) with top order at most 1: the general path's method
// there (the large-|z| expansion, i_asymptotic, which i_evaluate takes for such orders at
// x >= large_z_bound) refuses the values as overflowing (flag 2) without evaluating them;
// answered here the same way, for flag 0 requests (x at most the partial-loss bound).
// (exp_limit lies above the 700 where the computed region ends, a test checks it; so only
// x > 700 needs the lookup of the limits.)
inline bool real_i_overflow_region(complex z, double order, Scaling scaling, int count, int flag) {
    return z.real() > 700.0 && flag == 0 && scaling == Scaling::plain && z.imag() == 0.0 &&
           order >= 0.0 && order + (count - 1) <= 1.0 &&
           z.real() > double_limits().exp_limit;
}

// The members of a request in the region: order (0 or 1), and order 1 after 0 when count is 2.
inline void real_order01_i_values(double x, double order, Scaling scaling, int count,
                                  complex* values) {
    values[0] = complex(real_order01_i(order == 0.0 ? 0 : 1, x, scaling), 0.0);
    if (count == 2) values[1] = complex(real_order01_i(1, x, scaling), 0.0);
}
inline void real_order01_k_values(double x, double order, Scaling scaling, int count,
                                  complex* values) {
    values[0] = complex(real_order01_k(order == 0.0 ? 0 : 1, x, scaling), 0.0);
    if (count == 2) values[1] = complex(real_order01_k(1, x, scaling), 0.0);
}

// The flag the I and K drivers give a real z = x in the region: their loss-of-significance
// flag of |z| = x (complex_abs of a real z is |x| exactly) and the top order; the K driver's
// further checks (a valid request, |z| above the underflow limit) hold in the region. Up to
// flag_free_below both are below the partial-loss bound (32768 with IEEE doubles and a 32-bit
// int; a test checks that it lies above), so the flag is 0 without the lookup of the
// limits (double_limits), which costs a third of a call here.
inline constexpr double real_axis_flag_free_below = 16384.0;
inline int real_axis_significance_flag(double x, double top_order) {
    if (x <= real_axis_flag_free_below && top_order <= real_axis_flag_free_below) return 0;
    const Limits& p = double_limits();
    return significance_flag(x, top_order, p.partial_loss_bound, p.total_loss_bound);
}

// One value of the region for an entry that has not been through a driver (the public API's
// single values), with the flag the driver gives: 0 wherever a value is computed, 2 for plain
// I past exp_limit (value untouched; the caller finishes it as the drivers' overflow). Returns
// false outside the region.
inline bool real_order01_ik_entry(Family family, double order, complex z, Scaling scaling,
                                  complex& value, int& flag) {
    if (z.imag() != 0.0 || !(z.real() > 0.0) || !(order == 0.0 || order == 1.0)) return false;
    flag = real_axis_significance_flag(z.real(), order);
    if (family == Family::i) {
        if (real_i_overflow_region(z, order, scaling, 1, flag)) {
            flag = 2;
            return true;
        }
        if (!real_order01_i_region(z, order, scaling, 1, flag)) return false;
        real_order01_i_values(z.real(), order, scaling, 1, &value);
    } else {
        if (!real_order01_k_region(z, order, scaling, 1, flag)) return false;
        real_order01_k_values(z.real(), order, scaling, 1, &value);
    }
    return true;
}

}  // namespace quorvane::detail
