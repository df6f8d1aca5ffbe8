// The region where Y is formed from one Hankel evaluation instead of two: z on the positive real
// axis (Im z = ±0). There, for real order, H⁽²⁾(ν, x) = conj H⁽¹⁾(ν, x) (DLMF 10.11.9), also
// scaled (the factors e^(∓ix) are each other's conjugates), and the two K evaluations behind
// them run at ζ = ∓ix, whose arithmetic is the mirror image of each other bit for bit (the
// pre-test's leading term, Temme's series and recurrences, the unit factors): so bessel_y
// takes the second kind as the conjugate of the first and its combination gives Y exactly as
// with two evaluations, with the same flags and underflow count, at half the cost.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

inline bool y_one_hankel_region(complex z) { return z.imag() == 0.0 && z.real() > 0.0; }

}  // namespace quorvane::detail
