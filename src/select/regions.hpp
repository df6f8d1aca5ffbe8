// Region predicates: where a request takes which method. Each states the test and why the
// boundary lies there (its reason, or the measurement behind it). The routines of select/ and
// the drivers ask these instead of writing the comparisons themselves; a new fast path adds its
// own predicate beside them (select/<name>_region.hpp). The boundary of the two large-order
// forms (takes_airy_type_form, methods/uniform_methods.hpp) and the series region of the Airy
// kernel (in_airy_series_region, methods/airy_methods.hpp) belong to methods that the
// large-order forms and the pre-test call, and are declared beside them; so is the choice of
// k_evaluate between its series and its recurrence start (methods/k_evaluate.cpp), which the
// methods that call k_evaluate rely on. The drivers ask those through this header too.
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "methods/airy_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

// I: the ascending power series (DLMF 10.25.2) for the sequence whose highest open order is
// mu: |z| <= 2, or |z|²/4 <= mu + 1. The ratio of consecutive terms is (|z|²/4)/(k·(mu + k)),
// below 1 from the first term on when |z|²/4 <= mu + 1, so that the terms fall from the first
// and the sum needs no term larger than it; for |z| <= 2 the terms fall at once as well (ratio
// <= 1/(mu + 1)) and the series needs few of them at any order.
inline bool in_i_series_region(double abs_z, double mu) {
    return abs_z <= 2.0 || abs_z * abs_z * 0.25 <= mu + 1.0;
}

// I: the large-|z| expansion (DLMF 10.40.5), without a pre-test: |z| >= large_z_bound and
// mu <= 1 or mu² <= 2|z|. The ratio of its terms is (4mu² − (2k − 1)²)/(8k·z): they fall from
// the first while mu² is small against |z|, and large_z_bound = 1.2·digits + 3 (about 21.8) is
// where the smallest term of the expansion, about e^(−2|z|), lies below the working precision.
// Also mu² <= 6|z| when |z| > large_order_bound: there the alternative is the uniform path,
// whose exponents of size ~|z| cost about |z|·eps (3e-13 at |z| = 700); the expansion's terms
// shrink from the second on while mu²/(2|z|) <= 3, so there it keeps full precision (measured
// <= 1e-14 against mpmath over the right half-plane for |z| from 100 to 2000) and is taken
// instead. A NaN |z| is not below large_z_bound and takes this branch when mu <= 1, as the
// comparisons were written before.
inline bool in_i_large_argument_region(double abs_z, double mu, const Limits& limits) {
    if (abs_z < limits.large_z_bound) return false;
    return mu <= 1.0 || mu * mu <= 2.0 * abs_z ||
           (abs_z > limits.large_order_bound && mu * mu <= 6.0 * abs_z);
}

// I: Miller's recurrence at once, without the pre-test and the large-order forms: |z| below
// large_z_bound and mu <= 1. Outside the series region (so |z| > 2) such members lie far inside
// the double range, |I(mu, z)| <= |z/2|^mu·e^|Re z|/Γ(mu + 1) (DLMF 10.14.4 at iz) being under
// 1e11, so the pre-test has nothing to find, and neither mu nor |z| reaches large_order_bound.
inline bool takes_i_miller_directly(double abs_z, double mu, const Limits& limits) {
    return abs_z < limits.large_z_bound && mu <= 1.0;
}

// I: the uniform expansions for large order (DLMF 10.41.3, 10.20.4), after the pre-test: mu or
// |z| above large_order_bound (10 + 6·(digits − 3), about 85.9). Below it Miller's recurrence
// and the Wronskian serve; their backward recurrences start above max(mu, |z|), so their cost
// grows with both, while the truncation error of the uniform expansions falls like a power of
// 1/mu; the bound grows with the working precision for that reason.
inline bool in_i_large_order_region(double abs_z, double mu, const Limits& limits) {
    return mu > limits.large_order_bound || abs_z > limits.large_order_bound;
}

// I: Miller's recurrence (DLMF 10.29.1, normalised by the Neumann sum) for the members still
// open: |z| <= large_z_bound. Above it the ratios are normalised by the Wronskian with K,
// I(ν)·K(ν + 1) + I(ν + 1)·K(ν) = 1/z (DLMF 10.28.2), instead: Miller's start index grows with
// |z|, while K is cheap there (the step estimate of k_evaluate's recurrence falls as |z| grows).
inline bool takes_i_miller(double abs_z, const Limits& limits) {
    return abs_z <= limits.large_z_bound;
}

// K: the uniform expansions for large order (k_uniform) for order > large_order_bound, the
// bound of I above: k_evaluate reduces the order to |μ| <= 1/2 and walks up by the forward
// recurrence, whose number of steps and accumulated rounding grow with the order. Also where the
// drivers skip the K range pre-test (the forms test their members themselves). A NaN order is
// not in this region.
inline bool in_k_large_order_region(double order, const Limits& limits) {
    return order > limits.large_order_bound;
}

// K and the Hankel functions: the order at which K is evaluated. An order below 1e−150 is
// evaluated as order 0: K(ν) is even in ν, so the values differ by a relative amount of order
// ν², and the unit factors by ν, far below double precision, while the K routines divide by
// the order's fractional part (a subnormal one gives no value). Every other order (also a
// negative, NaN or infinite one, which the input check refuses) is returned as it is.
inline double k_evaluation_order(double order) {
    return (order > 0.0 && order < 1e-150) ? 0.0 : order;
}

// The Airy drivers' plain values near the limits of the double range: the value is formed from
// the scaled one and its exponential factor (halved, so that no factor leaves the range before
// the product does) where |Re ζ| reaches exp_limit_reduced (about 664.9, some 36 below the
// largest safe exponent), on the side where the factor is large or small: Ai is e^(−ζ) times
// algebraic factors, large where Re ζ <= −exp_limit_reduced on the rotated side (Re ζ < 0 or
// Re z <= 0) and small where Re ζ >= exp_limit_reduced otherwise; Bi is e^(|Re ζ|)-sized on
// either side. Formed directly, the factor would overflow or underflow before the value does.
inline bool ai_plain_near_range_limit(double re_zeta, bool rotated, const Limits& limits) {
    return rotated ? re_zeta <= -limits.exp_limit_reduced : re_zeta >= limits.exp_limit_reduced;
}
inline bool bi_plain_near_range_limit(double re_zeta, const Limits& limits) {
    return std::fabs(re_zeta) >= limits.exp_limit_reduced;
}

}  // namespace quorvane::detail
