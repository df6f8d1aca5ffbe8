// k_uniform_debye: the Debye form of K (KDebyeForm), K(ν + j − 1, z), j = 1..count, for large order
// ν by the Debye-type uniform expansion (DLMF 10.41.4), plain or times e^z, for |Im z| <=
// airy_type_form_ratio·|Re z|, in the plan of k_uniform_skeleton (the first two members in range
// from the expansion at zr = ±z, forward recurrence above them, with a rotation the continuation by
// the I terms of the same expansion from the top member down). The exponents come from
// debye_exponent.
// result: zeroed, the members set to zero; or overflow.
#include <cmath>

#include "methods/k_uniform_skeleton.hpp"

namespace quorvane::detail {

// The Debye form of K and I at zr.
struct KDebyeForm {
    static constexpr int share_id = 1;  // KUniformShare::form
    // Outputs of debye_expansion for one order, kept for reuse between the K and the I sums.
    struct Slot {
        int term_count = 0;
        complex prefactor;
        complex log_term;
        complex root_term;
        complex sum;
        complex buffer[16];
        // The exponent at this slot's order without its shift, formed at the first member
        // asked for (K or I term) and kept for the other.
        bool has_exponent = false;
        DebyeExponent exponent;
    };

    complex base;  // zr
    const Limits& limits;
    // The exponents as −(D + shift) with D = root − zr − log from debye_exponent, in
    // double-double arithmetic and split in two; the range decisions keep the kernel's exponent.
    complex k_shift;
    complex i_shift;
    complex csgn;  // −imπ of the I term

    KDebyeForm(complex zr, double, Scaling scaling, bool direct, const Limits& limits_)
        : base(zr),
          limits(limits_),
          k_shift(scaling == Scaling::plain ? zr : (direct ? 2.0 * zr : complex(0.0, 0.0))),
          i_shift(scaling == Scaling::plain ? zr : complex(0.0, 0.0)) {}

    void expand(Slot& s, double mu, Family family, bool exponent_only) const {
        debye_expansion(base, mu, family, exponent_only, limits, s.term_count, s.prefactor,
                        s.log_term, s.root_term, s.sum, s.buffer);
    }
    void expand_k(Slot& s, double mu, bool exponent_only) const {
        s.term_count = 0;
        s.has_exponent = false;
        expand(s, mu, Family::k, exponent_only);
    }
    // A slot holding the K term of the same order keeps its terms (and exponent) for the I sum.
    void expand_i(Slot& s, double mu, bool fresh) const {
        if (fresh) {
            s.term_count = 0;
            s.has_exponent = false;
        }
        expand(s, mu, Family::i, false);
    }
    const DebyeExponent& exponent(Slot& s, double mu) const {
        if (!s.has_exponent) {
            s.exponent = debye_exponent_unshifted(base, mu);
            s.has_exponent = true;
        }
        return s.exponent;
    }
    double refine(double x, const Slot& s) const { return x + std::log(complex_abs(s.prefactor)); }
    complex k_member(Slot& s, double mu, double scale) const {
        complex high, low;
        debye_exponent_shift(exponent(s, mu), k_shift, high, low);
        return s.prefactor * s.sum * split_exponential(-high, -low, scale);
    }
    complex i_member(Slot& s, double mu, double scale) const {
        complex high, low;
        debye_exponent_shift(exponent(s, mu), i_shift, high, low);
        return csgn * s.prefactor * s.sum * split_exponential(high, low, scale);
    }
    complex orient(complex v) const { return v; }
    void next_k() {}
    void start_i(double sign_pi, int) { csgn = complex(0.0, sign_pi); }
    void next_i() {}
};

// The plan of the large-order K forms with this form.
template void k_uniform_skeleton<KDebyeForm>(complex, double, Scaling, Rotation, int,
                                           complex*, SequenceResult&, const Limits&,
                                           const KUniformShare*, KUniformShare*);

}  // namespace quorvane::detail
