// evaluation_failure_flag: the driver's error_flag for a negative count returned by an
// evaluation routine (i_evaluate, k_evaluate, k_uniform, k_continuation, airy_continuation):
// −1 is an overflow (flag 2), any other negative count a termination condition that was not
// met (flag 5).
#include "drivers/drivers.hpp"

namespace quorvane::detail {

int evaluation_failure_flag(int count) { return (count == -1) ? 2 : 5; }

}  // namespace quorvane::detail
