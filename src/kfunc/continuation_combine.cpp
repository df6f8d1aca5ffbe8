// continuation_combine: placeholder until the routine is built; it reports failure.
#include "kfunc/kfunc.hpp"

namespace quorvane::detail {

void continuation_combine(complex z, complex& k_term, complex& i_term, int& both_underflow,
                          double underflow_bound, double exp_limit_reduced, int& k_term_count) {
    both_underflow = 0;
    k_term_count = 0;
    // Not yet implemented: every caller sees a failure code.
    (void)z;
    (void)k_term;
    (void)i_term;
    (void)underflow_bound;
    (void)exp_limit_reduced;
}

}  // namespace quorvane::detail
