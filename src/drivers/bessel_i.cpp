// bessel_i: placeholder until the routine is built; it reports failure.
#include "drivers/drivers.hpp"

namespace quorvane::detail {

void bessel_i(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, int& error_flag) {
    underflow_count = -2;
    error_flag = 5;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)scaling;
    (void)count;
    (void)values;
}

}  // namespace quorvane::detail
