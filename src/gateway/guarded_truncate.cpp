// guarded_truncate: truncation toward zero of a double into a 32-bit integer, defined for
// every input. The conversion itself is undefined when the truncated value does not fit (NaN,
// +-inf, |x| >= 2^31 roughly), so those inputs get the caller's out-of-range answer.
// scaling_argument: the module's scaling argument as a Scaling, through the same truncation.
#include "gateway/gateway.hpp"

namespace quorvane::detail {

int guarded_truncate(double x, int out_of_range) {
    // Both bounds are exact doubles; NaN fails both comparisons.
    if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int>(x);
    return out_of_range;
}

Scaling scaling_argument(double x) {
    switch (guarded_truncate(x + 1.0, 0)) {
        case 1:
            return Scaling::plain;
        case 2:
            return Scaling::scaled;
        default:
            return invalid_scaling;
    }
}

}  // namespace quorvane::detail
