// valid_k_h_y_request: the input check of the K, Hankel and Y drivers, whose functions are
// singular at z = 0: true when z != 0, the order is finite and >= 0 (a NaN or infinite order
// is an input error, no value would mean anything for it), scaling is plain or scaled and count
// >= 1. false means error_flag 1 with nothing written.
#include <cmath>

#include "functions/functions.hpp"

namespace quorvane::detail {

bool valid_k_h_y_request(complex z, double order, Scaling scaling, int count) {
    const bool zero_argument = z.real() == 0.0 && z.imag() == 0.0;
    return !(zero_argument || !(order >= 0.0) || std::isinf(order) || !is_valid(scaling) ||
             count < 1);
}

}  // namespace quorvane::detail
