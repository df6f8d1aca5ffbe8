// The real-axis region of the half-integer closed forms (methods/half_integer_closed_form):
// z = x ± 0i, x >= 1e-300, one member, and the driver's flag 0 (x at most the partial-loss
// bound), so that flags stay those of the general path:
//  * order 1/2 of J, Y, I, K: the closed forms are accurate everywhere; measured against mpmath
//    (real-axis table tools/cases/real_half_integer.py: x 1e-3 … 1e5 and the first 30 zeros of
//    J and Y ±1 unit) max relative error J 1.0 eps, Y 1.5 eps (also at the zeros, where the
//    general path is right only to the envelope), I 1.2 eps. Plain I stops at x = 700, as for
//    orders 0 and 1: beyond exp_limit (700.92) the general path refuses it as overflowing.
//  * K of order n + 1/2, 1 <= n <= 12: the sum has positive terms and exact coefficients
//    (accurate for every x; within 0.15·(12 + n) eps of the general path's recurrence from the
//    order-1/2 form over 1e-300 … 3e4); the region starts at x = n, so that the value (at most about
//    K(12.5, 12) ~ 1e-5·e^12 there) stays far from the overflow the general path's small-x
//    pre-tests refuse. Higher n: the general path (its recurrence is as accurate and the sum
//    grows in cost).
//  * I, J, Y of order n + 1/2 with n >= 1: their closed forms cancel (J, Y near their zeros and
//    for x below n, I for x below about n²), so they stay with the general path.
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "methods/half_integer_closed_form.hpp"
#include "select/real_order01_ik_region.hpp"

namespace quorvane::detail {

inline bool half_integer_region_common(complex z, Scaling scaling, int count, int flag) {
    return flag == 0 && count == 1 && z.imag() == 0.0 && z.real() >= 1e-300 && is_valid(scaling);
}

// Order 1/2 of J, Y, I (plain I to x <= 700), K.
inline bool half_order_region(HalfFamily family, complex z, double order, Scaling scaling,
                              int count, int flag) {
    if (order != 0.5 || !half_integer_region_common(z, scaling, count, flag)) return false;
    return !(family == HalfFamily::i && scaling == Scaling::plain && z.real() > 700.0);
}

// K of order n + 1/2, 1 <= n <= 12, x >= n; n is set.
inline bool half_integer_k_region(complex z, double order, Scaling scaling, int count, int flag,
                                  int& n) {
    if (!half_integer_region_common(z, scaling, count, flag)) return false;
    const double m = order - 0.5;
    if (!(m >= 1.0 && m <= half_integer_k_largest_n) || std::trunc(m) != m) return false;
    n = static_cast<int>(m);
    return z.real() >= m;
}

// One value of the half-integer region for an entry that has not been through a driver (the
// public API's single values), with the drivers' flag: 0 where a value is computed, 2 for
// plain I(1/2) past exp_limit (see real_order01_ik_entry). Returns false outside the region.
inline bool half_integer_entry(HalfFamily family, double order, complex z, Scaling scaling,
                               complex& value, int& flag) {
    if (z.imag() != 0.0 || !(z.real() >= 1e-300)) return false;
    flag = real_axis_significance_flag(z.real(), order);
    if (family == HalfFamily::i && order == 0.5 && real_i_overflow_region(z, order, scaling, 1, flag)) {
        flag = 2;  // plain I(1/2) past exp_limit: the drivers' overflow (value left to the caller)
        return true;
    }
    if (half_order_region(family, z, order, scaling, 1, flag)) {
        value = complex(half_order_closed_form(family, z.real(), scaling), 0.0);
        return true;
    }
    int n = 0;
    if (family == HalfFamily::k && half_integer_k_region(z, order, scaling, 1, flag, n)) {
        value = complex(half_integer_k(n, z.real(), scaling), 0.0);
        return true;
    }
    return false;
}

}  // namespace quorvane::detail
