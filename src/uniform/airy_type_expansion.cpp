// airy_type_expansion: placeholder until the routine is built; it reports failure.
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void airy_type_expansion(complex z, double order, int exponent_only, double tolerance,
                         complex& prefactor, complex& airy_argument, complex& log_term,
                         complex& root_term, complex& airy_term_sum, complex& airy_slope_sum) {
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)exponent_only;
    (void)tolerance;
    (void)prefactor;
    (void)airy_argument;
    (void)log_term;
    (void)root_term;
    (void)airy_term_sum;
    (void)airy_slope_sum;
}

}  // namespace quorvane::detail
