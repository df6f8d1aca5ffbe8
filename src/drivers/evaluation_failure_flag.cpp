// evaluation_failure_flag: the driver's error_flag for an evaluation routine that did not
// finish: an overflow is flag 2, a termination condition that was not met flag 5. The outcome
// of i_evaluate, k_evaluate, k_continuation and airy_continuation; the negative count of
// k_uniform (−1 overflow, any other no convergence).
#include "drivers/drivers.hpp"

namespace quorvane::detail {

int evaluation_failure_flag(int count) { return (count == -1) ? 2 : 5; }

int evaluation_failure_flag(Outcome outcome) { return outcome == Outcome::overflow ? 2 : 5; }

}  // namespace quorvane::detail
