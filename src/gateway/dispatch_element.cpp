// dispatch_element: one element of a gateway call, evaluated as the function table says for
// its code: the Bessel and Hankel codes by order_dispatch (any real order, sequences), the codes
// of one value per evaluation (65, 66, 68) member by member: member i with the derivative
// selector trunc(order + i), or with the machine constant of its own output position; an
// unlisted code computes nothing. A scaling selector other than plain or scaled is flag 1 for
// every function code (the codes that read an order).
#include <cmath>

#include "gateway/function_table.hpp"
#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

void dispatch_element(int code, complex z, double order, bool order_available, Scaling scaling,
                      int count, int position, int position_step, complex* result,
                      complex* first_term, complex* second_term, complex* scratch, int& error_flag,
                      int* member_flags) {
    error_flag = 0;
    const FunctionEntry& function = function_entry(code);
    const bool nan_argument = std::isnan(z.real()) || std::isnan(z.imag());
    const bool invalid_scaling_selector = !is_valid(scaling);
    if (!order_available && function.reads_order) {
        error_flag = 1;  // no order for this element: nothing to evaluate
    } else if (invalid_scaling_selector && function.reads_order) {
        // Every function code (the codes that read an order) reads the scaling: an invalid
        // selector is an input error wherever z is, the special values at z = 0 included.
        error_flag = 1;
    } else if (nan_argument) {
        // Not evaluated; finish_member answers it with NaN and flag 5.
    } else if (function.any_order != nullptr) {
        order_dispatch(code, z, order, scaling, count, result, first_term, second_term, scratch,
                       error_flag, member_flags);
        return;  // order_dispatch sets every member's flag
    } else {
        for (int i = 0; i < count; ++i) {
            function.single(z, order + i, scaling,
                            position + static_cast<long long>(i) * position_step, result[i],
                            member_flags[i]);
            if (member_flags[i] > error_flag) error_flag = member_flags[i];
        }
        return;
    }
    for (int i = 0; i < count; ++i) member_flags[i] = error_flag;
}

}  // namespace quorvane::detail
