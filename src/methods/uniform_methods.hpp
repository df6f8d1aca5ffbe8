// Uniform asymptotic expansions for large order: the Debye and Airy-type kernels, the
// overflow/underflow pre-test built on them, and K for large order. Conventions: see
// core/core.hpp.
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "core/double_double.hpp"

namespace quorvane::detail {

// The boundary of the two large-order forms, shared by the forms of I and K and by the
// pre-test, so that a sequence is tested and evaluated by the same form: the Airy-type form
// for |Im z| > 1.7321·|Re z| (within 30° of the imaginary axis, tan 60° = √3), the Debye form
// elsewhere. The Debye expansion is in powers of 1/(ν·√(1 + (z/ν)²)) and fails at its turning
// points z = ±iν on the imaginary axis; the Airy-type form is uniform through them, and the
// sector of 30° about the axis keeps the Debye form away from them at every order.
constexpr double airy_type_form_ratio = 1.7321;
inline bool takes_airy_type_form(complex z) {
    return std::fabs(z.imag()) > airy_type_form_ratio * std::fabs(z.real());
}

// Debye kernel of I or K (family). term_buffer has 16 members.
void debye_expansion(complex z, double order, Family family, bool exponent_only, const Limits& limits,
                     int& term_count, complex& prefactor, complex& log_term, complex& root_term,
                     complex& series_sum, complex* term_buffer);

// Companion of the Debye kernel: root_term − z − log_term + shift in double-double arithmetic,
// split into the nearest double and the remainder (see debye_exponent.cpp).
void debye_exponent(complex z, double order, complex shift, complex& exponent,
                    complex& exponent_low);
// The same in two steps, for callers that need the exponent at one (z, order) with several
// shifts (the K and the I term of a continued K): debye_exponent_unshifted forms
// root_term − z − log_term once, debye_exponent_shift adds a shift and splits the sum; the
// results are those of debye_exponent bit for bit.
struct DebyeExponent {
    bool extended = false;  // value holds the exponent; otherwise plain does
    complex plain;
    dd::cplx value;
};
DebyeExponent debye_exponent_unshifted(complex z, double order);
void debye_exponent_shift(const DebyeExponent& unshifted, complex shift, complex& exponent,
                          complex& exponent_low);

// Airy-type kernel (Re z >= 0, Im z <= 0).
void airy_type_expansion(complex z, double order, bool exponent_only, const Limits& limits,
                         complex& prefactor, complex& airy_argument, complex& log_term,
                         complex& root_term, complex& airy_term_sum, complex& airy_slope_sum);

// Companion of the Airy-type kernel: the exponent ±(root_term − log_term) + shift in
// double-double arithmetic, split in two, the point at which to take the scaled Airy functions
// (Family::i: airy_argument; Family::k: airy_argument·e^(−2πi/3)) and the remainder of that point
// (see airy_type_exponent.cpp).
void airy_type_exponent(complex z, double order, Family family, complex shift,
                        complex airy_argument, complex& exponent, complex& exponent_low,
                        complex& point, complex& point_low);

// The same in two steps, for callers that need the K and the I exponent at one (z, order):
// airy_type_exponent_parts forms what both share (the root, the logarithm and the remainder of
// the Airy point), airy_type_exponent_finish the rest for one family and shift; the results
// are those of airy_type_exponent bit for bit.
struct AiryTypeExponent {
    enum class Kind { tiny, plain, extended };
    Kind kind = Kind::extended;
    double tiny = 0.0;        // the stand-in exponent of an argument tiny against the order
    complex plain_root;       // root and logarithm in double (huge arguments or orders)
    complex plain_log;
    dd::cplx root;            // √(ν² − z²) and ν·ln((ν + √(ν² − z²))/z)
    dd::cplx log_part;
    bool has_point_low = false;
    complex ratio_minus_one;  // accurate over rounded a^(3/2), less 1
};
AiryTypeExponent airy_type_exponent_parts(complex z, double order, complex airy_argument);
void airy_type_exponent_finish(const AiryTypeExponent& parts, Family family, complex shift,
                               complex airy_argument, complex& exponent, complex& exponent_low,
                               complex& point, complex& point_low);

// The scaled Ai(w) and Ai′(w) an Airy-type form takes at its point w (see
// airy_type_airy_values.cpp): from the large-|ζ| expansions where they serve, else from the
// Airy kernel.
void airy_type_airy_values(complex w, const Limits& limits, complex& ai, complex& aip);

// Early overflow/underflow decision for I or K (family).
// result: overflow, or zeroed, the number of members set to zero.
void overflow_pretest(complex z, double order, Scaling scaling, Family family, int count,
                      complex* values, SequenceResult& result, const Limits& limits);

// K for large order: one plan (k_uniform_skeleton.hpp) run with the Debye form (KDebyeForm,
// k_uniform_debye.cpp) or the Airy-type form (KAiryForm, k_uniform_airy.cpp), each
// instantiated in its form's file; select/k_uniform chooses between them. Rotation::none
// (Re z >= 0) or continued into the left half-plane.
// result: zeroed, the members set to zero; or overflow.
// share_out (if given, and for a single member) receives the form's expansion of that member at
// zr; share_in (if given and for the same form, zr and order) stands in for that expansion:
// the direct evaluation at zr hands it to the continued one from −zr, which needs the same K
// term (Y of large order: the two Hankel kinds, bessel_y). The values are the same bit for bit.
struct KUniformShare;
template <class Form>
void k_uniform_skeleton(complex z, double order, Scaling scaling, Rotation rotation, int count,
                        complex* values, SequenceResult& result, const Limits& limits,
                        const KUniformShare* share_in = nullptr,
                        KUniformShare* share_out = nullptr);
struct KDebyeForm;
struct KAiryForm;

// The expansion of one large-order K member (a form's Slot, copied as bytes) with what it is
// for: the form, the argument zr (bit for bit) and the order.
struct KUniformShare {
    bool valid = false;
    int form = 0;  // Form::share_id
    complex argument;
    double order = 0.0;
    alignas(16) unsigned char slot[512];
};

// Scaling ranges of the large-order recurrences, indexed 1..3 (near underflow, ordinary, near
// overflow): carried factor up, factor back down, bound of the range; threshold = 1000·tiny/tol.
struct ScaleRanges {
    double threshold;
    double up[4];
    double down[4];
    double bound[4];
};
ScaleRanges scale_ranges(const Limits& limits);

}  // namespace quorvane::detail
