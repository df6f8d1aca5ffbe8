// k_scaled_start: placeholder until the routine is built; it reports failure.
#include "kfunc/kfunc.hpp"

namespace quorvane::detail {

void k_scaled_start(complex z, double order, int count, complex* values, int& underflow_count,
                    complex two_over_z, double underflow_bound, double tolerance,
                    double exp_limit) {
    underflow_count = -2;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)count;
    (void)values;
    (void)two_over_z;
    (void)underflow_bound;
    (void)tolerance;
    (void)exp_limit;
}

}  // namespace quorvane::detail
