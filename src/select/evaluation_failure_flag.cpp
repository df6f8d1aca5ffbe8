// evaluation_failure_flag: the driver's error_flag for an evaluation routine that did not
// finish (i_evaluate, k_evaluate, k_uniform, k_continuation, airy_continuation): an overflow
// is flag 2, a termination condition that was not met flag 5.
#include "select/select.hpp"

namespace quorvane::detail {

int evaluation_failure_flag(Outcome outcome) { return outcome == Outcome::overflow ? 2 : 5; }

}  // namespace quorvane::detail
