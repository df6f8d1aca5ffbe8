// continuation_phase: the factor e^(−imπμ) of the K term in the continuation
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2)
// for the top member μ = nu0 + phi + count − 1 of a sequence (nu0 the integer part of the
// order, phi its fraction), with sign_pi = −mπ (−π for Rotation::plus_pi, π for
// Rotation::minus_pi): e^(i·phi·sign_pi), negated when nu0 + count − 1 is odd. The factor
// alternates in sign from one member to the next.
#include <cmath>

#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

complex continuation_phase(double sign_pi, double nu0, double phi, int count) {
    const double angle = phi * sign_pi;
    complex phase(std::cos(angle), std::sin(angle));
    if (std::fmod(nu0 + (count - 1), 2.0) != 0.0) phase = -phase;
    return phase;
}

}  // namespace quorvane::detail
