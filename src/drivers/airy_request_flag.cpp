// airy_request_flag: the input check of the Airy drivers: 1 (an input error) unless
// derivative is 0 or 1 and scaling 1 or 2, else 0. The drivers answer flag 1 with value NaN.
#include "drivers/drivers.hpp"

namespace quorvane::detail {

int airy_request_flag(int derivative, int scaling) {
    return ((derivative != 0 && derivative != 1) || (scaling != 1 && scaling != 2)) ? 1 : 0;
}

}  // namespace quorvane::detail
