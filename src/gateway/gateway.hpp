// Per-element steps of the plug-in gateway, shared by the module's entry point and the public
// C++ API: the guarded conversions of call arguments to 32-bit integers, the dispatch of one
// element to its driver, and the finishing of each member (flag -> special value, NaN
// arguments, real-axis clean-up).
#pragma once

#include "core/core.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

// The machine constants of function code 68 by selector (the host's numbering): 1 smallest
// normalised, 2 largest finite, 3 2^-53, 4 2^-52, 5 log10(2). Any other selector returns NaN.
double machine_real(int selector);

// trunc(x) as a 32-bit integer when -2^31 - 1 < x < 2^31 (every x whose truncation fits);
// otherwise, and for NaN, `out_of_range`.
int guarded_truncate(double x, int out_of_range);

// The defined meanings of arguments that do not truncate into 32 bits: a function code
// becomes 0 (an unlisted code: values 0 + 0i, flags 0) and an Airy derivative selector -1
// (invalid, so the driver answers flag 1).
constexpr int unlisted_code = 0;
constexpr int invalid_derivative = -1;

// The module's scaling argument x: plain when trunc(x + 1) is 1, scaled when it is 2, else
// (NaN, infinities, every other value, x in (-1, 0) among them) invalid_scaling, which the
// function codes answer with flag 1. The sum x + 1 is the module's reading of the argument
// and is kept as it is: it rounds (x just below 1 reads as scaled).
Scaling scaling_argument(double x);

// Evaluates element `position` (counted from 1 in column order) for `code` at z and `order`
// into members.values[0..count-1] (members the evaluation does not write keep their contents),
// sets members.flags[0..count-1] (the flag of each member) and returns the largest member flag
// (the element's flag). Member i stands for the order order + i; for code 68 its output
// position is position + i·position_step (in a table, the step between columns).
// order_available = false marks an element that has no order (an elementwise call with fewer
// orders than arguments): codes that read the order answer it with flag 1, the others as
// usual. An element whose z has a NaN part is not evaluated (flag 0 here; finish_member turns
// it into NaN with flag 5). Code 68 beyond position 5, where no machine constant exists,
// answers flag 1. A scaling that is neither plain nor scaled (invalid_scaling) answers flag 1 for
// every code that reads an order (the function codes), whatever z is.
struct ElementRequest {
    int code;
    complex z;
    double order;
    Scaling scaling;
    int count = 1;
    bool order_available = true;
    int position = 1;
    int position_step = 1;
};
int dispatch_element(const ElementRequest& request, const ElementMembers& members);

// The value written out for one member of order `order` (the member's own order; the Airy
// derivative selector for 65 and 66) evaluated with `scaling` and `flag` at z: flags 1 and 5
// give complex NaN, flag 2 +inf + 0i, flags 3 and 4 leave the value; a NaN part in z gives NaN
// and flag 5. On the real axis, where the function is real, the imaginary part becomes exactly
// +0 whatever the flag: every code but the Hankel codes 72 and 144 for Re z > 0 (and for a NaN
// z with Im z = 0); for Re z <= 0 the Airy codes (scaled Ai and Ai' only at z = 0) and J and I
// of integer order. `flag` is updated to the flag written out.
complex finish_member(int code, double order, Scaling scaling, complex z, complex value, int& flag);

}  // namespace quorvane::detail
