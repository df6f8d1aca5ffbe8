// real_order01_jy_region: where J and Y of order 0 and 1 are taken from the real-axis forms of
// methods/real_order01_jy.cpp instead of the complex machinery: one member (count 1), order
// exactly 0 or 1, z = x + 0i or x − 0i (both drivers treat Im z = −0 as the upper side, and the
// values are real there), x in [real_order01_lowest, real_order01_highest]. The drivers ask it
// only where their flag is 0 (x at most the partial-loss bound 32768 for these orders), so the
// flags stay those of the general path; scaled J and Y equal the plain ones there (the factor
// e^(−|Im z|) is 1).
// Reason (bench/real_axis, tests/accuracy): the complex path costs 130–1200 ns for these
// functions on the real axis and the forms 10–30 ns; the forms' error is at most about 2 ε
// relative (against the modulus √(J² + Y²) next to a zero), no worse than the general path's.
#pragma once

#include "core/core.hpp"
#include "methods/real_order01_jy.hpp"

namespace quorvane::detail {

inline bool real_order01_jy_region(complex z, double order, int count) {
    const double x = z.real();
    return count == 1 && z.imag() == 0.0 && (order == 0.0 || order == 1.0) &&
           x >= real_order01_lowest && x <= real_order01_highest;
}

// J(order, x) and Y(order, x) inside the region.
inline double real_order01_j(double order, double x) {
    return order == 0.0 ? real_order01_j0(x) : real_order01_j1(x);
}
inline double real_order01_y(double order, double x) {
    return order == 0.0 ? real_order01_y0(x) : real_order01_y1(x);
}

}  // namespace quorvane::detail
