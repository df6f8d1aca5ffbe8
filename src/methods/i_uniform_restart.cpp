// i_uniform_restart: the step of the large-order I forms after their highest open member
// (member open_count) failed the range test with the exponent failing_exponent. A positive
// exponent is an overflow (result overflow). Otherwise that member underflows: it is zeroed
// and counted in result.zeroed, overflow_pretest strips and counts any further underflowing
// members above the remaining ones (or reports the overflow of the rest), and when the new
// highest open order lies below large_order_bound the open members values[0..open_count−1]
// are handed back through result.open.
// Returns true when the form is to run again on the open_count members still open; false when
// it is done (result then final).
#include "methods/i_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

bool i_uniform_restart(complex z, double order, Scaling scaling, double failing_exponent,
                       int& open_count, complex* values, SequenceResult& result,
                       double large_order_bound, double tolerance, double exp_limit,
                       double exp_limit_reduced) {
    if (failing_exponent > 0.0) {
        result.outcome = Outcome::overflow;
        return false;
    }
    values[open_count - 1] = complex(0.0, 0.0);  // always the highest open member
    ++result.zeroed;
    --open_count;
    if (open_count == 0) return false;
    SequenceResult w;
    overflow_pretest(z, order, scaling, Family::i, open_count, values, w, tolerance, exp_limit,
                     exp_limit_reduced);
    if (!w.ok()) {
        result.outcome = Outcome::overflow;
        return false;
    }
    open_count -= w.zeroed;
    result.zeroed += w.zeroed;
    if (open_count <= 0) return false;
    if (order + (open_count - 1) < large_order_bound) {
        result.open = open_count;
        return false;
    }
    return true;
}

}  // namespace quorvane::detail
