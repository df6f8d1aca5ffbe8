// airy_bi: placeholder until the routine is built; it reports failure.
#include "drivers/drivers.hpp"

namespace quorvane::detail {

void airy_bi(complex z, int derivative, int scaling, complex& value, int& error_flag) {
    error_flag = 5;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)derivative;
    (void)scaling;
    (void)value;
}

}  // namespace quorvane::detail
