// i_uniform_debye: the Debye form of I (IDebyeForm), I(ν + j − 1, z), j = 1..count, for Re z >= 0
// and orders at or above large_order_bound, from the Debye-type uniform expansion for large order
// (DLMF 10.41.3): the two highest members from the kernel, the lower ones by the backward
// recurrence, with the range guards, scaling ranges, restart and hand-back of i_uniform_skeleton.
// The form expands at z itself; the exponent comes from debye_exponent.
// result: zeroed highest members, or overflow; open: 0, or m > 0 when values[0..m-1] are left
// to the caller (their orders lie below large_order_bound).
#include <cmath>

#include "methods/i_uniform_skeleton.hpp"

namespace quorvane::detail {

// The Debye form of I at z: the kernel's outputs of the last order expanded.
struct IDebyeForm {
    complex base;         // z
    complex exact_shift;  // z (plain) or i·Im z (scaled): the part of the exponent known exactly
    const Limits& limits;
    complex term_buffer[16];
    complex prefactor, log_term, root_term, series_sum;
    int term_count = 0;

    IDebyeForm(complex z, double, Scaling scaling, const Limits& limits_)
        : base(z), exact_shift(scaling == Scaling::plain ? z : complex(0.0, z.imag())),
          limits(limits_) {}

    void expand(double mu, bool exponent_only) {
        term_count = 0;
        debye_expansion(base, mu, Family::i, exponent_only, limits, term_count, prefactor,
                        log_term, root_term, series_sum, term_buffer);
    }
    double size_correction() const { return std::log(complex_abs(prefactor)); }
    void start_pass(int) {}
    complex value(double mu, complex& high, complex& low) const {
        debye_exponent(base, mu, exact_shift, high, low);
        return prefactor * series_sum;
    }
    complex orient(complex v) const { return v; }
};

// The loop of the large-order I forms with this form.
template void i_uniform_skeleton<IDebyeForm>(complex, double, Scaling, int, complex*,
                                           SequenceResult&, const Limits&);

}  // namespace quorvane::detail
