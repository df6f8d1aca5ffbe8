// order_dispatch: placeholder that calls the driver for orders >= 0 (or NaN) and answers a
// negative order with flag 5 until the reflection formulas are built.
#include "gateway/order_dispatch.hpp"

#include "drivers/drivers.hpp"

namespace quorvane::detail {

void order_dispatch(int code, complex z, double order, int scaling, int count, complex* result,
                    complex* first_term, complex* second_term, complex* scratch,
                    int& error_flag, int* member_flags) {
    (void)first_term;
    (void)second_term;
    int underflow_count = 0;
    if (order < 0.0) {
        error_flag = 5;
    } else {
        switch (code) {
            case code_bessel_j: bessel_j(z, order, scaling, count, result, underflow_count, error_flag); break;
            case code_bessel_i: bessel_i(z, order, scaling, count, result, underflow_count, error_flag); break;
            case code_bessel_k: bessel_k(z, order, scaling, count, result, underflow_count, error_flag); break;
            case code_bessel_y: bessel_y(z, order, scaling, count, result, underflow_count, scratch, error_flag); break;
            case code_hankel_1:
            case code_hankel_2:
                hankel_h(z, order, scaling, code / 72, count, result, underflow_count, error_flag);
                break;
            default: break;
        }
    }
    for (int i = 0; i < count; ++i) member_flags[i] = error_flag;
}

}  // namespace quorvane::detail
