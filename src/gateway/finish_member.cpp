// finish_member: the value written out for one member: the error flag's special value, the
// answer for a NaN argument, and the clean-up of the imaginary part on the positive real axis
// (where every function but the Hankel functions is real).
#include <cmath>
#include <limits>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

complex finish_member(int code, complex z, complex value, int& flag) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    complex v = value;
    if (flag == 1 || flag == 5) {
        v = complex(nan, nan);
    } else if (flag == 2) {
        v = complex(inf, 0.0);
    }
    const bool hankel = code == code_hankel_1 || code == code_hankel_2;
    if (std::isnan(z.real()) || std::isnan(z.imag())) {
        flag = 5;
        v = complex(nan, nan);
        if (!hankel && z.imag() == 0.0) v = complex(v.real(), 0.0);
    }
    if (!hankel && z.real() > 0.0 && z.imag() == 0.0) v = complex(v.real(), 0.0);
    return v;
}

}  // namespace quorvane::detail
