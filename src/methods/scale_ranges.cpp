// scale_ranges: the three scaling ranges in which the large-order recurrences carry their
// values, from the tolerance tol: range 1 near underflow (values carried times 1/tol), range 2
// ordinary, range 3 near overflow (carried times tol). up[r] is the carried factor, down[r] the
// factor back to the true value, bound[r] the size above which a carried value moves to range
// r + 1; threshold (1000·tiny/tol) is also the underflow bound of the range-1 values.
// Index 0 is unused so that the ranges are indexed 1..3.
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

ScaleRanges scale_ranges(const Limits& limits) {
    const double tolerance = limits.tolerance;
    ScaleRanges s;
    s.threshold = limits.rescale_threshold;
    s.up[0] = 0.0;
    s.up[1] = 1.0 / tolerance;
    s.up[2] = 1.0;
    s.up[3] = tolerance;
    s.down[0] = 0.0;
    s.down[1] = tolerance;
    s.down[2] = 1.0;
    s.down[3] = 1.0 / tolerance;
    s.bound[0] = 0.0;
    s.bound[1] = s.threshold;
    s.bound[2] = 1.0 / s.threshold;
    s.bound[3] = machine::largest_finite;
    return s;
}

}  // namespace quorvane::detail
