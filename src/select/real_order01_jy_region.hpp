// real_order01_j_region, real_order01_y_region: where J and Y of order 0 and 1 are taken from
// the real-axis forms of methods/real_order01_jy.cpp instead of the complex machinery: one
// member (count 1), order exactly 0 or 1, z = x + 0i or x − 0i (both drivers treat Im z = −0 as
// the upper side, and the values are real there), x in [real_order01_lowest,
// real_order01_highest], and for J also −x there. The drivers ask it
// only where their flag is 0 (x at most the partial-loss bound 32768 for these orders), so the
// flags stay those of the general path; scaled J and Y equal the plain ones there (the factor
// e^(−|Im z|) is 1).
// Reason (bench/real_axis, medians; tests/data/real_order01_jy.csv and the other real-axis
// tables): through the complex machinery these values cost 130–1200 ns at x = 0.1 … 1000 with
// errors up to 30 eps (J1 near 13.5); the forms cost 4–25 ns, below the fastest real-argument
// library in every band, with errors of at most 2.4 eps (relative, and against the modulus
// next to a zero; relative also next to the zeros below 16 but for Y0's first).
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "methods/real_order01_jy.hpp"

namespace quorvane::detail {

// Y: x > 0. J also at x < 0, where J0(x) = J0(|x|) and J1(x) = −J1(|x|) (DLMF 10.4.1; J of
// integer order is entire, so Im z = ±0 alike) and the drivers' flag is that of |x|.
inline bool real_order01_j_region(complex z, double order, int count) {
    const double a = std::fabs(z.real());
    return count == 1 && z.imag() == 0.0 && (order == 0.0 || order == 1.0) &&
           a >= real_order01_lowest && a <= real_order01_highest;
}
inline bool real_order01_y_region(complex z, double order, int count) {
    const double x = z.real();
    return count == 1 && z.imag() == 0.0 && (order == 0.0 || order == 1.0) &&
           x >= real_order01_lowest && x <= real_order01_highest;
}

// The drivers' flag inside the region: with Im z = ±0, |z| is x exactly, so the significance
// flag of |z| and the order (input checks pass there: z != 0, order finite and >= 0). Up to
// flag_free_below the flag is 0 without asking (the partial-loss bound is 32768 with IEEE
// doubles and a 32-bit int; a test checks that it lies above), which spares the common case
// the lookup of the limits (double_limits).
inline constexpr double real_order01_flag_free_below = 16384.0;
inline bool real_order01_jy_flag_is_zero(double x, double order) {
    if (x <= real_order01_flag_free_below) return true;
    const Limits& p = double_limits();
    return significance_flag(x, order, p.partial_loss_bound, p.total_loss_bound) == 0;
}

// J(order, x) and Y(order, x) inside the region.
inline double real_order01_j(double order, double x) {
    const double a = std::fabs(x);
    if (order == 0.0) return real_order01_j0(a);
    const double j1 = real_order01_j1(a);
    return x < 0.0 ? -j1 : j1;
}
inline double real_order01_y(double order, double x) {
    return order == 0.0 ? real_order01_y0(x) : real_order01_y1(x);
}

// One value of J (y false) or Y (y true) as the drivers give it, where the region holds and their
// flag is 0: true with the value set; false elsewhere (nothing set). For entry points that would
// otherwise spend more on the dispatch than on the value.
inline bool real_order01_jy_value(bool y, complex z, double order, Scaling scaling, double& value) {
    const bool region = y ? real_order01_y_region(z, order, 1) : real_order01_j_region(z, order, 1);
    if (!is_valid(scaling) || !region || !real_order01_jy_flag_is_zero(std::fabs(z.real()), order)) {
        return false;
    }
    value = y ? real_order01_y(order, z.real()) : real_order01_j(order, z.real());
    return true;
}

}  // namespace quorvane::detail
