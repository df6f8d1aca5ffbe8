// significance_flag: the loss-of-significance flag of a driver from |z| and the top order of
// its request: 4 above the total-loss bound, 3 above the partial-loss bound, else 0. The
// comparisons are strict, so a NaN in either quantity passes with 0. The Airy drivers pass
// their 2/3-power bounds and 0 as the order.
#include "core/core.hpp"

namespace quorvane::detail {

int significance_flag(double abs_z, double top_order, double partial_bound, double total_bound) {
    if (abs_z > total_bound || top_order > total_bound) return 4;
    if (abs_z > partial_bound || top_order > partial_bound) return 3;
    return 0;
}

}  // namespace quorvane::detail
