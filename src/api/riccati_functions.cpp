// Riccati–Bessel functions ψn(z) = z·jn(z) and ξn(z) = z·h1n(z) and their derivatives:
//   ψn' = z·j(n−1) − n·jn = (n+1)·jn − z·j(n+1) = jn + z·(n·j(n−1) − (n+1)·j(n+1))/(2n+1)
// (from DLMF 10.51.2; the same with h1 for ξ), the form chosen by combine_forms (the last only
// where 2n+1 != 0). The values are spherical_members times z (the product formed before the
// exponential factor is put back, so it overflows only where ψ, ξ do); scaled with the factor
// of j (ψ) and h1 (ξ). z = 0: the exact limits of zero_argument_limit.
#include <cmath>

#include "api/derived.hpp"

namespace quorvane {

namespace {

using derived::complex;
using derived::Family;
using derived::Form;

// ξn at |z| < 1 where H1(n+½, z) overflows while ξn = z·h1n, smaller by |z|^½, does not (e.g.
// ξ1 at |z| = 1e-288 ~ 1e288): one step of the upward recurrence (DLMF 10.51.1)
//   ξn = ((2n−1)/z)·ξ(n−1) − ξ(n−2),
// stable for ξ, which grows with the order there, from the two members below (taken from the
// sequence, or evaluated, when usable). A member that still overflows stays an overflow.
void xi_from_recurrence(double n0, complex z, Scaling scaling, std::span<complex> out,
                        std::span<Flag> flags) {
    if (!(std::hypot(z.real(), z.imag()) < 1.0)) return;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (flags[k] != Flag::overflow) continue;
        const double n = n0 + static_cast<double>(k);
        complex below[2];  // ξ(n−2), ξ(n−1)
        Flag below_flags[2] = {Flag::input_error, Flag::input_error};
        if (k >= 2) {
            below[0] = out[k - 2], below[1] = out[k - 1];
            below_flags[0] = flags[k - 2], below_flags[1] = flags[k - 1];
        } else {
            derived::spherical_members(Family::h1, n - 2.0, n - 1.5, z, scaling, true,
                                       std::span<complex>(below, 2), std::span<Flag>(below_flags, 2));
        }
        if (derived::unusable(below_flags[0]) || derived::unusable(below_flags[1])) continue;
        const complex v = ((2.0 * n - 1.0) * below[1]) / z - below[0];
        if (!derived::representable(v)) continue;
        out[k] = v;
        flags[k] = derived::worse(below_flags[0], below_flags[1]);
    }
}

void riccati_function(Family family, double n, complex z, Scaling scaling,
                      std::span<complex> out, std::span<Flag> flags) {
    if (derived::zero_argument(z)) {
        derived::zero_argument_members(family, 2, n, false, out, flags);
        return;
    }
    derived::spherical_members(family, n, n + 0.5, z, scaling, true, out, flags);
    if (family == Family::h1) xi_from_recurrence(n, z, scaling, out, flags);
}

void riccati_derivative(Family family, double n0, complex z, Scaling scaling,
                        std::span<complex> out, std::span<Flag> flags) {
    if (derived::zero_argument(z)) {
        derived::zero_argument_members(family, 2, n0, true, out, flags);
        return;
    }
    derived::spherical_derivative_members(
        family, 2, n0, z, scaling,
        [&](double n, Form* forms) {
            const double d = 2.0 * n + 1.0;
            std::size_t used = 0;
            if (d != 0.0) forms[used++] = {{z * (n / d), false}, {1.0, false}, {-z * ((n + 1.0) / d), false}};
            forms[used++] = {{z, false}, {-n, false}, {0.0, false}};
            forms[used++] = {{0.0, false}, {n + 1.0, false}, {-z, false}};
            return used;
        },
        out, flags);
}

}  // namespace

QUORVANE_DERIVED_ENTRY_POINTS(riccati_psi, riccati_function, Family::j)
QUORVANE_DERIVED_ENTRY_POINTS(riccati_xi, riccati_function, Family::h1)
QUORVANE_DERIVED_ENTRY_POINTS(riccati_psi_prime, riccati_derivative, Family::j)
QUORVANE_DERIVED_ENTRY_POINTS(riccati_xi_prime, riccati_derivative, Family::h1)

}  // namespace quorvane
