// The Bessel and Hankel functions at any real order, one element of `count` members of orders
// nu, nu + 1, ... that all fall in the same case (order >= 0 with any count, or a negative order
// with count 1): the special values at z = 0 and the reflection formulas for negative orders
// on top of the drivers, which take orders >= 0 only (DLMF 10.4.1, 10.4.2, 10.4.6, 10.27.2,
// 10.27.3):
//   J(−μ) = cos(μπ)·J(μ) − sin(μπ)·Y(μ),   Y(−μ) = cos(μπ)·Y(μ) + sin(μπ)·J(μ),
//   I(−μ) = I(μ) + (2/π)·sin(μπ)·K(μ),      K(−μ) = K(μ),
//   H⁽¹⁾(−μ) = e^(iμπ)·H⁽¹⁾(μ),             H⁽²⁾(−μ) = e^(−iμπ)·H⁽²⁾(μ),
// and for a negative integer −m: J, Y, H⁽¹⁾, H⁽²⁾ change sign with odd m, I(−m) = I(m).
// z = 0: J and I of negative non-integer order are −∞ − 0i (a pole), Y is −∞ − 0i (a pole)
// except at a negative half-odd order, where Y(ν) = ±J(−ν) vanishes at 0; K is +∞ + 0i and the
// Hankel functions overflow (+∞ + 0i with flag 2, as at every |z| below the smallest usable
// argument); the others have flag 0.
// flag: the element's flag (for a two-evaluation reflection the second evaluation's, unless
// the first failed).
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

// Caller-owned work sequences of at least `count` members each.
struct OrderWork {
    complex* first_term;
    complex* second_term;
    complex* scratch;
};

// The evaluation of one family at any real order, as the dispatch table holds it.
using AnyOrderEvaluation = void (*)(complex z, double nu, Scaling scaling, int count, complex* r,
                                    const OrderWork& work, int& flag);

void j_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag);
void y_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag);
void i_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag);
void k_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag);
void h1_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                  const OrderWork& work, int& flag);
void h2_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                  const OrderWork& work, int& flag);

// Shared by the reflections.
// What the reflections distinguish in an element: z = 0, ν < 0, ν a negative integer, and the
// order μ = −ν at which the drivers evaluate a negative order.
struct OrderCase {
    bool zero_argument;
    bool negative;
    bool negative_integer;
    double mu;
};
inline OrderCase order_case(complex z, double nu) {
    const bool negative = nu < 0.0;
    return {z.real() == 0.0 && z.imag() == 0.0, negative, negative && std::trunc(nu) == nu, -nu};
}
// sin(πx) and cos(πx) with the argument reduced exactly first, so that a large order keeps the
// factor's accuracy and half-integers give exact zeros.
void sin_cos_pi(double x, double& s, double& c);
// A flag that leaves nothing usable to combine: input error, overflow, no convergence.
inline bool failed(int flag) { return flag == 1 || flag == 2 || flag == 5; }
// Flag of a two-evaluation element: the second evaluation's, unless the first failed while the
// second did not (a combination formed from a failed value must not be reported as sound).
inline int combined_flag(int first, int second) {
    if (failed(first) && !failed(second)) return first;
    return second;
}
// Members k of a sequence evaluated at the reflected orders: (−1)^m applied for J, Y and H at
// negative integer orders −m (m = first_order + k).
void alternate_signs(complex* r, int count, double first_order);
inline void fill(complex* r, int count, complex v) {
    for (int k = 0; k < count; ++k) r[k] = v;
}
// |z| at most the square root of the underflow limit (4.7e-153): the series of J and I of a
// negative order is its first term there, taken directly (j_i_negative_order_tiny_z), so that
// the refusals of K and Y at such |z| (flag 2 below the underflow limit, and the overflow
// pre-tests' margin) do not reach a representable J or I.
bool series_is_first_term(complex z);

}  // namespace quorvane::detail
