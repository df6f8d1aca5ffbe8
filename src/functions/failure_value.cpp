// failure_value: the value an Airy driver returns with a failed evaluation's flag: +∞ + 0i
// for an overflow (flag 2), NaN + NaN·i for anything else (flag 5, no convergence).
#include <limits>

#include "functions/functions.hpp"

namespace quorvane::detail {

complex failure_value(int error_flag) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    return error_flag == 2 ? complex(inf, 0.0) : complex(nan, nan);
}

}  // namespace quorvane::detail
