// k_sequence_out_of_range: the outcome of the large-order K forms when the top member of the
// sequence at zr is out of range (x its leading exponent, or the refined one). x > 0, or any
// out-of-range member on the left (left set) outside the direct scaled form, is an overflow:
// underflow_count = −1, values untouched; on the left the I term of the continuation then
// overflows. Otherwise every K member underflows: all are set to zero and underflow_count =
// count. Returns true when the form is done; false in the direct scaled form of a continuation
// (direct set), where the I terms still make the result.
#include "uniform/uniform.hpp"

namespace quorvane::detail {

bool k_sequence_out_of_range(double x, bool left, bool direct, int count, complex* values,
                             int& underflow_count) {
    if (x > 0.0 || (left && !direct)) {
        underflow_count = -1;
        return true;
    }
    for (int m = 0; m < count; ++m) values[m] = complex(0.0, 0.0);
    underflow_count = count;
    return !direct;
}

}  // namespace quorvane::detail
