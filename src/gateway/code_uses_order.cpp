// code_uses_order: whether a function code's evaluation reads the element's order (the Airy
// codes read it as the derivative selector); code 68 and unlisted codes ignore it.
#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

bool code_uses_order(int code) {
    switch (code) {
        case code_airy_ai:
        case code_airy_bi:
        case code_hankel_1:
        case code_hankel_2:
        case code_bessel_i:
        case code_bessel_j:
        case code_bessel_k:
        case code_bessel_y: return true;
        default: return false;
    }
}

}  // namespace quorvane::detail
