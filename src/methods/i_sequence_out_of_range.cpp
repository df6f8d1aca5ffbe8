// i_sequence_out_of_range: the check of a whole large-order I sequence on its lowest member,
// from the real part x of that member's leading exponent. Beyond exp_limit the sequence
// overflows (x > 0: result overflow, values untouched) or underflows as a whole (result
// zeroed = count, every member zero), since I grows with |x| the same way for all higher
// orders. Returns true in those two cases, false (result untouched) when the computation is to
// go on.
#include <cmath>

#include "methods/i_methods.hpp"

namespace quorvane::detail {

bool i_sequence_out_of_range(double x, int count, complex* values, SequenceResult& result,
                             double exp_limit) {
    if (!(std::fabs(x) > exp_limit)) return false;
    if (x > 0.0) {
        result.outcome = Outcome::overflow;
    } else {
        result.zeroed = count;
        for (int j = 0; j < count; ++j) values[j] = complex(0.0, 0.0);
    }
    return true;
}

}  // namespace quorvane::detail
