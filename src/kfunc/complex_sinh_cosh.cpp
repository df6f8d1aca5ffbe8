// complex_sinh_cosh: placeholder until the routine is built; it reports failure.
#include "kfunc/kfunc.hpp"

namespace quorvane::detail {

void complex_sinh_cosh(complex z, complex& sinh_z, complex& cosh_z) {
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)sinh_z;
    (void)cosh_z;
}

}  // namespace quorvane::detail
