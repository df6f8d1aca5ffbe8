// i_uniform_airy: the Airy-type form of I (IAiryForm), I(ν + j − 1, z), j = 1..count, for
// Re z >= 0 and orders at or above large_order_bound, from the Airy-type uniform expansion for
// large order (DLMF 10.20.4) of J at the rotated argument: I(μ, z) = e^(iμπ/2)·J(μ, −iz) for
// Im z > 0 (DLMF 10.27.6), and the mirror image for Im z <= 0, so that the kernel always sees
// Re zn >= 0, Im zn <= 0. The two highest members come from the kernel with the scaled Airy
// functions (airy_type_airy_values: the large-|ζ| expansions where they serve, else the Airy
// kernel), the lower ones from the backward recurrence at z
// itself; range guards, scaling ranges, the restart after an underflow and the hand-back of the
// lowest members are those of i_uniform_skeleton. The exponent comes from airy_type_exponent,
// with the remainder of the Airy argument.
// result: zeroed highest members, or overflow; open: 0, or m > 0 when values[0..m-1] are left
// to the caller (their orders lie below large_order_bound).
#include <cmath>

#include "methods/airy_methods.hpp"
#include "methods/i_uniform_skeleton.hpp"

namespace quorvane::detail {

namespace {


}  // namespace

// The Airy-type form of I at zb = (Re z, |Im z|) through zn = −i·zb: the kernel's outputs of
// the last order expanded, and the phase e^(iπ(ν + m − 1)/2) of the member being formed.
struct IAiryForm {
    complex base;         // zb
    complex zn;           // −i·zb
    bool lower;           // Im z <= 0: the mirrored problem, values conjugated back
    complex exact_shift;  // 0 (plain) or −Re zb (scaled)
    const Limits& limits;
    complex step;  // the phase's factor from one member to the next lower one
    int k0_mod4 = 0;
    double theta = 0.0;
    complex phase;
    complex prefactor, airy_argument, log_term, root_term, airy_term_sum, airy_slope_sum;

    IAiryForm(complex z, double order, Scaling scaling, const Limits& limits_)
        : base(z.real(), std::fabs(z.imag())),
          zn(std::fabs(z.imag()), -z.real()),
          lower(!(z.imag() > 0.0)),
          exact_shift(scaling == Scaling::plain ? complex(0.0, 0.0) : complex(-base.real(), 0.0)),
          limits(limits_),
          step(lower ? complex(0.0, 1.0) : complex(0.0, -1.0)) {
        // The order split as ν = k0 + θ·2/π with k0 an integer: k0 mod 4 and the fraction come
        // from ν mod 4 (exact), so that no order is converted to an integer it may not fit.
        const double reduced = std::fmod(order, 4.0);
        k0_mod4 = reduced >= 0.0 ? static_cast<int>(reduced) : 0;
        theta = (reduced - k0_mod4) * math::half_pi;
    }

    void expand(double mu, bool exponent_only) {
        airy_type_expansion(zn, mu, exponent_only, limits, prefactor, airy_argument, log_term,
                            root_term, airy_term_sum, airy_slope_sum);
    }
    double size_correction() const {
        return std::log(complex_abs(prefactor)) - 0.25 * std::log(complex_abs(airy_argument)) -
               math::ln_two_sqrt_pi;
    }
    // e^(iπ(ν + open − 1)/2), conjugated for the mirrored problem.
    void start_pass(int open) {
        const complex quarter_powers[4] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
        const complex c = complex(std::cos(theta), std::sin(theta)) *
                          quarter_powers[(k0_mod4 + (open - 1) % 4) % 4];
        phase = lower ? std::conj(c) : c;
    }
    complex value(double mu, complex& high, complex& low) const {
        complex point, point_low;
        airy_type_exponent(zn, mu, Family::i, exact_shift, airy_argument, high, low, point,
                           point_low);
        complex ai, aip;
        airy_type_airy_values(point, limits, ai, aip);
        return prefactor * (ai * (airy_term_sum + point * point_low * airy_slope_sum) +
                            aip * (airy_slope_sum + point_low * airy_term_sum));
    }
    complex orient(complex v) {
        if (lower) v = std::conj(v);
        v = v * phase;
        phase = phase * step;
        return v;
    }
};

// The loop of the large-order I forms with this form.
template void i_uniform_skeleton<IAiryForm>(complex, double, Scaling, int, complex*,
                                           SequenceResult&, const Limits&);

}  // namespace quorvane::detail
