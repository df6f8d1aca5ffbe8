// k_uniform: placeholder until the routine is built; it reports failure.
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void k_uniform(complex z, double order, int scaling, int rotation, int count, complex* values,
               int& underflow_count, double tolerance, double exp_limit,
               double exp_limit_reduced) {
    underflow_count = -2;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)scaling;
    (void)rotation;
    (void)count;
    (void)values;
    (void)tolerance;
    (void)exp_limit;
    (void)exp_limit_reduced;
}

}  // namespace quorvane::detail
