// airy_ai: placeholder until the routine is built; it reports failure.
#include "drivers/drivers.hpp"

namespace quorvane::detail {

void airy_ai(complex z, int derivative, int scaling, complex& value, int& underflow_count,
             int& error_flag) {
    underflow_count = -2;
    error_flag = 5;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)derivative;
    (void)scaling;
    (void)value;
}

}  // namespace quorvane::detail
