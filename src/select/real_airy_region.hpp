// real_airy_region: where the Airy drivers hand a real argument to the real-arithmetic method
// (methods/real_airy.hpp) instead of the complex K and I forms. Asked after the drivers' input
// check, which has made the derivative 0 or 1, the scaling valid and an imaginary part −0 into
// +0, so the values and flags there are those of the general path (the public airyai and
// airybi ask it first as well, after the same checks):
//  * Im z = 0 and |x| <= 1000: below the Airy partial-loss bound (|z| > 1023.99…, flag 3), so
//    the general path's flag is 0 throughout; NaN and ±∞ fail the test;
//  * plain values only for x <= 100: there ξ <= 667, Ai(x) >= 2.6e-291 and Bi(x) <= 1.7e289,
//    far inside the double range, so no overflow, underflow or their flags can arise; beyond,
//    the general path forms them from the scaled values and reports where they leave the
//    range. Scaled values are of moderate size everywhere.
// Measured (bench/real_axis through the C++ API, medians of 5–7 runs): Ai, Bi on [−20, 0]
// 890, 1250 ns by the K and I forms, 45 ns here; on [0, 20] 310, 990 ns against 19 ns; within
// 3 ε of mpmath over the region, at the zeros on x < 0 within 0.1 ε of the local size
// (accuracy test, real-axis tables real_airy_bands*.csv, real_zeros.csv).
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

inline constexpr double real_airy_bound = 1000.0;
inline constexpr double real_airy_plain_upper = 100.0;

inline bool real_airy_region(complex z, Scaling scaling) {
    const double x = z.real();
    return z.imag() == 0.0 && std::fabs(x) <= real_airy_bound &&
           (scaling == Scaling::scaled || x <= real_airy_plain_upper);
}

}  // namespace quorvane::detail
