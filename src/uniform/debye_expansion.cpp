// debye_expansion: placeholder until the routine is built; it reports failure.
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void debye_expansion(complex z, double order, int function_selector, int exponent_only,
                     double tolerance, int& term_count, complex& prefactor, complex& log_term,
                     complex& root_term, complex& series_sum, complex* term_buffer) {
    term_count = 0;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)order;
    (void)function_selector;
    (void)exponent_only;
    (void)tolerance;
    (void)prefactor;
    (void)log_term;
    (void)root_term;
    (void)series_sum;
    (void)term_buffer;
}

}  // namespace quorvane::detail
