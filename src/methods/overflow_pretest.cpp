// overflow_pretest: early overflow/underflow decision for a sequence I or K of orders ν, ν+1, …,
// ν+n−1 from the leading term of a uniform asymptotic expansion: the Debye form (DLMF 10.41.3/4)
// when |Im z| ≤ airy_type_form_ratio·|Re z| (uniform_methods.hpp), the Airy form (DLMF 10.20.4, at
// the rotated argument) otherwise. The real part of the exponent decides; close to a limit it is
// refined by ln|prefactor| (and, for the Airy form, by the leading term of ln|Ai|), and just above
// the underflow limit the phase decides through underflow_check. For I it then walks down from the
// highest order, zeroing the top members while they underflow.
//
// result: overflow, the sequence overflows (values untouched); zeroed n, all members underflow
// (all set to zero); zeroed k in 1..n−1 (I only), the k highest members underflow and are
// zeroed; zeroed 0, no decision. Members not zeroed are left as the caller passed them.
//
// Scaled form: the exponent less the argument, root_term − z − log_term, is formed with
// root_term − z = g²/(root_term + z) (from root_term² = g² + z², DLMF 10.41.3; in the Airy form
// at Im z <= 0 the root lies beside conj z, so there it is taken against conj z and the
// difference z̄ − z added back). The plain difference loses the rounding of z itself, ε·|z|
// (≈ 1e80 at |z| = 1e96), and at huge |z| then decided overflow or total underflow by the last
// bits of the C runtime's sqrt/log, where the scaled value is of size |z|^(−1/2).
//
// Order 0 in the walk: the kernels divide by the order, so a member of order 0 (ν = 0, m = 1)
// is never handed to them; the walk stops there and leaves that member to the caller, which
// computes it. (The member of order 1 above it has already passed the same test at order 1
// that the first decision made, so the walk does not in fact get there.)
#include <cmath>

#include "methods/exponent_bound.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

namespace {

// Leading-term quantities at order g: the exponent E, the prefactor and, for the Airy form,
// the Airy argument.
struct Leading {
    complex exponent;
    complex prefactor;
    complex airy_argument;
    complex root_term;
    complex log_term;
    bool airy_form;

    // ln|leading term| − Re E: ln|prefactor|, for the Airy form also − 0.25·ln|argument| − ln(2√π)
    // (ln_two_sqrt_pi: the constant of the leading term of Ai).
    double log_magnitude_correction() const {
        double c = std::log(complex_abs(prefactor));
        if (airy_form) c -= 0.25 * std::log(complex_abs(airy_argument)) + math::ln_two_sqrt_pi;
        return c;
    }
    // Its complex counterpart (principal logarithms), which carries the phase.
    complex log_correction() const {
        complex c = std::log(prefactor);
        if (airy_form) c -= 0.25 * std::log(airy_argument) + complex(math::ln_two_sqrt_pi, 0.0);
        return c;
    }
};

Leading leading_term(complex zr, complex zn, bool airy_form, double g, Family family,
                     const Limits& limits) {
    complex log_term, root_term, unused;
    Leading result{};
    result.airy_form = airy_form;
    if (airy_form) {
        airy_type_expansion(zn, g, true, limits, result.prefactor, result.airy_argument,
                            log_term, root_term, unused, unused);
    } else {
        complex buffer[16];
        int term_count = 0;
        debye_expansion(zr, g, family, true, limits, term_count, result.prefactor, log_term,
                        root_term, unused, buffer);
    }
    result.exponent = root_term - log_term;
    result.root_term = root_term;
    result.log_term = log_term;
    return result;
}

// The exponent of I at order g, less z in the scaled form (see the header).
complex scaled_or_plain_exponent(const Leading& lead, complex zr, double g, Scaling scaling) {
    if (scaling != Scaling::scaled) return lead.exponent;
    const complex w = (lead.airy_form && !(zr.imag() > 0.0)) ? std::conj(zr) : zr;
    return g * (g / (lead.root_term + w)) + (w - zr) - lead.log_term;
}

// Marginal underflow: the value e^x·(cos Im F, sin Im F), carried at 1/tolerance, against the
// rescale threshold; F = E + the complex logarithm of the rest of the leading term.
bool marginal_underflow(double x, complex exponent, const Leading& lead, const Limits& limits) {
    const double tolerance = limits.tolerance;
    const complex f = exponent + lead.log_correction();
    const double magnitude = std::exp(x) / tolerance;
    const complex v(magnitude * std::cos(f.imag()), magnitude * std::sin(f.imag()));
    int flag = 0;
    underflow_check(v, flag, limits);
    return flag == 1;
}
}  // namespace

void overflow_pretest(complex z, double order, Scaling scaling, Family family, int count,
                      complex* values, SequenceResult& result, const Limits& limits) {
    const double exp_limit = limits.exp_limit;
    const double exp_limit_reduced = limits.exp_limit_reduced;
    result = SequenceResult{};
    if (count < 1) return;
    const int n = count;
    int m = n;
    const complex zr = z.real() < 0.0 ? -z : z;
    const complex zb = zr;
    const bool airy_form = takes_airy_type_form(zr);
    complex zn(zr.imag(), -zr.real());
    if (zr.imag() <= 0.0) zn.real(-zn.real());

    double g = order > 1.0 ? order : 1.0;
    if (family != Family::i) {
        const double top = order + (m - 1);
        g = top > m ? top : static_cast<double>(m);
    }

    // Nothing to decide when the leading exponent plainly stays in range (at the first order
    // tested and, for the walk of an I sequence, at its highest order): methods/exponent_bound.hpp.
    const bool scaled = scaling == Scaling::scaled;
    if (exponent_plainly_in_range(zr, g, scaled, limits) &&
        (family == Family::k || n == 1 ||
         exponent_plainly_in_range(zr, order + (n - 1), scaled, limits))) {
        return;
    }

    Leading lead = leading_term(zr, zn, airy_form, g, family, limits);
    complex e = scaled_or_plain_exponent(lead, zb, g, scaling);
    if (family == Family::k) e = -e;
    double x = e.real();

    if (x > exp_limit) {
        result.outcome = Outcome::overflow;
        return;
    }
    bool total_underflow = false;
    if (x >= exp_limit_reduced) {
        x += lead.log_magnitude_correction();
        if (x > exp_limit) {
            result.outcome = Outcome::overflow;
            return;
        }
    } else if (x < -exp_limit) {
        total_underflow = true;
    } else if (!(x > -exp_limit_reduced)) {
        x += lead.log_magnitude_correction();
        total_underflow = x <= -exp_limit || marginal_underflow(x, e, lead, limits);
    }
    if (total_underflow) {
        for (int j = 0; j < n; ++j) values[j] = complex(0.0, 0.0);
        result.zeroed = n;
        return;
    }
    if (family == Family::k || n == 1) return;

    // Walk down the I sequence from its highest member; at most n steps.
    while (m > 0) {
        const double gm = order + (m - 1);
        if (!(gm > 0.0)) return;  // order 0: left to the caller (see the header)
        lead = leading_term(zr, zn, airy_form, gm, family, limits);
        e = scaled_or_plain_exponent(lead, zb, gm, scaling);
        x = e.real();
        if (!(x < -exp_limit)) {
            if (x > -exp_limit_reduced) return;
            x += lead.log_magnitude_correction();
            if (!(x <= -exp_limit) && !marginal_underflow(x, e, lead, limits)) return;
        }
        values[m - 1] = complex(0.0, 0.0);
        --m;
        ++result.zeroed;
    }
}

}  // namespace quorvane::detail
