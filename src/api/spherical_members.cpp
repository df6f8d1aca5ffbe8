// spherical_members: consecutive orders of a spherical Bessel family (DLMF 10.47.3–10.47.9), or
// of the Riccati–Bessel form z·fn(z):
//   fn(z) = √(π/(2z))·C(n + ½, z),   C = J, Y, I, K, H1, H2.
// The cylinder members are taken scaled, multiplied by the prefactor (and by z), and a plain
// value gets its exponential factor back by ExponentialFactor: e^|Im z| (say) can overflow while
// the spherical value, smaller by √|z|, is representable. A result that leaves the double range
// is an overflow (+inf + 0i). Where jn or in of integer order come back below ~1e-290 from an
// argument |z|² <= n + 3/2, the cylinder member was at or below the bottom of the double range
// while the spherical value need not be (the prefactor lifts it by up to 1e162): those members
// are recomputed by tiny_argument_series.
#include <cmath>

#include "api/derived.hpp"

namespace quorvane::derived {

namespace {
bool near_underflow(complex v) { return std::fabs(v.real()) + std::fabs(v.imag()) < 1e-290; }
}  // namespace

void spherical_members(Family family, double first, double cylinder_first, complex z,
                       Scaling scaling, bool riccati, std::span<complex> values,
                       std::span<Flag> flags) {
    // A plain value: from the plain cylinder member where the family's factor makes the plain
    // value the larger one (e^(Re w) > 1: a scaled member could underflow where the plain value
    // does not), else from the scaled member with the factor put back (e^(Re w) <= 1, or a plain
    // member that overflowed: the spherical value may still be in range).
    const complex exponent = unscaling_exponent(family, z);
    const bool plain_members = scaling == Scaling::plain && exponent.real() > 0.0;
    cylinder_members(family, cylinder_first, z, plain_members ? Scaling::plain : Scaling::scaled,
                     values, flags);
    bool any_overflow = false;
    if (plain_members)
        for (Flag f : flags) any_overflow = any_overflow || f == Flag::overflow;
    Workspace scaled_store(any_overflow ? values.size() : 0);
    if (any_overflow)
        cylinder_members(family, cylinder_first, z, Scaling::scaled, scaled_store.values(),
                         scaled_store.flags());
    const complex prefactor = riccati ? spherical_prefactor(z) * z : spherical_prefactor(z);
    const ExponentialFactor unscale(exponent);
    const bool series_family = family == Family::j || family == Family::i;
    const double abs_z = std::hypot(z.real(), z.imag());
    const int kind = riccati ? 2 : 1;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double n = first + static_cast<double>(k);
        bool from_scaled = scaling == Scaling::plain && !plain_members;
        if (any_overflow && flags[k] == Flag::overflow) {
            values[k] = scaled_store.values()[k];
            flags[k] = scaled_store.flags()[k];
            from_scaled = true;
        }
        if (unusable(flags[k])) {
            values[k] = real_axis(family, z, failure_value(flags[k]), n, kind);
            continue;
        }
        complex v;
        if (series_family && flags[k] == Flag::normal && near_underflow(values[k]) && n >= 0.0 &&
            n <= 2000.0 && std::trunc(n) == n && abs_z * abs_z <= n + 1.5) {
            v = tiny_argument_series(family == Family::i, n, z, scaling);
            if (riccati) v *= z;
        } else {
            v = values[k] * prefactor;
            if (from_scaled) v = unscale.apply(v);
        }
        if (!representable(v)) {
            flags[k] = Flag::overflow;
            values[k] = failure_value(Flag::overflow);
            continue;
        }
        values[k] = real_axis(family, z, v, n, kind);
    }
}

}  // namespace quorvane::derived
