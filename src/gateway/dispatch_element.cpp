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
#include "gateway/real_axis_entry.hpp"

namespace quorvane::detail {

int dispatch_element(const ElementRequest& request, const ElementMembers& members) {
    const int code = request.code;
    const complex z = request.z;
    const double order = request.order;
    const Scaling scaling = request.scaling;
    const int count = request.count;
    complex* const result = members.values;
    int* const member_flags = members.flags;
    int error_flag = 0;
    const FunctionEntry& function = function_entry(code);
    const bool nan_argument = std::isnan(z.real()) || std::isnan(z.imag());
    const bool invalid_scaling_selector = !is_valid(scaling);
    if (!request.order_available && function.reads_order) {
        error_flag = 1;  // no order for this element: nothing to evaluate
    } else if (invalid_scaling_selector && function.reads_order) {
        // Every function code (the codes that read an order) reads the scaling: an invalid
        // selector is an input error wherever z is, the special values at z = 0 included.
        error_flag = 1;
    } else if (nan_argument) {
        // Not evaluated; finish_member answers it with NaN and flag 5.
    } else if (count == 1 && real_axis_entry(code, order, z, scaling, result[0],
                                             member_flags[0])) {
        return member_flags[0];  // one value from a real-axis region, finished already
    } else if (function.any_order != nullptr) {
        return order_dispatch(code, z, order, scaling, count, members);  // sets every member's flag
    } else {
        for (int i = 0; i < count; ++i) {
            function.single(z, order + i, scaling,
                            request.position + static_cast<long long>(i) * request.position_step,
                            result[i], member_flags[i]);
            if (member_flags[i] > error_flag) error_flag = member_flags[i];
        }
        return error_flag;
    }
    for (int i = 0; i < count; ++i) member_flags[i] = error_flag;
    return error_flag;
}

}  // namespace quorvane::detail
