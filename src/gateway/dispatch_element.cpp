// dispatch_element: one element of a gateway call, evaluated by the routine its function code
// selects: machine_real for 68, airy_ai / airy_bi for 65 / 66 (derivative = trunc(order)),
// order_dispatch for the Bessel and Hankel codes (any real order), nothing for other codes.
// A scaling selector other than 1 (plain) or 2 (scaled) is flag 1 for every function code.
// Codes 65, 66 and 68 give one value per evaluation, so in a table each member is evaluated on
// its own: member i with the derivative selector trunc(order + i), or with the machine
// constant of its own output position.
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

namespace {

// One member of code 65, 66 or 68 (or an unlisted code, which computes nothing) into value;
// its flag into error_flag.
void dispatch_single_value(int code, complex z, double order, Scaling scaling, long long position,
                           complex& value, int& error_flag) {
    // The drivers' underflow count is reported for every call but not used by the gateway.
    int underflow_count = 0;
    error_flag = 0;
    switch (code) {
        case code_machine_constants:
            if (position >= 1 && position <= 5) {
                value = complex(machine_real(static_cast<int>(position)), 0.0);
            } else {
                // machine_real has no constant for this position.
                value = complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
                error_flag = 1;
            }
            break;
        case code_airy_ai:
            airy_ai(z, guarded_truncate(order, invalid_derivative), scaling, value,
                    underflow_count, error_flag);
            break;
        case code_airy_bi:
            airy_bi(z, guarded_truncate(order, invalid_derivative), scaling, value, error_flag);
            break;
        default: break;  // unlisted code: computes nothing
    }
}

}  // namespace

void dispatch_element(int code, complex z, double order, bool order_available, Scaling scaling,
                      int count, int position, int position_step, complex* result,
                      complex* first_term, complex* second_term, complex* scratch, int& error_flag,
                      int* member_flags) {
    error_flag = 0;
    const bool nan_argument = std::isnan(z.real()) || std::isnan(z.imag());
    const bool invalid_scaling_selector = !is_valid(scaling);
    if (!order_available && code_uses_order(code)) {
        error_flag = 1;  // no order for this element: nothing to evaluate
    } else if (invalid_scaling_selector && code_uses_order(code)) {
        // Every function code (the codes that read an order) reads the scaling: an invalid
        // selector is an input error wherever z is, the special values at z = 0 included.
        error_flag = 1;
    } else if (nan_argument) {
        // Not evaluated; finish_member answers it with NaN and flag 5.
    } else {
        switch (code) {
            case code_hankel_1:
            case code_hankel_2:
            case code_bessel_i:
            case code_bessel_j:
            case code_bessel_k:
            case code_bessel_y:
                order_dispatch(code, z, order, scaling, count, result, first_term, second_term,
                               scratch, error_flag, member_flags);
                return;  // order_dispatch sets every member's flag
            default:
                for (int i = 0; i < count; ++i) {
                    dispatch_single_value(code, z, order + i, scaling,
                                          position + static_cast<long long>(i) * position_step,
                                          result[i],
                                          member_flags[i]);
                    if (member_flags[i] > error_flag) error_flag = member_flags[i];
                }
                return;
        }
    }
    for (int i = 0; i < count; ++i) member_flags[i] = error_flag;
}

}  // namespace quorvane::detail
