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
    const std::size_t count = out.size();
    derived::Workspace members(count + 2);
    const auto m = members.values();
    const auto mf = members.flags();
    // Members n0 … n0+count from the cylinder order n0 + ½, and the member n0 − 1 of the first
    // derivative on its own, at the cylinder order (n0 + ½) − 1.
    const double nu0 = n0 + 0.5;
    derived::spherical_members(family, n0, nu0, z, scaling, false, m.subspan(1), mf.subspan(1));
    derived::spherical_members(family, n0 - 1.0, nu0 - 1.0, z, scaling, false, m.first(1),
                               mf.first(1));
    const bool lo_exact = derived::exact_order_below(nu0);
    const double sl = derived::sigma_lower(family);
    const double su = derived::sigma_upper(family);
    for (std::size_t k = 0; k < count; ++k) {
        const double n = n0 + static_cast<double>(k);
        const double d = 2.0 * n + 1.0;
        Form forms[3] = {};
        std::size_t used = 0;
        if (d != 0.0) forms[used++] = {{sl * n / d, false}, {0.0, false}, {su * (n + 1.0) / d, false}};
        forms[used++] = {{sl, false}, {-(n + 1.0), true}, {0.0, false}};
        forms[used++] = {{0.0, false}, {n, true}, {su, false}};
        const derived::Neighbours nb{m[k], m[k + 1], m[k + 2], mf[k], mf[k + 1], mf[k + 2],
                                     k == 0 && !lo_exact};
        Flag flag = Flag::normal;
        const complex value =
            derived::combine_forms(std::span<const Form>(forms, used), z, nb, flag);
        out[k] = derived::real_axis(family, z, value, n, 1);
        flags[k] = flag;
    }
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
