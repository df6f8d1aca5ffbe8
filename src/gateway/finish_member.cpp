// finish_member: the value written out for one member: the error flag's special value, the
// answer for a NaN argument, and the clean-up of the imaginary part on the real axis where the
// function is real there.
#include <cmath>
#include <limits>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

namespace {

// Whether the function of `code` (scaled when scaling is scaled) is real at the real argument z
// (Im z = ±0), so that any imaginary part of a computed value is rounding:
//   Re z > 0: every function but H1 and H2 (the scale factors are real there);
//   Re z <= 0: Ai, Ai', Bi, Bi' (entire and real on the real axis, DLMF 9.2.1); their scale
//     factor is real for Bi (e^(-|Re ζ|)) but for Ai it is e^ζ with ζ = (2/3) z^(3/2)
//     imaginary for z < 0, so scaled Ai and Ai' are real only at z = 0; J and I of integer
//     order, J_n(-x) = (-1)^n J_n(x), I_n(-x) = (-1)^n I_n(x) (DLMF 10.4.1, 10.27.1; their
//     scale factors are 1 and e^(-|x|)). Y, K and the other orders of J and I have the branch
//     cut there and are complex.
bool real_on_the_real_axis(int code, double order, Scaling scaling, complex z) {
    if (z.imag() != 0.0) return false;
    const bool hankel = code == code_hankel_1 || code == code_hankel_2;
    if (z.real() > 0.0) return !hankel;
    switch (code) {
        case code_airy_bi: return true;
        case code_airy_ai:
            return scaling != Scaling::scaled || z.real() == 0.0;
        case code_bessel_j:
        case code_bessel_i: return std::trunc(order) == order;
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
    const bool hankel = code == code_hankel_1 || code == code_hankel_2;
    if (std::isnan(z.real()) || std::isnan(z.imag())) {
        flag = 5;
        v = complex(nan, nan);
        if (!hankel && z.imag() == 0.0) v = complex(v.real(), 0.0);
    } else if (real_on_the_real_axis(code, order, scaling, z)) {
        v = complex(v.real(), 0.0);
    }
    return v;
}

}  // namespace quorvane::detail
