// i_ratios: placeholder until the routine is built; it reports failure.
#include "ifunc/ifunc.hpp"

namespace quorvane::detail {

void i_ratios(complex z, double order, int count, complex* values, double tolerance) {
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)count;
    (void)values;
    (void)tolerance;
}

}  // namespace quorvane::detail
