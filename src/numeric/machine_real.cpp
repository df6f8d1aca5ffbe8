// machine_real: the IEEE double constants by selector. Selectors 1..4 are integer powers of
// two formed at every call; 5 is log10(2). Selectors outside 1..5 have no constant: NaN.
#include <cmath>
#include <limits>

#include "numeric/numeric.hpp"

namespace quorvane::detail {

namespace {
// Integer power of 2.0 by repeated multiplication (exact for every exponent used here).
constexpr double power_of_two(int exponent) {
    double result = 1.0;
    const double factor = exponent < 0 ? 0.5 : 2.0;
    for (int k = exponent < 0 ? -exponent : exponent; k > 0; --k) result *= factor;
    return result;
}
}  // namespace

double machine_real(int selector) {
    switch (selector) {
        case 1: return power_of_two(-1022);
        case 2: return (2.0 - power_of_two(-52)) * power_of_two(1023);
        case 3: return power_of_two(-53);
        case 4: return power_of_two(-52);
        case 5: return 0.3010299956639812;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace quorvane::detail
