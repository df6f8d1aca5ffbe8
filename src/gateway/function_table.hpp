// The function codes and what each means to the gateway, in one table: whether the code reads
// the element's order, where its function is real on the real axis, and how it is evaluated.
#pragma once

#include "core/core.hpp"
#include "functions/any_order.hpp"

namespace quorvane::detail {

// Function codes (character codes of the letters).
enum FunctionCode : int {
    code_airy_ai = 65,
    code_airy_bi = 66,
    code_machine_constants = 68,
    code_hankel_1 = 72,
    code_hankel_2 = 144,
    code_bessel_i = 73,
    code_bessel_j = 74,
    code_bessel_k = 75,
    code_bessel_y = 89,
};

// Where the function of a code (scaled when the scaling is scaled) is real at a real argument z
// (Im z = ±0), so that any imaginary part of a computed value is rounding:
//   Re z > 0: every function but H1 and H2 (the scale factors are real there);
//   Re z <= 0: Ai, Ai', Bi, Bi' (entire and real on the real axis, DLMF 9.2.1); their scale
//     factor is real for Bi (e^(-|Re ζ|)) but for Ai it is e^ζ with ζ = (2/3) z^(3/2)
//     imaginary for z < 0, so scaled Ai and Ai' are real only at z = 0; J and I of integer
//     order, J_n(-x) = (-1)^n J_n(x), I_n(-x) = (-1)^n I_n(x) (DLMF 10.4.1, 10.27.1; their
//     scale factors are 1 and e^(-|x|)). Y, K and the other orders of J and I have the branch
//     cut there and are complex.
enum class RealAxis {
    positive,                     // Re z > 0 (Y, K, code 68 and the unlisted codes)
    positive_and_integer_orders,  // Re z > 0, and Re z <= 0 at an integer order (J, I)
    whole,                        // every real z (Bi, Bi')
    whole_when_plain,             // Re z > 0; Re z <= 0 plain, or z = 0 (Ai, Ai')
    nowhere,                      // H1, H2
};

// One member of a code that gives one value per evaluation (65, 66, 68, the unlisted codes):
// the order is the member's order (the Airy derivative selector), position its output position
// (for code 68).
using SingleEvaluation = void (*)(complex z, double order, Scaling scaling, long long position,
                                  complex& value, int& flag);

struct FunctionEntry {
    int code;
    bool reads_order;        // reads the order (the Airy codes: as the derivative selector)
    RealAxis real_axis;
    // The Bessel and Hankel codes: sequences of consecutive orders at any real order
    // (functions/any_order.hpp); nullptr for the codes of one value per member.
    AnyOrderEvaluation any_order;
    SingleEvaluation single;  // the codes of one value per member; nullptr for the others
};

// The entry of `code`. An unlisted code has an entry that reads no order and computes nothing:
// its members keep their values, with flag 0.
const FunctionEntry& function_entry(int code);

}  // namespace quorvane::detail
