// airy_asymptotic: Ai, Ai', Bi, Bi' for |ζ| >= 20 from the large-|ζ| expansions, at every phase
// of z, plain or scaled.
//
// The amplitudes of the two solutions e^(∓ζ)·z^(∓1/4) of w'' = z·w are the sums
// Σ u_k (∓1/ζ)^k (DLMF 9.7.5-9.7.8; v_k for the derivatives), formed together from their even
// and odd parts (two Horner chains in 1/ζ²) and joined by the connection formulae
// (airy_from_amplitudes, methods/airy_connection.cpp), which take every Ai they need at
// |ph w| <= 2π/3. There the expansion of Ai leaves out at most e^(−2|ζ|)/2 of the value (on
// the Stokes lines ph w = ±2π/3, the lines where the companion solution switches on): below
// 2e-18 at |ζ| >= 20.
//
// The number of terms comes from a table of lower bounds of |ζ| measured by
// tools/airy_asymptotic_terms.py (truncation within 1e-17 relative over all phases: 29 terms
// at |ζ| = 20, 10 at 100, 6 at 1000); the sums are insensitive to the remainder of ζ.
#include "methods/airy_asymptotic.hpp"

#include <cmath>

#include "methods/airy_asymptotic_tables.hpp"

namespace quorvane::detail {

namespace {

// Terms for |ζ| = abs_zeta, rounded up to even (the sums run in pairs). Below the smallest
// bound (by rounding at the region's edge) the count of the smallest bound.
int term_count(double abs_zeta) {
    int terms = airy_term_counts[0].terms;
    for (const AiryTermCount& t : airy_term_counts) {
        terms = t.terms;
        if (abs_zeta >= t.abs_zeta) break;
    }
    return terms + (terms & 1);
}

// even = Σ c_k x^k over even k < n, odd = the same over odd k (n even, n >= 2): two
// independent Horner chains in x².
void even_odd_sums(const double* c, int n, complex x, complex& even, complex& odd) {
    const complex x2 = x * x;
    complex e(c[n - 2], 0.0);
    complex o(c[n - 1], 0.0);
    for (int k = n - 4; k >= 0; k -= 2) {
        e = e * x2 + c[k];
        o = o * x2 + c[k + 1];
    }
    even = e;
    odd = o * x;
}

}  // namespace

complex airy_asymptotic(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                        AiryFunction function, int derivative, Scaling scaling) {
    const int n = term_count(abs_zeta);
    const complex x = 1.0 / zeta;
    complex even, odd;
    even_odd_sums(derivative == 0 ? airy_u : airy_v, n, x, even, odd);
    return airy_from_amplitudes(z, root, zeta, zeta_low, even - odd, even + odd, function,
                                derivative, scaling);
}

}  // namespace quorvane::detail
