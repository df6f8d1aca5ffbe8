// continuation_factors: the two unit factors of the continuation of K into the left half-plane
// (DLMF 10.34.2 with m = ±1),
//     K(ν, z'·e^(imπ)) = e^(−imπν)·K(ν, z') − imπ·I(ν, z'),   z' = −z,
// m = −1 for Rotation::minus_pi, m = +1 otherwise: k_factor = e^(−imπν) and
// i_factor = −imπ, the latter times e^(i·Im z) in the scaled form (scaling != Scaling::plain),
// where the I values carry e^(−Re z') = e^(Re z) only. The integer part of ν sets only the sign of
// k_factor; its parity is taken in floating point (exact for every double), so no order is
// converted to an integer type. The factor of the next order, e^(−imπ(ν + 1)), is −k_factor.
// Used by k_continuation and airy_continuation; no result code.
#include <cmath>

#include "methods/k_methods.hpp"

namespace quorvane::detail {

void continuation_factors(complex z, double order, Scaling scaling, Rotation rotation,
                          complex& k_factor, complex& i_factor) {
    const double g = (rotation != Rotation::minus_pi) ? -math::pi : math::pi;
    i_factor = complex(0.0, g);
    if (scaling != Scaling::plain)
        i_factor = i_factor * complex(std::cos(z.imag()), std::sin(z.imag()));

    const double whole = std::trunc(order);
    const double phase = (order - whole) * g;
    k_factor = complex(std::cos(phase), std::sin(phase));
    if (std::fmod(whole, 2.0) != 0.0) k_factor = -k_factor;
}

}  // namespace quorvane::detail
