// The real-axis regions of one value, asked before the per-element dispatch: J, Y, I, K and
// Ai, Ai', Bi, Bi' at a real argument where a real-arithmetic method of src/methods answers
// (select/real_order01_jy_region.hpp, real_order01_ik_region.hpp, half_integer_region.hpp,
// real_general_region.hpp, real_airy_region.hpp). The drivers ask the same predicates after
// their input checks; this entry asks them first, since the dispatch chain (the function
// table, order_dispatch, the any-order evaluation, the driver's checks) costs several times
// the evaluation there (about 20–25 ns against 2–20 ns). In the order the drivers ask them:
// orders 0 and 1 of J and Y, orders 0 and 1 of I and K and the half-integer orders, then the
// general orders of J, Y, I, K; for the Airy codes the real-axis Airy region.
#pragma once

#include "core/core.hpp"
#include "gateway/function_table.hpp"
#include "gateway/gateway.hpp"
#include "methods/real_airy.hpp"
#include "select/half_integer_region.hpp"
#include "select/real_airy_region.hpp"
#include "select/real_general_region.hpp"
#include "select/real_order01_ik_region.hpp"
#include "select/real_order01_jy_region.hpp"
#include "select/real_reflection_region.hpp"
#include "select/regions.hpp"

namespace quorvane::detail {

namespace real_axis {

// J and Y of order 0 and 1 at real x, with the drivers' flag rule (flag 0 there).
inline bool order01_jy(int code, double order, complex z, Scaling scaling, complex& value,
                      int& flag) {
    if (code != code_bessel_j && code != code_bessel_y) return false;
    double v = 0.0;
    if (!real_order01_jy_value(code == code_bessel_y, z, order, scaling, v)) return false;
    flag = 0;
    value = complex(v, 0.0);
    return true;
}

// I and K of orders 0 and 1 and the half-integer orders at real x > 0, and I of orders 0 and 1
// at x < 0 as (−1)^n·I_n(|x|) (the I driver takes them at −z alike): their regions answer only
// where the drivers' flag is 0, or for plain I (orders 0, 1/2, 1) past exp_limit with the
// drivers' overflow (flag 2, finished as every member is). None of the per-element dispatch's
// special cases (z = 0 or NaN, negative orders, input errors) arises there.
inline bool order01_ik_half(int code, double order, complex z, Scaling scaling, complex& value,
                     int& flag) {
    if (z.imag() != 0.0) return false;
    if (!(z.real() > 0.0)) {
        if (code != code_bessel_i || !(z.real() < 0.0) || !(order == 0.0 || order == 1.0)) {
            return false;
        }
        int f = 0;
        if (!real_order01_ik_entry(Family::i, order, complex(-z.real(), 0.0), scaling, value, f)) {
            return false;
        }
        value = f != 0 ? finish_member(code, order, scaling, z, value, f)
                       : complex(integer_reflection_sign(order) * value.real(), 0.0);
        flag = f;
        return true;
    }
    int f = 0;
    bool taken = false;
    switch (code) {
        case code_bessel_i:
            taken = real_order01_ik_entry(Family::i, order, z, scaling, value, f) ||
                    half_integer_entry(HalfFamily::i, order, z, scaling, value, f);
            break;
        case code_bessel_k:
            taken = real_order01_ik_entry(Family::k, order, z, scaling, value, f) ||
                    half_integer_entry(HalfFamily::k, order, z, scaling, value, f);
            break;
        case code_bessel_j:
            taken = half_integer_entry(HalfFamily::j, order, z, scaling, value, f);
            break;
        case code_bessel_y:
            taken = half_integer_entry(HalfFamily::y, order, z, scaling, value, f);
            break;
        default: break;
    }
    if (!taken) return false;
    if (f != 0) value = finish_member(code, order, scaling, z, value, f);
    flag = f;
    return true;
}

// J, Y, I, K of general order at real x > 0 with the flag the drivers give there (that of
// |z| = x and the order: 0 or 3 in the region), and J, I of integer order n at x < 0 as
// (−1)^n times the value at |x| (real_reflection_region.hpp, as the drivers take them); what it
// declines goes through the dispatch. K takes the order as its driver does (below 1e-150 it is
// 0, which the region leaves out).
inline bool general_order(int code, double order, complex z, Scaling scaling, complex& value,
                   int& flag) {
    if (z.imag() != 0.0) return false;
    double x = z.real();
    double sign = 1.0;
    if (x < 0.0 && (code == code_bessel_j || code == code_bessel_i) &&
        std::trunc(order) == order) {
        x = -x;
        sign = integer_reflection_sign(order);
    }
    // From x = 1e-300 up: below the underflow limit (about 2.2e-305) the K and Y drivers
    // answer flag 2 before any evaluation.
    if (!(x >= 1e-300)) return false;
    const double nu = (code == code_bessel_k) ? k_evaluation_order(order) : order;
    const int f = real_axis_significance_flag(x, nu);
    if (!real_general_request(complex(x, 0.0), nu, 1, f)) return false;
    double v = 0.0;
    bool taken = false;
    switch (code) {
        case code_bessel_j: taken = real_j_value(nu, x, v); break;
        case code_bessel_y: taken = real_y_value(nu, x, v); break;
        case code_bessel_i: taken = real_i_value(nu, x, scaling, v); break;
        case code_bessel_k: taken = real_k_value(nu, x, scaling, v); break;
        default: break;
    }
    if (!taken) return false;
    value = complex(sign * v, 0.0);
    flag = f;
    return true;
}

// Ai, Ai', Bi, Bi' at real x inside the real-axis Airy region (flag 0 there; the value is what
// finish_member writes: real with Im +0, or complex for scaled Ai, Ai' on x < 0). The
// derivative selector is the order truncated, as the dispatch reads it.
inline bool airy(int code, double order, complex z, Scaling scaling, complex& value, int& flag) {
    const int derivative = guarded_truncate(order, invalid_derivative);
    if ((derivative != 0 && derivative != 1) || !real_airy_region(z, scaling)) return false;
    value = code == code_airy_bi ? real_airy_bi(z.real(), derivative, scaling)
                                 : real_airy_ai(z.real(), derivative, scaling);
    flag = 0;
    return true;
}

}  // namespace real_axis

// One value of `code` (the Bessel codes 74, 89, 73, 75 and the Airy codes 65, 66, whose order
// is the derivative selector) at z with a valid scaling. true: value and flag are what the
// dispatch and finish_member give for the element (value finished: real with Im +0, or the
// overflow's +∞ with flag 2); false: the element goes through the dispatch.
// Inline, so that the public functions' constant code folds the choice away: an out-of-line
// call costs 2–4 ns of J0's 5 ns.
inline bool real_axis_entry(int code, double order, complex z, Scaling scaling, complex& value,
                            int& flag) {
    using namespace real_axis;
    if (!is_valid(scaling)) return false;
    switch (code) {
        case code_bessel_j:
        case code_bessel_y:
        case code_bessel_i:
        case code_bessel_k:
            return order01_jy(code, order, z, scaling, value, flag) ||
                   order01_ik_half(code, order, z, scaling, value, flag) ||
                   general_order(code, order, z, scaling, value, flag);
        case code_airy_ai:
        case code_airy_bi: return airy(code, order, z, scaling, value, flag);
        default: return false;
    }
}

}  // namespace quorvane::detail
