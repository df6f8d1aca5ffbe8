// The real-axis regions of one value, asked before the per-element dispatch: J, Y, I, K and
// Ai, Ai', Bi, Bi' at a real argument where a real-arithmetic method of src/methods answers
// (select/real_order01_jy_region.hpp, real_order01_ik_region.hpp, half_integer_region.hpp,
// real_general_region.hpp, real_airy_region.hpp). The drivers ask the same predicates after
// their input checks; this entry asks them first, since the dispatch chain (the function
// table, order_dispatch, the any-order evaluation, the driver's checks) costs several times
// the evaluation there (about 20–25 ns against 2–20 ns).
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// One value of `code` (the Bessel codes 74, 89, 73, 75 and the Airy codes 65, 66, whose order
// is the derivative selector) at z with a valid scaling. true: value and flag are what the
// dispatch and finish_member give for the element (value finished: real with Im +0, or the
// overflow's +∞ with flag 2); false: the element goes through the dispatch.
bool real_axis_entry(int code, double order, complex z, Scaling scaling, complex& value,
                     int& flag);

}  // namespace quorvane::detail
