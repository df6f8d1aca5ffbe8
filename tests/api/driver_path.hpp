// One element as the drivers evaluate it, without the real-axis entry that the public
// single-value functions and the per-element dispatch ask first (gateway/real_axis_entry.hpp):
// the Bessel codes through order_dispatch (the function table's any-order evaluation and the
// driver), the Airy codes through the table's one-value evaluation (the driver), each followed
// by the member finishing, with the dispatch's own checks (invalid scaling, NaN argument) in
// front. The real-axis entry's answers are checked against it bit for bit.
#pragma once

#include <cmath>
#include <complex>

#include "gateway/function_table.hpp"
#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"
#include "quorvane/quorvane.hpp"

namespace quorvane::test {

inline detail::Scaling core_scaling(Scaling scaling) {
    return scaling == Scaling::plain    ? detail::Scaling::plain
           : scaling == Scaling::scaled ? detail::Scaling::scaled
                                        : detail::invalid_scaling;
}

inline std::complex<double> driver_path(int code, double order, std::complex<double> z,
                                        Scaling scaling, Flag& flag) {
    namespace d = detail;
    const d::Scaling s = core_scaling(scaling);
    std::complex<double> result[1] = {}, first[1] = {}, second[1] = {}, scratch[1] = {};
    int f = 0;
    const d::FunctionEntry& function = d::function_entry(code);
    if (!d::is_valid(s)) {
        f = 1;
    } else if (std::isnan(z.real()) || std::isnan(z.imag())) {
        f = 0;  // finish_member answers it
    } else if (function.any_order != nullptr) {
        int member_flag[1] = {0};
        f = d::order_dispatch(code, z, order, s, 1, {result, member_flag, {first, second, scratch}});
    } else {
        function.single(z, order, s, 1, result[0], f);
    }
    const std::complex<double> v = d::finish_member(code, order, s, z, result[0], f);
    flag = static_cast<Flag>(f);
    return v;
}

}  // namespace quorvane::test
