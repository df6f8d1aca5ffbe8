// Evaluation for the identity checks, through the public C++ API: one value, or a sequence of
// `count` consecutive orders computed together (the API's sequence form, the same path as the
// module's table case), each with its flag. Codes are the module's function codes.
#pragma once

#include <quorvane/quorvane.hpp>

#include <complex>
#include <span>
#include <vector>

namespace identities {

using cplx = std::complex<double>;

struct Member {
    cplx value;
    int flag;
};

// Members of orders order, order+1, ..., order+count-1 at z; scaled selects the exponentially
// scaled form. For the Airy codes (65, 66) `order` is the derivative selector and count is 1.
inline std::vector<Member> evaluate(int code, double order, cplx z, bool scaled, int count = 1) {
    using namespace quorvane;
    const Scaling s = scaled ? Scaling::scaled : Scaling::plain;
    std::vector<cplx> values(count);
    std::vector<Flag> flags(count);
    const std::span<cplx> out(values);
    const std::span<Flag> fl(flags);
    switch (code) {
        case 74: besselj(order, z, out, s, fl); break;
        case 89: bessely(order, z, out, s, fl); break;
        case 73: besseli(order, z, out, s, fl); break;
        case 75: besselk(order, z, out, s, fl); break;
        case 72: hankel1(order, z, out, s, fl); break;
        case 144: hankel2(order, z, out, s, fl); break;
        case 65: values[0] = airyai(z, static_cast<int>(order), s, &flags[0]); break;
        default: values[0] = airybi(z, static_cast<int>(order), s, &flags[0]); break;
    }
    std::vector<Member> members;
    for (int i = 0; i < count; ++i) members.push_back({values[i], static_cast<int>(flags[i])});
    return members;
}

// One value, by the API's single-value form.
inline Member one(int code, double order, cplx z, bool scaled = false) {
    using namespace quorvane;
    const Scaling s = scaled ? Scaling::scaled : Scaling::plain;
    Flag flag = Flag::normal;
    cplx v;
    switch (code) {
        case 74: v = besselj(order, z, s, &flag); break;
        case 89: v = bessely(order, z, s, &flag); break;
        case 73: v = besseli(order, z, s, &flag); break;
        case 75: v = besselk(order, z, s, &flag); break;
        case 72: v = hankel1(order, z, s, &flag); break;
        case 144: v = hankel2(order, z, s, &flag); break;
        case 65: v = airyai(z, static_cast<int>(order), s, &flag); break;
        default: v = airybi(z, static_cast<int>(order), s, &flag); break;
    }
    return {v, static_cast<int>(flag)};
}

}  // namespace identities
