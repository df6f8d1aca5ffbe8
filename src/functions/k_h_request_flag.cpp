// k_h_request_flag: the input check and first flag of the K and Hankel drivers: 1 for an input
// error (valid_k_h_y_request), 2 when |z| lies below the underflow limit or is NaN (K and H
// overflow there), otherwise the loss-of-significance flag of |z| and the top order
// order + count − 1 (3, 4, else 0).
#include "functions/functions.hpp"

namespace quorvane::detail {

int k_h_request_flag(complex z, double order, Scaling scaling, int count) {
    if (!valid_k_h_y_request(z, order, scaling, count)) return 1;
    const Limits& pp = double_limits();
    const double a = complex_abs(z);
    if (!(a >= pp.underflow_limit)) return 2;
    return significance_flag(a, order + (count - 1), pp.partial_loss_bound, pp.total_loss_bound);
}

}  // namespace quorvane::detail
