// Derivatives of the Bessel and Hankel functions with respect to z (DLMF 10.6.2, 10.29.2), from
// the members ν−1, ν, ν+1 of one sequence of the public functions:
//   C'(ν) = σ_lo·C(ν−1) − (ν/z)·C(ν) = σ_hi·C(ν+1) + (ν/z)·C(ν) = (σ_lo·C(ν−1) + σ_hi·C(ν+1))/2
// (signs of derived.hpp), the form chosen by combine_forms. Scaled: the members are scaled by
// the family's factor, which does not depend on ν, so the result is C'(ν, z)·factor. z = 0: the
// exact limits of zero_argument_limit.
#include <cmath>

#include "api/derived.hpp"

namespace quorvane {

namespace {

using derived::complex;
using derived::Family;
using derived::Form;

void cylinder_derivative(Family family, double nu, complex z, Scaling scaling,
                         std::span<complex> out, std::span<Flag> flags) {
    if (derived::zero_argument(z)) {
        derived::zero_argument_members(family, 0, nu, true, out, flags);
        return;
    }
    const std::size_t count = out.size();
    derived::Workspace members(count + 2);
    const auto m = members.values();
    const auto mf = members.flags();
    // Members ν … ν+count as one sequence from ν itself (its orders exact relative to ν), and
    // the member ν − 1 of the first derivative on its own.
    // A plain derivative where the family's factor makes the plain values the smaller ones
    // (e^(Re w) <= 1: K for Re z >= 0, H1 for Im z >= 0, H2 for Im z <= 0) is formed from the
    // scaled members and gets the factor afterwards, so that members near the bottom of the
    // double range (which the evaluations may zero) do not take a representable derivative down.
    const derived::ExponentialFactor unscale(derived::unscaling_exponent(family, z));
    const bool from_scaled = scaling == Scaling::plain &&
                             derived::unscaling_exponent(family, z).real() <= 0.0;
    const Scaling member_scaling = from_scaled ? Scaling::scaled : scaling;
    derived::cylinder_members(family, nu, z, member_scaling, m.subspan(1), mf.subspan(1));
    derived::cylinder_members(family, nu - 1.0, z, member_scaling, m.first(1), mf.first(1));
    const bool lo_exact = derived::exact_order_below(nu);
    const double sl = derived::sigma_lower(family);
    const double su = derived::sigma_upper(family);
    for (std::size_t k = 0; k < count; ++k) {
        const double order = nu + static_cast<double>(k);
        const Form forms[3] = {
            {{sl * 0.5, false}, {0.0, false}, {su * 0.5, false}},
            {{sl, false}, {-order, true}, {0.0, false}},
            {{0.0, false}, {order, true}, {su, false}},
        };
        const derived::Neighbours n{m[k], m[k + 1], m[k + 2], mf[k], mf[k + 1], mf[k + 2],
                                    k == 0 && !lo_exact};
        Flag flag = Flag::normal;
        complex value = derived::combine_forms(forms, z, n, flag);
        if (from_scaled && !derived::unusable(flag)) {
            value = unscale.apply(value);
            if (!derived::representable(value)) {
                flag = Flag::overflow;
                value = derived::failure_value(flag);
            }
        }
        out[k] = derived::real_axis(family, z, value, order, 0);
        flags[k] = flag;
    }
}

}  // namespace

QUORVANE_DERIVED_ENTRY_POINTS(besselj_prime, cylinder_derivative, Family::j)
QUORVANE_DERIVED_ENTRY_POINTS(bessely_prime, cylinder_derivative, Family::y)
QUORVANE_DERIVED_ENTRY_POINTS(besseli_prime, cylinder_derivative, Family::i)
QUORVANE_DERIVED_ENTRY_POINTS(besselk_prime, cylinder_derivative, Family::k)
QUORVANE_DERIVED_ENTRY_POINTS(hankel1_prime, cylinder_derivative, Family::h1)
QUORVANE_DERIVED_ENTRY_POINTS(hankel2_prime, cylinder_derivative, Family::h2)

}  // namespace quorvane
