// exponent_plainly_in_range: a cheap bound that lets the overflow pre-test stop before its
// leading terms (a complex square root, logarithm and power each) when their exponent cannot
// come near a limit.
//
// The pre-test decides on x = Re E, E = g·(r − ln((1 + r)/s)), s = z/g, r = √(1 + s²) (DLMF
// 10.41.3; the Airy form gives the same real part up to its sign: its exponent is the same
// function of s² at the rotated argument, and Re E only changes sign with the branch of r,
// since (1 + r)(1 − r) = −s²), less Re z in the scaled form. With the branch Re r >= 0,
// |1 + r| lies in [1, 1 + ρ], ρ = √(1 + |s|²) >= |r|, so that
//     |Re E| <= g·(ρ + max(|ln|s||, ln((1 + ρ)/|s|))),
// and |x| <= that bound (+ |Re z| scaled). The pre-test's branches all need |x| >=
// exp_limit_reduced; the screen answers "in range" only when the bound is below 0.9 of it, a
// margin far above the rounding of x and of the bound (relative 1e-15 of quantities below 700).
// NaN, zero or overflowing quantities fail the comparison: the pre-test then runs in full.
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

inline double leading_exponent_bound(double abs_z, double g) {
    const double sigma = abs_z / g;
    const double rho = std::sqrt(1.0 + sigma * sigma);
    const double log_sigma = std::log(sigma);
    const double log_ratio = std::log((1.0 + rho) / sigma);
    return g * (rho + max_ignoring_nan(std::fabs(log_sigma), log_ratio));
}

inline bool exponent_plainly_in_range(complex z, double g, bool scaled, const Limits& limits) {
    double bound = leading_exponent_bound(complex_abs(z), g);
    if (scaled) bound += std::fabs(z.real());
    return bound < 0.9 * limits.exp_limit_reduced;
}

}  // namespace quorvane::detail
