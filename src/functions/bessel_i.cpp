// bessel_i: I(ν + k − 1, z), k = 1..count, for any complex z and ν >= 0, plain or times
// e^(−|Re z|). For Re z >= 0 the values come straight from i_evaluate; for Re z < 0 from the
// reflection I(ν, z) = e^(±iνπ)·I(ν, −z), the sign that of Im z (DLMF 10.34.1), each further
// order multiplying the factor by −1.
// error_flag: 1 bad input (nothing written), 3/4 loss of significance (values computed),
// 2 overflow, 5 a termination condition not met.
#include <cmath>

#include "functions/functions.hpp"
#include "select/half_integer_region.hpp"
#include "select/real_general_region.hpp"
#include "select/real_order01_ik_region.hpp"
#include "select/real_reflection_region.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void bessel_i(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag) {
    underflow_count = 0;
    error_flag = i_j_request_flag(z, order, scaling, count);
    if (error_flag == 1) return;

    const bool right_half = z.real() >= 0.0;
    complex zeta = z;
    complex c(1.0, 0.0);
    if (!right_half) {  // Re z < 0, or NaN
        zeta = -z;
        // e^(±iνπ) from the fractional part of ν and the parity of trunc(ν), both from ν mod 2
        // (exact), so that no order is converted to an integer it may not fit, and ±i exactly
        // at half-odd orders (half_turn_factor).
        if (std::fmod(order, 2.0) >= 0.0) {
            c = half_turn_factor(order);
            if (z.imag() < 0.0) c = std::conj(c);
        } else {  // NaN or infinite order
            c = complex(std::nan(""), std::nan(""));
        }
    }

    // The real-axis regions of orders 0, 1 and 1/2 and the real path of general order at ζ
    // (x > 0, also for z = −x, so that I(n, −x) = (−1)^n·I(n, x) holds exactly and I(ν, −x) is
    // e^(±iνπ)·I(ν, x) with the factor of every other ζ), else i_evaluate.
    if (real_i_overflow_region(zeta, order, scaling, count, error_flag)) {
        error_flag = 2;
        return;
    }
    if (real_order01_i_region(zeta, order, scaling, count, error_flag)) {
        real_order01_i_values(zeta.real(), order, scaling, count, values);
    } else if (half_order_region(HalfFamily::i, zeta, order, scaling, count, error_flag)) {
        values[0] = complex(half_order_closed_form(HalfFamily::i, zeta.real(), scaling), 0.0);
    } else if (real_general_request(zeta, order, count, error_flag) &&
               real_general_members(RealFamily::i, order, zeta.real(), scaling, count, values)) {
        // the members at ζ, turned below for Re z < 0
    } else if (!i_evaluate_for_driver(zeta, order, scaling, count, values, underflow_count,
                                      error_flag)) {
        return;
    }
    if (right_half) return;

    const Limits& p = double_limits();
    apply_unit_factors(values, count - underflow_count, c, complex(-1.0, 0.0), p);
}

}  // namespace quorvane::detail
