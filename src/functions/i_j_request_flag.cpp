// i_j_request_flag: the input check and loss-of-significance flag of the I and J drivers, both
// entire in z: 1 for an input error (order below 0, scaling neither plain nor scaled, count below
// 1; a NaN order passes, its values are NaN), otherwise the flag of |z| and the top order ν + count
// − 1 against the partial- and total-loss bounds (3, 4, else 0).
#include "functions/functions.hpp"

namespace quorvane::detail {

int i_j_request_flag(complex z, double order, Scaling scaling, int count) {
    if (order < 0.0 || !is_valid(scaling) || count < 1) return 1;
    const Limits& p = double_limits();
    return significance_flag(complex_abs(z), order + (count - 1), p.partial_loss_bound,
                             p.total_loss_bound);
}

}  // namespace quorvane::detail
