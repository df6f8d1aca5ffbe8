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

inline RealDebyeParts real_debye_parts(double t2, double w2, int terms) {
    if (terms < 1) terms = 1;
    if (terms > real_debye_max_terms) terms = real_debye_max_terms;
    double p[real_debye_max_terms];
    p[0] = 1.0;
    for (int k = 1; k < terms; ++k) {
        const double* c = debye_coefficients + k * (k + 1) / 2;
        double s = c[0];
        for (int i = 1; i <= k; ++i) s = s * t2 + c[i];
        p[k] = s;
    }
    RealDebyeParts r;
    // Highest even and odd index below terms, then Horner in w2 down to 0 and 1.
    const int top_even = (terms - 1) & ~1;
    const int top_odd = (terms - 1) % 2 == 1 ? terms - 1 : terms - 2;
    double e = p[top_even];
    for (int k = top_even - 2; k >= 0; k -= 2) e = e * w2 + p[k];
    double o = 0.0;
    if (top_odd >= 1) {
        o = p[top_odd];
        for (int k = top_odd - 2; k >= 1; k -= 2) o = o * w2 + p[k];
    }
    r.even = e;
    r.odd = o;
    return r;
}

}  // namespace quorvane::detail
