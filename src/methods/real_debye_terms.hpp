// real_debye_parts: the sum of the Debye polynomials u_k(t)/ν^k (DLMF 10.41.10) of the uniform
// expansions for large order (DLMF 10.41.3, 10.41.4, 10.19.3, 10.20.4's Debye forms) in real
// arithmetic, split into its even and odd terms so that one evaluation gives both signs:
//     even = Σ_{k even} u_k(t)/ν^k,      w·odd = Σ_{k odd} u_k(t)/ν^k,      w = t/ν,
// k = 0 .. terms − 1 (1 <= terms <= 15, the tabulated u_0 .. u_14 of uniform_tables.cpp).
// Then Σ u_k/ν^k = even + w·odd (I; J, Y below the turning point) and Σ (−1)^k u_k/ν^k =
// even − w·odd (K).
//
// Input: t2 = t² and w2 = w² = t²/ν², both real. u_k(t) = t^k·P_k(t²) with P_k of degree k in t²
// (the table holds its coefficients of t^(3k), t^(3k−2), …, t^k), so each term is
// w^k·P_k(t²): the even part is Σ_j w2^j·P_2j(t2), the odd part Σ_j w2^j·P_(2j+1)(t2). A
// purely imaginary t (the oscillatory Debye form of J and Y, t = i·c) is the case t2 = −c²,
// w2 = −c²/ν², with u_k/ν^k = w^k·P_k(t2) and w = i·c/ν: the caller attaches w.
//
// Each P_k is its own Horner chain in t2 (independent chains, so they overlap in the CPU), the
// two parts Horner chains in w2 over them. No allocation, no state; NaN in gives NaN out. The
// caller chooses `terms` for its accuracy: the first term left out is about u_terms/ν^terms.
#pragma once

#include "methods/uniform_tables.hpp"

namespace quorvane::detail {

struct RealDebyeParts {
    double even = 0.0;  // Σ_{k even} u_k(t)/ν^k
    double odd = 0.0;   // Σ_{k odd} u_k(t)/ν^k divided by w = t/ν
};

inline constexpr int real_debye_max_terms = 15;

// The sum for a fixed count N of terms: the loops have constant trip counts and are unrolled,
// so the chains are straight-line code (the same operations in the same order as any count).
template <int N>
inline RealDebyeParts real_debye_parts_fixed(double t2, double w2) {
    static_assert(N >= 1 && N <= real_debye_max_terms);
    double p[N];
    p[0] = 1.0;
#pragma GCC unroll 16
    for (int k = 1; k < N; ++k) {
        const double* c = debye_coefficients + k * (k + 1) / 2;
        double s = c[0];
#pragma GCC unroll 16
        for (int i = 1; i <= k; ++i) s = s * t2 + c[i];
        p[k] = s;
    }
    // Highest even and odd index below N, then Horner in w2 down to 0 and 1.
    constexpr int top_even = (N - 1) & ~1;
    constexpr int top_odd = (N - 1) % 2 == 1 ? N - 1 : N - 2;
    double e = p[top_even];
#pragma GCC unroll 16
    for (int k = top_even - 2; k >= 0; k -= 2) e = e * w2 + p[k];
    double o = 0.0;
    if constexpr (top_odd >= 1) {
        o = p[top_odd];
#pragma GCC unroll 16
        for (int k = top_odd - 2; k >= 1; k -= 2) o = o * w2 + p[k];
    }
    RealDebyeParts r;
    r.even = e;
    r.odd = o;
    return r;
}

inline RealDebyeParts real_debye_parts(double t2, double w2, int terms) {
    switch (terms) {
        case 2: return real_debye_parts_fixed<2>(t2, w2);
        case 3: return real_debye_parts_fixed<3>(t2, w2);
        case 4: return real_debye_parts_fixed<4>(t2, w2);
        case 5: return real_debye_parts_fixed<5>(t2, w2);
        case 6: return real_debye_parts_fixed<6>(t2, w2);
        case 7: return real_debye_parts_fixed<7>(t2, w2);
        case 8: return real_debye_parts_fixed<8>(t2, w2);
        case 9: return real_debye_parts_fixed<9>(t2, w2);
        case 10: return real_debye_parts_fixed<10>(t2, w2);
        case 11: return real_debye_parts_fixed<11>(t2, w2);
        case 12: return real_debye_parts_fixed<12>(t2, w2);
        case 13: return real_debye_parts_fixed<13>(t2, w2);
        case 14: return real_debye_parts_fixed<14>(t2, w2);
        default: break;
    }
    return terms < 2 ? real_debye_parts_fixed<1>(t2, w2) : real_debye_parts_fixed<15>(t2, w2);
}

}  // namespace quorvane::detail
