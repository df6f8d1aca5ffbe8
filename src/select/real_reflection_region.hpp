// The negative real axis for J and I: z = −x ± 0i, x > 0. There J_ν(−x) = e^(iνπ)·J_ν(x) and
// I_ν(−x) = e^(iνπ)·I_ν(x) (DLMF 10.11.1, 10.34.1 with m = 1: the drivers take Im z = −0 as the
// upper side, and the general path forms the same factor), real at an integer order n, where
// the factor is (−1)^n (both functions are entire in z there, so +0 and −0 are the same point).
// The real-arithmetic compositions of general order at x answer the values at |x|. The general
// path forms them through the complex machinery instead, J at x < 0 as I at the imaginary
// argument ix, and loses up to 50 eps there (real-axis tables: I_12(−0.588961) 28.8,
// J_41(−103.164) 9.3, J_14(−0.378839) 6.8, J_85(−24.27) 6.3 eps of the envelope;
// J_40.63(−87.0605) 50 eps, I_13.06(−0.429108) 29 eps); through the real paths these rows take
// the errors of x > 0.
// The request is that of real_general_request at |x| (the same members, orders and flags: the
// drivers' flag of |z| = x and the top order, 0 or 3), so what the compositions decline (values
// near the ends of the range) still goes to the general path. The J driver asks it; the I
// driver evaluates every order at ζ = −z and turns the members with its own unit factor, so it
// asks real_general_request at ζ. The real-axis entry takes the integer orders of both (real
// values, (−1)^n times the value at |x|) and leaves the others to the drivers. Orders 0 and 1
// of single values have their own forms (real_order01_j_region takes J at x < 0).
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

inline bool real_negative_axis_request(complex z, double order, int count, int request_flag) {
    return z.imag() == 0.0 && z.real() < 0.0 &&
           real_general_request(complex(-z.real(), 0.0), order, count, request_flag);
}

// (−1)^n for an integer order n, from n mod 2 (exact), so that no order is converted to an
// integer it may not fit.
inline double integer_reflection_sign(double order) {
    return std::fmod(order, 2.0) == 0.0 ? 1.0 : -1.0;
}

// e^(iνπ) for a finite ν >= 0 from the fractional part f of ν and the parity of trunc(ν), both
// from ν mod 2 (exact): 1 or −1 with an imaginary part of 0 at integer orders, and ±i with a
// real part of 0 at half-odd orders. cos(πf) and sin(πf) are taken at |g| <= 1/4 with
// g = f, f − 1/2 or f − 1 (each exact), so that π·g is never rounded next to a zero of the
// cosine or sine (cos(π/2) would give 6e-17 instead of 0).
inline complex half_turn_factor(double order) {
    const double reduced = std::fmod(order, 2.0);
    const int m = static_cast<int>(reduced);  // 0 or 1
    const double f = reduced - m;              // [0, 1), exact
    complex c;
    if (f <= 0.25) {
        c = complex(std::cos(f * math::pi), std::sin(f * math::pi));
    } else if (f <= 0.75) {
        const double g = f - 0.5;
        c = complex(-std::sin(g * math::pi), std::cos(g * math::pi));
    } else {
        const double g = f - 1.0;
        c = complex(-std::cos(g * math::pi), -std::sin(g * math::pi));
    }
    return m != 0 ? -c : c;
}

}  // namespace quorvane::detail
