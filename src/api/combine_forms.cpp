// combine_forms: a derivative from three neighbouring members, by whichever of its equivalent
// recurrence forms loses least. The forms (e.g. for J: (J(ν−1) − J(ν+1))/2, J(ν−1) − (ν/z)J(ν),
// (ν/z)J(ν) − J(ν+1)) are equal in exact arithmetic; in floating point each has a rounding error
// of about ε times the sum of the magnitudes of its terms, so the form with the smallest such sum
// is taken. That avoids the cancellation of one form where another has none (e.g. (ν/z)Y(ν) −
// Y(ν+1) against (Y(ν−1) − Y(ν+1))/2 at small |z|) and forms whose members overflowed, failed or
// whose coefficient ν/z is out of range. A term with a zero coefficient is left out, with its
// member and flag (J0' = −J1 exactly, whatever J(−1)·0 would give). Near the bottom of the double
// range a member's error is not relative any more: a member that came back 0 may have been
// zeroed anywhere below ~1e-289, and one below 1e-290 may carry an error of that order. Such a
// member enters the bound with the magnitude its error could have (1e-289/ε for a zero, 1e-290
// for a tiny value), so that a form dividing a zeroed member by a tiny z never looks exact. A
// lower member evaluated at a rounded order (Neighbours::lo_inexact) puts its forms last.
#include <cmath>
#include <limits>

#include "api/derived.hpp"

namespace quorvane::derived {

namespace {

struct Candidate {
    complex value;
    double bound = 0.0;
    Flag flag = Flag::normal;
    bool usable = true;
};

double magnitude(complex v) { return std::fabs(v.real()) + std::fabs(v.imag()); }

constexpr double epsilon = 1.1102230246251565e-16;
constexpr double tiny_member = 1e-290;
constexpr double zeroed_member = 1e-289 / epsilon;

// The magnitude a member's rounding error is measured against.
double effective_magnitude(complex member) {
    const double m = magnitude(member);
    if (m == 0.0) return zeroed_member;
    return std::fmax(m, tiny_member);
}

bool finite(complex v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

void add_term(Candidate& c, const Term& t, complex member, Flag member_flag, complex z) {
    if (t.coefficient == complex()) return;
    c.flag = worse(c.flag, member_flag);
    if (unusable(member_flag) || !finite(member)) {
        c.usable = false;
        return;
    }
    complex term = t.coefficient * member;
    if (t.over_z) term /= z;
    if (!finite(term)) {
        c.usable = false;
        if (!unusable(c.flag)) c.flag = Flag::overflow;
        return;
    }
    c.value += term;
    double bound = magnitude(t.coefficient) * effective_magnitude(member);
    if (t.over_z) bound /= std::hypot(z.real(), z.imag());
    c.bound += bound;
}

// A form with a member of a rounded order: usable, but only when no form without one is.
void mark_inexact(Candidate& c, const Term& t, bool inexact) {
    if (inexact && t.coefficient != complex()) c.bound = std::numeric_limits<double>::infinity();
}

}  // namespace

complex combine_forms(std::span<const Form> forms, complex z, const Neighbours& n, Flag& flag) {
    const Candidate* best = nullptr;
    Candidate candidates[3];
    Flag least_failure = Flag::input_error;
    for (std::size_t f = 0; f < forms.size() && f < 3; ++f) {
        Candidate& c = candidates[f];
        add_term(c, forms[f].lo, n.lo, n.flag_lo, z);
        add_term(c, forms[f].mid, n.mid, n.flag_mid, z);
        add_term(c, forms[f].hi, n.hi, n.flag_hi, z);
        mark_inexact(c, forms[f].lo, n.lo_inexact);
        if (c.usable && !representable(c.value)) {
            c.usable = false;
            c.flag = Flag::overflow;
        }
        if (!c.usable) {
            if (worse(least_failure, c.flag) == least_failure) least_failure = c.flag;
            continue;
        }
        if (best == nullptr || c.bound < best->bound) best = &c;
    }
    if (best == nullptr) {
        // The least severe of the failures; a form that failed only through precision flags
        // does not exist here (those are usable), so this is overflow, no_convergence or input.
        flag = unusable(least_failure) ? least_failure : Flag::overflow;
        return failure_value(flag);
    }
    flag = best->flag;
    return best->value;
}

}  // namespace quorvane::derived
