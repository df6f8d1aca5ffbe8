// i_uniform_airy: placeholder until the routine is built; it reports failure.
#include "ifunc/ifunc.hpp"

namespace quorvane::detail {

void i_uniform_airy(complex z, double order, int scaling, int count, complex* values,
                    int& result, int& remaining_count, double large_order_bound,
                    double tolerance, double exp_limit, double exp_limit_reduced) {
    result = -2;
    remaining_count = 0;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)scaling;
    (void)count;
    (void)values;
    (void)large_order_bound;
    (void)tolerance;
    (void)exp_limit;
    (void)exp_limit_reduced;
}

}  // namespace quorvane::detail
