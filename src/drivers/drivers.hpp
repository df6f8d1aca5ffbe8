// Function drivers, one per family. They take ν >= 0, check inputs, set the loss-of-
// significance flag, reduce the argument and call the evaluation routines.
// error_flag: 0 normal, 1 input error, 2 overflow / |z| too small, 3 partial loss,
// 4 total loss, 5 termination condition not met. scaling: Scaling::plain or
// Scaling::scaled (numeric/types.hpp); any other value is an input error (flag 1).
#pragma once

#include "numeric/numeric.hpp"

namespace quorvane::detail {

void bessel_j(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_i(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_k(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
// kind 1 or 2.
void hankel_h(complex z, double order, Scaling scaling, int kind, int count, complex* values,
              int& underflow_count, int& error_flag);
// scratch: caller-owned sequence of at least count members.
void bessel_y(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, complex* scratch, int& error_flag);
// derivative 0 (function) or 1 (derivative); one value.
void airy_ai(complex z, int derivative, Scaling scaling, complex& value, int& underflow_count,
             int& error_flag);
void airy_bi(complex z, int derivative, Scaling scaling, complex& value, int& error_flag);

// Shared by bessel_j and bessel_i: multiplies values[0..members-1] by the unit factors c,
// c·step, c·step², ...; a member whose parts both lie at or below `threshold` is multiplied in
// the form times 1/tolerance so that it keeps its digits.
void apply_unit_factors(complex* values, int members, complex c, complex step,
                        double tolerance, double threshold);

// Shared by the two Airy drivers.
// The two ascending series of Ai and Bi (or of their derivatives) for |z| <= 1: s1 and s2 are
// the sums whose leading term is 1; abs_z = |z|. Below |z|³ = tolerance both sums stay 1.
void airy_series(complex z, double abs_z, int derivative, double tolerance, complex& s1,
                 complex& s2);
// ζ = (2/3)·z^(3/2) (principal root) to about twice double precision: zeta is the double
// nearest ζ and zeta_low the remainder. Re ζ is made <= 0 when Re z < 0, and 0 when Im z = 0
// and Re z <= 0 (the value on the cut is taken from above).
void airy_zeta(complex z, complex& zeta, complex& zeta_low);

// Shared by the drivers.
// error_flag for an evaluation routine that did not finish: 2 for an overflow, else 5.
int evaluation_failure_flag(Outcome outcome);
// The value returned with a failure flag: +inf + 0i for flag 2, NaN + NaN·i otherwise.
complex failure_value(int error_flag);

// Shared by bessel_i and bessel_j.
// 1 for an input error, else the loss-of-significance flag of |z| and order + count − 1.
int i_j_request_flag(complex z, double order, Scaling scaling, int count);
// I at the reduced argument zeta through i_evaluate; false (error_flag 2 or 5,
// underflow_count 0) when it failed.
bool i_evaluate_for_driver(complex zeta, double order, Scaling scaling, int count, complex* values,
                           int& underflow_count, int& error_flag);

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
// The order at which K is evaluated: below 1e-150 it is 0.
double k_evaluation_order(double order);
// Overflow/underflow pre-test of K(order + j − 1, zeta), j = 1..count, below the large-order
// region; abs_z = |zeta|. true when the request is answered (error_flag 2, or all members
// zeroed); otherwise members lowest members remain to evaluate, underflow_count zeroed above.
bool k_range_pretest(complex zeta, double order, double abs_z, Scaling scaling, int count,
                     complex* values, int& members, int& underflow_count, int& error_flag);
// K at the reduced argument zeta: k_uniform above large_order_bound, else k_evaluate
// (Rotation::none) or k_continuation (plus_pi, minus_pi); false (error_flag 2 or 5, underflow_count
// 0) when it failed.
bool k_evaluate_for_driver(complex zeta, double order, Scaling scaling, Rotation rotation,
                           int count, complex* values, int& underflow_count, int& error_flag);

// Shared by the two Airy drivers.
// Input check (false: error_flag 1, value NaN); on success error_flag 0 and Im z = −0 made +0.
bool airy_request_check(complex& z, int derivative, Scaling scaling, complex& value,
                        int& error_flag);
// For |z| > 1: significance flag, √z and ζ in double-double
// form; false (value NaN, error_flag 4) when |z| or ζ is not finite.
bool airy_outer_setup(complex z, double abs_z, complex& root, complex& zeta, complex& zeta_low,
                      complex& value, int& error_flag);

}  // namespace quorvane::detail
