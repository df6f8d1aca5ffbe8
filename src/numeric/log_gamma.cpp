// log_gamma: temporary stand-in built on the C library until the tabulated version lands.
#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"

namespace quorvane::detail {

double log_gamma(double x, int& error_flag) {
    error_flag = 0;
    if (!(x > 0.0)) {
        error_flag = 1;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::lgamma(x);
}

}  // namespace quorvane::detail
