// Spherical Bessel functions and their derivatives (DLMF 10.47.3–10.47.9, 10.51.2, 10.51.5):
//   fn(z) = √(π/(2z))·C(n + ½, z) by spherical_members, and
//   fn' = σ_lo·f(n−1) − ((n+1)/z)·fn = σ_hi·f(n+1) + (n/z)·fn
//       = (σ_lo·n·f(n−1) + σ_hi·(n+1)·f(n+1))/(2n+1)
// from the members n−1, n, n+1, the form chosen by combine_forms (the last one only where
// 2n+1 != 0). z = 0: the exact limits of zero_argument_limit.
#include "api/derived.hpp"

namespace quorvane {

namespace {

using derived::complex;
using derived::Family;
using derived::Form;

// Both units fill out and flags for consecutive orders at one z. A zero argument is answered
// first, by exact limits; otherwise function values come straight from spherical_members, while a
// derivative passes spherical_derivative_members a lambda that writes the candidate forms for each
// order. The entry points at the end reach these units through single_call or sequence_call, which
// check the scaling and the span sizes beforehand.
void spherical_function(Family family, double n, complex z, Scaling scaling,
                        std::span<complex> out, std::span<Flag> flags) {
    if (derived::zero_argument(z)) {
        derived::zero_argument_members(family, 1, n, false, out, flags);
        return;
    }
    derived::spherical_members(family, n, n + 0.5, z, scaling, false, out, flags);
}

void spherical_derivative(Family family, double n0, complex z, Scaling scaling,
                          std::span<complex> out, std::span<Flag> flags) {
    if (derived::zero_argument(z)) {
        derived::zero_argument_members(family, 1, n0, true, out, flags);
        return;
    }
    const double sl = derived::sigma_lower(family);
    const double su = derived::sigma_upper(family);
    derived::spherical_derivative_members(
        family, 1, n0, z, scaling,
        [&](double n, Form* forms) {
            // d is 0 at n = −1/2, where the first form would divide by zero; the other two then
            // move to slots 0 and 1, and used is 2 instead of 3.
            const double d = 2.0 * n + 1.0;
            std::size_t used = 0;
            // For j at n = 1 the forms are (f0 − 2·f2)/3, f0 − 2·f1/z and f1/z − f2, in this
            // order.
            if (d != 0.0) forms[used++] = {{sl * n / d, false}, {0.0, false}, {su * (n + 1.0) / d, false}};
            forms[used++] = {{sl, false}, {-(n + 1.0), true}, {0.0, false}};
            // At n = 0 the middle coefficient vanishes too, leaving su·f1, so j0' = −j1 needs no
            // member of order −1.
            forms[used++] = {{0.0, false}, {n, true}, {su, false}};
            return used;
        },
        out, flags);
}

}  // namespace

QUORVANE_DERIVED_ENTRY_POINTS(sph_besselj, spherical_function, Family::j)
QUORVANE_DERIVED_ENTRY_POINTS(sph_bessely, spherical_function, Family::y)
QUORVANE_DERIVED_ENTRY_POINTS(sph_besseli, spherical_function, Family::i)
QUORVANE_DERIVED_ENTRY_POINTS(sph_besselk, spherical_function, Family::k)
QUORVANE_DERIVED_ENTRY_POINTS(sph_hankel1, spherical_function, Family::h1)
QUORVANE_DERIVED_ENTRY_POINTS(sph_hankel2, spherical_function, Family::h2)
QUORVANE_DERIVED_ENTRY_POINTS(sph_besselj_prime, spherical_derivative, Family::j)
QUORVANE_DERIVED_ENTRY_POINTS(sph_bessely_prime, spherical_derivative, Family::y)
QUORVANE_DERIVED_ENTRY_POINTS(sph_besseli_prime, spherical_derivative, Family::i)
QUORVANE_DERIVED_ENTRY_POINTS(sph_besselk_prime, spherical_derivative, Family::k)
QUORVANE_DERIVED_ENTRY_POINTS(sph_hankel1_prime, spherical_derivative, Family::h1)
QUORVANE_DERIVED_ENTRY_POINTS(sph_hankel2_prime, spherical_derivative, Family::h2)

}  // namespace quorvane
