// Evaluation of the reference tables' functions through the per-element dispatch (the code the
// plug-in gateway and the public API call), for the K, Hankel and Y tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gateway/order_dispatch.hpp"

namespace quorvane::test {

using detail::Scaling;

inline int function_code(const std::string& func) {
    using namespace quorvane::detail;
    if (func == "J") return code_bessel_j;
    if (func == "Y") return code_bessel_y;
    if (func == "I") return code_bessel_i;
    if (func == "K") return code_bessel_k;
    if (func == "H1") return code_hankel_1;
    if (func == "H2") return code_hankel_2;
    return 0;
}

// `count` members of orders nu, nu+1, ... at z; flags[k] the member flags; returns the element
// flag. scaling: 1 plain, 2 scaled (other values pass through unchecked).
struct Dispatched {
    std::vector<std::complex<double>> values;
    std::vector<int> flags;
    int flag = 0;
};

inline Dispatched dispatch(const std::string& func, double nu, std::complex<double> z,
                           Scaling scaling, int count = 1) {
    Dispatched d;
    d.values.assign(count, {0.0, 0.0});
    d.flags.assign(count, -1);
    std::vector<std::complex<double>> a(count), b(count), s(count);
    d.flag = detail::order_dispatch(function_code(func), z, nu, scaling, count,
                                    {d.values.data(), d.flags.data(), {a.data(), b.data(), s.data()}});
    return d;
}

}  // namespace quorvane::test
