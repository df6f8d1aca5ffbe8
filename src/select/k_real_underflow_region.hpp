// Plain K on the real axis near the bottom of the double range. The K methods and pre-tests
// decide underflow from logarithms against exp_limit (700.92): a member with ln K below
// −exp_limit, K < 4e-305, is set to zero, though K down to the smallest normal double (2.2e-308)
// and below it, subnormal, is representable. (Measured: of the 17 rows of the real-axis
// underflow table with K in 3e-308 … 2.3e-305 at x ≈ 700, 9 came back 0 with flag 0.) On the
// real axis x > 0 the scaled values e^x·K carry no such limit, so the members zeroed there are
// formed again from them: K = (e^x·K)·e^(−x/2)·e^(−x/2), each factor a normal double for
// x < 1416, the product rounding to a subnormal or 0 where K lies below the normal range.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

inline bool k_real_underflow_region(complex z, Scaling scaling, int underflow_count) {
    return scaling == Scaling::plain && z.imag() == 0.0 && z.real() > 0.0 && underflow_count > 0;
}

// The lowest underflow_count members of the plain K(ν + j − 1, x), zeroed by the general path,
// from the scaled values; underflow_count becomes the number of lowest members still 0.
void k_real_underflow_values(double x, double order, complex* values, int& underflow_count);

}  // namespace quorvane::detail
