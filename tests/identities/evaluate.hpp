// Evaluation for the identity checks: the module's per-element path (dispatch to the driver,
// negative orders and special values, flag -> special value, real-axis clean-up), called in
// process for one element and a sequence of `count` consecutive orders, as the gateway's table
// case does.
#pragma once

#include <array>
#include <complex>
#include <vector>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace identities {

using cplx = std::complex<double>;

struct Member {
    cplx value;
    int flag;
};

// Members of orders order, order+1, ..., order+count-1 at z; scaled selects the exponentially
// scaled form. For the Airy codes `order` is the derivative selector and count is 1.
inline std::vector<Member> evaluate(int code, double order, cplx z, bool scaled, int count = 1) {
    using namespace quorvane::detail;
    std::vector<cplx> result(count), first(count), second(count), scratch(count);
    std::vector<int> flags(count);
    int error_flag = 0;
    dispatch_element(code, z, order, true, scaled ? 2 : 1, count, 1, result.data(), first.data(),
                     second.data(), scratch.data(), error_flag, flags.data());
    std::vector<Member> out;
    for (int i = 0; i < count; ++i) {
        int flag = flags[i];
        const cplx v = finish_member(code, z, result[i], flag);
        out.push_back({v, flag});
    }
    return out;
}

inline Member one(int code, double order, cplx z, bool scaled = false) {
    return evaluate(code, order, z, scaled, 1)[0];
}

}  // namespace identities
