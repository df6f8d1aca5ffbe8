// Function drivers, one per family. They take ν >= 0, check inputs, set the loss-of-
// significance flag, reduce the argument and call the evaluation routines.
// error_flag: 0 normal, 1 input error, 2 overflow / |z| too small, 3 partial loss,
// 4 total loss, 5 termination condition not met. scaling: Scaling::plain or
// Scaling::scaled (core/types.hpp); any other value is an input error (flag 1).
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {
struct KPair;  // select/select.hpp
}  // namespace quorvane::detail

namespace quorvane::detail {

void bessel_j(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_i(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_k(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
// kind 1 or 2. known, pair_out: K shared between the two kinds inside Y (k_evaluate_for_driver).
void hankel_h(complex z, double order, Scaling scaling, int kind, int count, complex* values,
              int& underflow_count, int& error_flag, const KPair* known = nullptr,
              KPair* pair_out = nullptr);
// scratch: caller-owned sequence of at least count members.
void bessel_y(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, complex* scratch, int& error_flag);
// derivative 0 (function) or 1 (derivative); one value.
void airy_ai(complex z, int derivative, Scaling scaling, complex& value, int& underflow_count,
             int& error_flag);
void airy_bi(complex z, int derivative, Scaling scaling, complex& value, int& error_flag);

// Shared by bessel_j and bessel_i: multiplies values[0..members-1] by the unit factors c,
// c·step, c·step², ...; a member whose parts both lie at or below limits.rescale_threshold is
// multiplied in the form times 1/tolerance so that it keeps its digits.
void apply_unit_factors(complex* values, int members, complex c, complex step,
                        const Limits& limits);

// Shared by the drivers.
// The value returned with a failure flag: +inf + 0i for flag 2, NaN + NaN·i otherwise.
complex failure_value(int error_flag);

// Shared by bessel_i and bessel_j.
// 1 for an input error, else the loss-of-significance flag of |z| and order + count − 1.
int i_j_request_flag(complex z, double order, Scaling scaling, int count);

// J(ν, z) = I(ν, z) for a negative non-integer ν at 0 < |z| <= √(underflow limit), where the
// series is its leading term (one value, plain or scaled alike). error_flag 0, or 2 for overflow
// (+∞ + 0i).
void j_i_negative_order_tiny_z(complex z, double order, complex& value, int& error_flag);

// Shared by bessel_k, hankel_h and bessel_y.
// The input check: z != 0, order finite and >= 0, scaling plain or scaled, count >= 1.
bool valid_k_h_y_request(complex z, double order, Scaling scaling, int count);
// 1 for an input error, 2 for |z| below the underflow limit (or NaN), else the
// loss-of-significance flag of |z| and order + count − 1.
int k_h_request_flag(complex z, double order, Scaling scaling, int count);

// Shared by the two Airy drivers.
// Input check (false: error_flag 1, value NaN); on success error_flag 0 and Im z = −0 made +0.
bool airy_request_check(complex& z, int derivative, Scaling scaling, complex& value,
                        int& error_flag);
// For |z| > 1: significance flag, √z and ζ in double-double
// form; false (value NaN, error_flag 4) when |z| or ζ is not finite.
bool airy_outer_setup(complex z, double abs_z, complex& root, complex& zeta, complex& zeta_low,
                      complex& value, int& error_flag);

}  // namespace quorvane::detail
