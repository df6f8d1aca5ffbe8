// underflow_check: a value carried in rescaled form underflows when its smaller component is
// at or below the threshold and is not negligible beside the larger one (it would be lost when
// the value is scaled back by the tolerance). Strict comparisons: NaN never sets the flag.
#include <algorithm>
#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

void underflow_check(complex value, int& flag, const Limits& limits) {
    const double threshold = limits.rescale_threshold;
    const double tolerance = limits.tolerance;
    flag = 0;
    const double ar = std::fabs(value.real());
    const double ai = std::fabs(value.imag());
    if (std::isnan(ar) || std::isnan(ai)) return;
    const double st = std::min(ar, ai);
    if (st > threshold) return;
    const double ss = std::max(ar, ai);
    if (st / tolerance > ss) flag = 1;
}

}  // namespace quorvane::detail
