// k_uniform_airy: the Airy-type form of K (KAiryForm), K(ν + j − 1, z), j = 1..count, for large
// order ν by the Airy-type uniform expansion (DLMF 10.20.4 with 10.27.8, K written through a Hankel
// function of the rotated argument), plain or times e^z, for |Im z| > airy_type_form_ratio·|Re z|,
// where the Debye form nears its turning point, in the plan of k_uniform_skeleton (K at zr = z or
// −z for the first two members in range, forward recurrence above them, with a rotation the
// continuation by the I terms from the top member down). The expansion is formed at zb = zr, or at
// conj(zr) when Im zr <= 0 (each value is then conjugated back), through zn = −i·zb, so that the
// kernel sees Re zn >= 0 and Im zn <= 0. Ai and Ai′ come from the Airy kernel in scaled form
// (scaled_airy_ai).
// result: zeroed, the members set to zero; or overflow.
#include <cmath>

#include "methods/airy_methods.hpp"
#include "methods/k_uniform_skeleton.hpp"

namespace quorvane::detail {

namespace {


// (−i)^m for an integer-valued m >= 0.
complex minus_i_power(double m) {
    const double r = std::fmod(m, 4.0);
    if (r == 1.0) return complex(0.0, -1.0);
    if (r == 2.0) return complex(-1.0, 0.0);
    if (r == 3.0) return complex(0.0, 1.0);
    return complex(1.0, 0.0);
}

complex times_minus_i(complex v) { return complex(v.imag(), -v.real()); }

}  // namespace

// The Airy-type form of K and I at zb through zn = −i·zb, with the coefficients of the K and
// the I term, which turn by −i from one order to the next.
struct KAiryForm {
    static constexpr int share_id = 2;  // KUniformShare::form
    // Outputs of airy_type_expansion for one order; they serve K and I alike.
    struct Slot {
        complex prefactor;
        complex airy_argument;
        complex log_term;
        complex root_term;
        complex term_sum;
        complex slope_sum;
        // What the K and the I exponent at this slot's order share, formed at the first
        // member asked for and kept for the other.
        bool has_exponent = false;
        AiryTypeExponent exponent;
    };

    complex base;  // zb
    complex zn;    // −i·zb
    bool conjugate;
    const Limits& limits;
    double sa;
    double ca;
    double nu0;
    // The same exponents from airy_type_exponent, in double-double arithmetic and split in
    // two, with the remainder of the Airy point; the range decisions keep the kernel's exponent.
    complex k_shift;
    complex i_shift;
    complex cs;    // coefficient of the K term of the member being formed
    complex cs_i;  // coefficient of the I term of the member being formed

    KAiryForm(complex zr, double order, Scaling scaling, bool direct, const Limits& limits_)
        : limits(limits_) {
        constexpr double h = math::half_pi;
        const complex cr1(1.0, math::sqrt3);
        conjugate = zr.imag() <= 0.0;
        base = conjugate ? std::conj(zr) : zr;
        zn = complex(base.imag(), -base.real());
        nu0 = std::trunc(order);
        const double phi = order - nu0;
        const double a = -h * phi;
        ca = std::cos(a);
        sa = std::sin(a);
        // Coefficient of the K term of the lowest member.
        cs = cr1 * complex(h * sa, -h * ca) * minus_i_power(nu0);
        k_shift = scaling == Scaling::plain ? complex(0.0, 0.0) : (direct ? -base : base);
        i_shift = scaling == Scaling::plain ? complex(0.0, 0.0) : -base;
    }

    void expand(Slot& s, double mu, bool exponent_only) const {
        s.has_exponent = false;
        airy_type_expansion(zn, mu, exponent_only, limits, s.prefactor, s.airy_argument,
                            s.log_term, s.root_term, s.term_sum, s.slope_sum);
    }
    const AiryTypeExponent& exponent(Slot& s, double mu) const {
        if (!s.has_exponent) {
            s.exponent = airy_type_exponent_parts(zn, mu, s.airy_argument);
            s.has_exponent = true;
        }
        return s.exponent;
    }
    void expand_k(Slot& s, double mu, bool exponent_only) const {
        expand(s, mu, exponent_only);
    }
    // The expansion serves the I term of the same order as it stands.
    void expand_i(Slot& s, double mu, bool fresh) const {
        if (fresh) expand(s, mu, false);
    }
    // Exponent refined by the leading factors of Ai: ln|prefactor| − ln|argument|/4 − ln(2√π).
    double refine(double x, const Slot& s) const {
        return x + std::log(complex_abs(s.prefactor)) -
               0.25 * std::log(complex_abs(s.airy_argument)) - math::ln_two_sqrt_pi;
    }
    complex k_member(Slot& s, double mu, double scale) const {
        const complex cr2(-0.5, -math::half_sqrt3);
        complex high, low, w, w_low;
        airy_type_exponent_finish(exponent(s, mu), Family::k, k_shift, s.airy_argument, high, low,
                                  w, w_low);
        const complex ai = scaled_airy_ai(w, 0);
        const complex aip = scaled_airy_ai(w, 1);
        const complex slope = cr2 * s.slope_sum;
        return (aip * (slope + w_low * s.term_sum) + ai * (s.term_sum + w * w_low * slope)) *
               (cs * s.prefactor) * split_exponential(high, low, scale);
    }
    complex i_member(Slot& s, double mu, double scale) const {
        complex high, low, w, w_low;
        airy_type_exponent_finish(exponent(s, mu), Family::i, i_shift, s.airy_argument, high, low,
                                  w, w_low);
        const complex ai = scaled_airy_ai(w, 0);
        const complex aip = scaled_airy_ai(w, 1);
        return (ai * (s.term_sum + w * w_low * s.slope_sum) +
                aip * (s.slope_sum + w_low * s.term_sum)) *
               (s.prefactor * cs_i) * split_exponential(high, low, scale);
    }
    complex orient(complex v) const { return conjugate ? std::conj(v) : v; }
    void next_k() { cs = times_minus_i(cs); }
    // Coefficient of the I term of the top member; it turns by −i with each order downward.
    void start_i(double sign_pi, int count) {
        const double gs = conjugate ? -sign_pi : sign_pi;
        cs_i = complex(gs * sa, gs * ca) * std::conj(minus_i_power(nu0 + (count - 1)));
    }
    void next_i() { cs_i = times_minus_i(cs_i); }
};

// The plan of the large-order K forms with this form.
template void k_uniform_skeleton<KAiryForm>(complex, double, Scaling, Rotation, int,
                                           complex*, SequenceResult&, const Limits&,
                                           const KUniformShare*, KUniformShare*);

}  // namespace quorvane::detail
