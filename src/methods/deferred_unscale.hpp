// Removal of a deferred factor e^zd from a K value carried as K·e^zd, shared by the deferred
// stage of k_evaluate and by k_scaled_start.
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

// Returns K/tol = carried·e^(−zd)/tol (tol = limits.tolerance). Precondition: ln|carried| − Re zd
// >= −exp_limit (the caller's on-scale test), so that Re zd <= ln(largest double) + exp_limit and
// each factor e^(−Re zd/2) is a normal number. Halving Re zd is exact, so the exponential is taken
// of the exact argument, and the phase comes from cos and sin of the exact Im zd: the value is as
// accurate as the carried one. (Going through log(carried) − zd would round an exponent of several
// hundred and lose |zd|·ε.)
inline complex deferred_unscale(complex carried, complex zd, const Limits& limits) {
    const double tolerance = limits.tolerance;
    const double half = std::exp(-0.5 * zd.real());
    const complex phase(std::cos(zd.imag()), -std::sin(zd.imag()));
    return (((carried * half) * (1.0 / tolerance)) * half) * phase;
}

}  // namespace quorvane::detail
