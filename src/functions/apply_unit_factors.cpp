// apply_unit_factors: the last step of the J and I drivers. Member k (k = 1..members) is
// multiplied by c·step^(k−1), a unit complex number. When both parts of a member lie at or
// below `threshold` (near the underflow limit) the product is formed on the member times
// 1/tolerance and multiplied back by tolerance, so that it neither loses digits nor vanishes
// in the intermediate products.
#include <algorithm>
#include <cmath>

#include "functions/functions.hpp"

namespace quorvane::detail {

void apply_unit_factors(complex* values, int members, complex c, complex step,
                        const Limits& limits) {
    const double tolerance = limits.tolerance;
    const double threshold = limits.rescale_threshold;
    const double q = 1.0 / tolerance;
    for (int k = 0; k < members; ++k) {
        double a = values[k].real();
        double b = values[k].imag();
        double f = 1.0;
        if (std::max(std::fabs(a), std::fabs(b)) <= threshold) {
            a *= q;
            b *= q;
            f = tolerance;
        }
        values[k] = complex(f * (a * c.real() - b * c.imag()), f * (a * c.imag() + b * c.real()));
        c = c * step;
    }
}

}  // namespace quorvane::detail
