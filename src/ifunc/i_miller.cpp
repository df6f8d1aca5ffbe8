// i_miller: placeholder until the routine is built; it reports failure.
#include "ifunc/ifunc.hpp"

namespace quorvane::detail {

void i_miller(complex z, double order, int scaling, int count, complex* values, int& result,
              double tolerance) {
    result = -2;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)scaling;
    (void)count;
    (void)values;
    (void)tolerance;
}

}  // namespace quorvane::detail
