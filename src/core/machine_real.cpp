// machine_real: the IEEE double constants by selector. Selectors 1..4 are integer powers of
// two (formed exactly by repeated multiplication, at compile time); 5 is log10(2). Selectors
// outside 1..5 have no constant: NaN.
#include <limits>

#include "core/core.hpp"

namespace quorvane::detail {

namespace {
// Integer power of 2.0 by repeated multiplication (exact for every exponent used here).
constexpr double power_of_two(int exponent) {
    double result = 1.0;
    const double factor = exponent < 0 ? 0.5 : 2.0;
    for (int k = exponent < 0 ? -exponent : exponent; k > 0; --k) result *= factor;
    return result;
}

constexpr double smallest_normal = power_of_two(-1022);
constexpr double largest_finite = (2.0 - power_of_two(-52)) * power_of_two(1023);
constexpr double half_spacing_at_one = power_of_two(-53);
constexpr double spacing_at_one = power_of_two(-52);
}  // namespace

double machine_real(int selector) {
    switch (selector) {
        case 1: return smallest_normal;
        case 2: return largest_finite;
        case 3: return half_spacing_at_one;
        case 4: return spacing_at_one;
        case 5: return 0.3010299956639812;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace quorvane::detail
