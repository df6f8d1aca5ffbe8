// Function drivers, one per family. They take ν >= 0, check inputs, set the loss-of-
// significance flag, reduce the argument and call the evaluation routines.
// error_flag: 0 normal, 1 input error, 2 overflow / |z| too small, 3 partial loss,
// 4 total loss, 5 termination condition not met. scaling: 1 plain, 2 scaled.
#pragma once

#include "numeric/numeric.hpp"

namespace quorvane::detail {

void bessel_j(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_i(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
void bessel_k(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, int& error_flag);
// kind 1 or 2.
void hankel_h(complex z, double order, int scaling, int kind, int count, complex* values,
              int& underflow_count, int& error_flag);
// scratch: caller-owned sequence of at least count members.
void bessel_y(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, complex* scratch, int& error_flag);
// derivative 0 (function) or 1 (derivative); one value.
void airy_ai(complex z, int derivative, int scaling, complex& value, int& underflow_count,
             int& error_flag);
void airy_bi(complex z, int derivative, int scaling, complex& value, int& error_flag);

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

}  // namespace quorvane::detail
