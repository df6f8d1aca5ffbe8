// k_sequence_out_of_range: the outcome of the large-order K forms when the top member of the
// sequence at zr is out of range (x its leading exponent, or the refined one). x > 0, or any
// out-of-range member on the left (left set) outside the direct scaled form, is an overflow:
// result overflow, values untouched; on the left the I term of the continuation then
// overflows. Otherwise every K member underflows: all are set to zero and result.zeroed =
// count. Returns true when the form is done; false in the direct scaled form of a continuation
// (direct set), where the I terms still make the result.
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

bool k_sequence_out_of_range(double x, bool left, bool direct, int count, complex* values,
                             SequenceResult& result) {
    if (x > 0.0 || (left && !direct)) {
        result.outcome = Outcome::overflow;
        return true;
    }
    for (int m = 0; m < count; ++m) values[m] = complex(0.0, 0.0);
    result.zeroed = count;
    return !direct;
}

}  // namespace quorvane::detail
