// The Airy kernels shared by the Airy functions and the large-order forms: the ascending series
// near 0 and ζ = (2/3)·z^(3/2) in double-double form. Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// The two ascending series of Ai and Bi (or of their derivatives) for |z| <= 1: s1 and s2 are
// the sums whose leading term is 1; abs_z = |z|. Below |z|³ = tolerance both sums stay 1.
void airy_series(complex z, double abs_z, int derivative, double tolerance, complex& s1,
                 complex& s2);

// ζ = (2/3)·z^(3/2) (principal root) to about twice double precision: zeta is the double
// nearest ζ and zeta_low the remainder. Re ζ is made <= 0 when Re z < 0, and 0 when Im z = 0
// and Re z <= 0 (the value on the cut is taken from above).
void airy_zeta(complex z, complex& zeta, complex& zeta_low);

}  // namespace quorvane::detail
