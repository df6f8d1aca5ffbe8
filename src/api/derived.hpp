// Internal units of the derived functions of the public API (derivatives, spherical Bessel and
// Riccati–Bessel functions). They sit above the public Bessel and Hankel functions and call
// nothing else: every value is formed from those evaluations.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "quorvane/quorvane.hpp"

namespace quorvane::derived {

using complex = std::complex<double>;

enum class Family { j, y, i, k, h1, h2 };

// The signs of the two neighbours in the derivative formulas of a family (DLMF 10.6.2,
// 10.29.2, 10.51.2, 10.51.5): C' = σ_lo·C(ν−1) − (ν/z)·C(ν) = σ_hi·C(ν+1) + (ν/z)·C(ν).
// J, Y, H1, H2: (+1, −1); I: (+1, +1); K: (−1, −1).
double sigma_lower(Family family);
double sigma_upper(Family family);

// The more severe of two flags: normal < partial_loss < total_loss < overflow < no_convergence
// < input_error.
Flag worse(Flag a, Flag b);

// True for the flags whose value cannot be combined: input_error, overflow, no_convergence.
bool unusable(Flag flag);

// The value shown for a flag that leaves nothing to combine: +inf + 0i for overflow, NaN for the
// others.
complex failure_value(Flag flag);

// Storage of `count` values and flags for one call: on the stack for short sequences, else
// allocated once per call (never inside an evaluation loop).
class Workspace {
public:
    explicit Workspace(std::size_t count);
    std::span<complex> values() { return {values_, count_}; }
    std::span<Flag> flags() { return {flags_, count_}; }

private:
    static constexpr std::size_t inline_members = 40;
    complex inline_values_[inline_members] = {};
    Flag inline_flags_[inline_members] = {};
    std::vector<complex> heap_values_;
    std::vector<Flag> heap_flags_;
    complex* values_ = nullptr;
    Flag* flags_ = nullptr;
    std::size_t count_ = 0;
};

// values[k] = C(first + k, z) of the family with flags[k] (both spans of the same size), by the
// public sequence functions: one call for the members of negative order (formed one by one by
// the reflection formulas anyway) and one for the others, so that a sequence crossing order 0
// keeps the fast recurrence above it.
void cylinder_members(Family family, double first, complex z, Scaling scaling,
                      std::span<complex> values, std::span<Flag> flags);

// values[k] = f(first + k, z) of the spherical family (times z when `riccati`), plain or scaled,
// from the cylinder functions of orders cylinder_first + k (cylinder_first = first + ½, passed
// by the caller so that it can be formed exactly):
// √(π/(2z))·C(n + ½, z) from the scaled cylinder function, the exponential factor put back (for
// a plain value) in steps that neither overflow nor underflow where the result is representable
// (tiny_argument_series where jn, in fall below the cylinder function's range at small |z|).
void spherical_members(Family family, double first, double cylinder_first, complex z,
                       Scaling scaling, bool riccati, std::span<complex> values,
                       std::span<Flag> flags);

// True when ν − 1 is exactly representable (Knuth's two-sum error is 0). Otherwise a member
// "of order ν − 1" would be evaluated at a rounded order, off by up to half an ulp of ν − 1
// (for negative ν or 0 < ν < 1/2 just below a power of two), which at large order moves the
// value by far more than its rounding error.
bool exact_order_below(double nu);

// √(π/2)/√z for z != 0: principal root with Im z = −0 on the upper side; no overflow or
// underflow for any finite z != 0 (no π/(2z), no complex division).
complex spherical_prefactor(complex z);

// v·e^w for a fixed w, the factor applied as e^(i·Im w) and then e^(Re w) in exact steps of at
// most 700, so that it overflows (underflows) only where the product does.
class ExponentialFactor {
public:
    explicit ExponentialFactor(complex w);
    complex apply(complex v) const;

private:
    bool has_phase_ = false;
    complex phase_{1.0, 0.0};
    int out_of_range_ = 0;  // +1: every nonzero product overflows, −1: underflows
    int steps_ = 0;         // signed number of e^(±700) steps
    double step_factor_ = 1.0;
    double rest_ = 1.0;
    bool unit_ = false;     // Re w = 0: only the phase
};

// The exponent w with plain value = scaled value · e^w for the family (|Im z|, |Re z|, −z, iz,
// −iz).
complex unscaling_exponent(Family family, complex z);

// jn(z) (modified = false) or in(z) (modified = true) for an integer 0 <= n <= 2000 and
// 0 < |z|² <= n + 3/2 by the ascending series (DLMF 10.53.1, 10.53.3)
//   z^n/(2n+1)!! · Σ (∓z²/2)^k / (k!·(2n+3)(2n+5)···(2n+2k+1)),
// the power kept as a mantissa and a binary exponent so that no intermediate underflows; plain
// or scaled. Used where the cylinder function underflows while jn, in are representable.
complex tiny_argument_series(bool modified, double n, complex z, Scaling scaling);

// One term of a derivative form: coefficient·member, or (coefficient·member)/z.
struct Term {
    complex coefficient;
    bool over_z;
};

// A derivative (or Riccati–Bessel derivative) formed from the neighbours lo, mid, hi of
// consecutive orders: value = t_lo·lo + t_mid·mid + t_hi·hi for one of up to three equivalent
// forms (a zero coefficient leaves its member out). The form chosen is the one with the smallest
// sum of the magnitudes of its terms (the smallest rounding error) among those whose members are
// usable; the flag is the worst of the members the chosen form uses. If no form is usable, the
// least severe failure among the forms is returned.
struct Form {
    Term lo, mid, hi;
};
struct Neighbours {
    complex lo, mid, hi;
    Flag flag_lo, flag_mid, flag_hi;
    bool lo_inexact = false;  // lo was evaluated at a rounded order: its forms come last
};
complex combine_forms(std::span<const Form> forms, complex z, const Neighbours& n, Flag& flag);

// Exact limits at z = 0 (see spherical.hpp). `kind`: 0 cylinder, 1 spherical, 2 Riccati–Bessel;
// `derivative` false for the function, true for its derivative. `flag` is normal, or overflow
// for the pole of a Hankel form (+inf + 0i, as the Hankel functions answer at 0).
complex zero_argument_limit(Family family, int kind, double order, bool derivative, Flag& flag);

// Real-axis clean-up, as the cylinder functions have it: on the positive real axis (and for a NaN
// Re z with Im z = 0) the imaginary part of every family but the Hankel ones is exactly +0, also
// of a NaN value; on the negative real axis (Im z = ±0) so is that of the functions that are real
// there: the derivatives of J and I of integer order (kind 0), and jn, yn, in, kn, their
// derivatives and ψn, ψn' of integer order n (kinds 1 and 2: z^(-n-1) times a polynomial in z
// and e^(±z) or sin, cos, all real on the real axis).
complex real_axis(Family family, complex z, complex value, double order, int kind);

// The derivatives of orders n0 … n0+count−1 of a spherical (kind 1) or Riccati–Bessel (kind 2)
// function, away from z = 0: the members n0 … n0+count as one sequence from the cylinder order
// n0 + ½, the member n0 − 1 on its own at (n0 + ½) − 1, and for each order n the value that
// combine_forms chooses among the forms make_forms(n, forms) writes (it returns how many).
template <class MakeForms>
void spherical_derivative_members(Family family, int kind, double n0, complex z, Scaling scaling,
                                  MakeForms&& make_forms, std::span<complex> out,
                                  std::span<Flag> flags) {
    const std::size_t count = out.size();
    Workspace members(count + 2);
    const auto m = members.values();
    const auto mf = members.flags();
    const double nu0 = n0 + 0.5;
    spherical_members(family, n0, nu0, z, scaling, false, m.subspan(1), mf.subspan(1));
    spherical_members(family, n0 - 1.0, nu0 - 1.0, z, scaling, false, m.first(1), mf.first(1));
    const bool lo_exact = exact_order_below(nu0);
    for (std::size_t k = 0; k < count; ++k) {
        const double n = n0 + static_cast<double>(k);
        Form forms[3] = {};
        const std::size_t used = make_forms(n, forms);
        const Neighbours nb{m[k], m[k + 1], m[k + 2], mf[k], mf[k + 1], mf[k + 2],
                            k == 0 && !lo_exact};
        Flag flag = Flag::normal;
        const complex value = combine_forms(std::span<const Form>(forms, used), z, nb, flag);
        out[k] = real_axis(family, z, value, n, kind);
        flags[k] = flag;
    }
}

inline bool valid_scaling(Scaling scaling) {
    return scaling == Scaling::plain || scaling == Scaling::scaled;
}

// The common frame of a sequence call: an empty `out` does nothing (flag normal); a non-empty
// `flags` of another size than `out` is an input error for every member (NaN); otherwise
// fill(out, member_flags) writes every member and its flag (into `flags`, or into a workspace when
// the caller passed none). A `scaling` other than plain and scaled is an input error for every
// member. The result is the flag of the first member.
template <class Fill>
Flag sequence_call(std::span<complex> out, std::span<Flag> flags, Scaling scaling, Fill&& fill) {
    if (out.empty()) return Flag::normal;
    if ((!flags.empty() && flags.size() != out.size()) || !valid_scaling(scaling)) {
        for (complex& v : out) v = failure_value(Flag::input_error);
        for (Flag& f : flags) f = Flag::input_error;
        return Flag::input_error;
    }
    Workspace own(flags.empty() ? out.size() : 0);
    const std::span<Flag> member_flags = flags.empty() ? own.flags() : flags;
    fill(out, member_flags);
    return member_flags[0];
}

// One value through the sequence frame.
template <class Fill>
complex single_call(Flag* flag, Scaling scaling, Fill&& fill) {
    complex value[1];
    Flag member_flag[1] = {Flag::normal};
    sequence_call(std::span<complex>(value, 1), std::span<Flag>(member_flag, 1), scaling, fill);
    if (flag != nullptr) *flag = member_flag[0];
    return value[0];
}

// True when v is a value of the double range: finite parts and |v| <= the largest double (a
// value whose parts are finite but whose modulus is not is an overflow, as for the cylinder
// functions).
inline bool representable(complex v) {
    return std::isfinite(v.real()) && std::isfinite(v.imag()) && std::isfinite(std::hypot(v.real(), v.imag()));
}

// True at z = ±0 ± 0i, where the derived functions take their exact limits.
inline bool zero_argument(complex z) { return z.real() == 0.0 && z.imag() == 0.0; }

// Members at z = 0: the exact limits of zero_argument_limit for orders first + k with their flags
// (an order that is not finite is an input error).
void zero_argument_members(Family family, int kind, double first, bool derivative,
                           std::span<complex> out, std::span<Flag> flags);

}  // namespace quorvane::derived

// The public single-value and sequence entry points of a derived function named NAME, whose
// members are formed by UNIT(FAMILY, nu, z, scaling, out, flags). Expanded in namespace
// quorvane by the units that define the derived functions.
#define QUORVANE_DERIVED_ENTRY_POINTS(name, unit, family)                                     \
    std::complex<double> name(double nu, std::complex<double> z, Scaling scaling, Flag* flag) { \
        return derived::single_call(flag, scaling,                                             \
                                    [&](std::span<derived::complex> o, std::span<Flag> f) {    \
                                        unit(family, nu, z, scaling, o, f);                    \
                                    });                                                        \
    }                                                                                          \
    Flag name(double nu, std::complex<double> z, std::span<std::complex<double>> out,          \
              Scaling scaling, std::span<Flag> flags) {                                        \
        return derived::sequence_call(out, flags, scaling,                                     \
                                      [&](std::span<derived::complex> o, std::span<Flag> f) {  \
                                          unit(family, nu, z, scaling, o, f);                  \
                                      });                                                      \
    }
