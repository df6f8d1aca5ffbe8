// machine_real: the machine constants of IEEE double by their selector, as the module's function
// code 68 hands them to the host: 1 smallest normalised, 2 largest finite, 3 2^−53, 4 2^−52,
// 5 log10(2). The core itself uses the named constants of core/constants.hpp; this numbered
// table exists only for the host. Selectors outside 1..5 have no constant: NaN.
#include <limits>

#include "gateway/gateway.hpp"

namespace quorvane::detail {

double machine_real(int selector) {
    switch (selector) {
        case 1: return machine::smallest_normal;
        case 2: return machine::largest_finite;
        case 3: return machine::unit_roundoff;
        case 4: return machine::epsilon;
        case 5: return math::log10_2;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace quorvane::detail
