// finish_member: the value written out for one member: the error flag's special value, the
// answer for a NaN argument, and the clean-up of the imaginary part on the real axis where the
// function is real there.
#include <cmath>
#include <limits>

#include "gateway/gateway.hpp"
#include "gateway/function_table.hpp"

namespace quorvane::detail {

namespace {

// Whether the function of the entry (scaled when scaling is scaled) is real at the real
// argument z, so that any imaginary part of a computed value is rounding (see RealAxis in
// gateway/function_table.hpp).
bool real_on_the_real_axis(const FunctionEntry& function, double order, Scaling scaling,
                           complex z) {
    if (z.imag() != 0.0) return false;
    if (function.real_axis == RealAxis::nowhere) return false;
    if (z.real() > 0.0) return true;
    switch (function.real_axis) {
        case RealAxis::whole: return true;
        case RealAxis::whole_when_plain: return scaling != Scaling::scaled || z.real() == 0.0;
        case RealAxis::positive_and_integer_orders: return std::trunc(order) == order;
        default: return false;
    }
}

}  // namespace

complex finish_member(int code, double order, Scaling scaling, complex z, complex value,
                      int& flag) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    complex v = value;
    if (flag == 1 || flag == 5) {
        v = complex(nan, nan);
    } else if (flag == 2) {
        v = complex(inf, 0.0);
    }
    const FunctionEntry& function = function_entry(code);
    if (std::isnan(z.real()) || std::isnan(z.imag())) {
        flag = 5;
        v = complex(nan, nan);
        if (function.real_axis != RealAxis::nowhere && z.imag() == 0.0)
            v = complex(v.real(), 0.0);
    } else if (real_on_the_real_axis(function, order, scaling, z)) {
        v = complex(v.real(), 0.0);
    }
    return v;
}

}  // namespace quorvane::detail
