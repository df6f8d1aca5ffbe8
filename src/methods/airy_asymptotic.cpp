// airy_asymptotic: Ai, Ai', Bi, Bi' for |ζ| >= 20 from the large-|ζ| expansions, at every phase
// of z, plain or scaled.
//
// The two formal solutions of w'' = z·w (DLMF 9.7.5, 9.7.6, and the same with ζ → −ζ)
//     A = e^(−ζ)·a,   a = Σ u_k (−1/ζ)^k / (2√π z^(1/4))     (Ai':  a = −z^(1/4)·Σ v_k (−1/ζ)^k / (2√π)),
//     B = e^(+ζ)·b,   b = Σ u_k (+1/ζ)^k / (2√π z^(1/4))     (Bi':  b = +z^(1/4)·Σ v_k (+1/ζ)^k / (2√π)),
// share one pair of sums, the even and the odd powers of 1/ζ (Horner in 1/ζ²). The functions
// are, with s = +i for Im z >= 0 and −i below (z^(1/4), ζ principal):
//     Ai = A                   |ph z| <= 2π/3,
//     Ai = A + s·B             |ph z| >  2π/3,
//     Bi = 2B + s·A            0 < |ph z| <= 2π/3   (2B on the positive real axis),
//     Bi = B + s·A             |ph z| >  2π/3,
// and the same with the primes. These are the connection formulae Ai(z) = −ω Ai(ωz) − ω̄ Ai(ω̄z),
// Bi(z) = e^(iπ/6) Ai(ωz) + e^(−iπ/6) Ai(ω̄z), ω = e^(2πi/3) (DLMF 9.2.10-9.2.12), written
// through ζ(ωz) = ζ(ω̄z) = −ζ or ζ and (ωz)^(1/4) = z^(1/4)·e^(±iπ/6) or e^(−iπ/3), chosen so
// that every Ai they need lies at |ph w| <= 2π/3, where its expansion holds (DLMF 9.7.5: it
// leaves out at most e^(−2|ζ|)/2 of the value, on the Stokes lines ph w = ±2π/3). Near the
// negative real axis this is the oscillatory pair of DLMF 9.7.9, 9.7.11; the switch of s·B in
// Ai at ph z = ±2π/3 and of 2B to B in Bi there (the Stokes phenomenon) changes the value by
// about e^(−2|ζ|), below 2e-18 of it.
//
// The number of terms comes from a table of lower bounds of |ζ| measured by
// tools/airy_asymptotic_terms.py (truncation within 1e-17 relative over all phases: 29 terms
// at |ζ| = 20, 10 at 100, 6 at 1000). The remainder δ = zeta_low of ζ enters the exponentials
// as e^(±(ζ + δ)) = e^(±ζ)·e^(±δ), e^(±δ) to second order (|δ| <= |ζ|·2^−53); the sums are
// insensitive to it.
// Scaled: e^ζ·Ai = a (+ s·e^(2ζ)·b beyond 2π/3, where Re ζ <= 0), e^(−|Re ζ|)·Bi with the factor
// taken into each exponential, so no factor leaves the range at any |ζ|.
#include "methods/airy_asymptotic.hpp"

#include <cmath>

#include "methods/airy_asymptotic_tables.hpp"

namespace quorvane::detail {

namespace {

constexpr double half_inv_sqrt_pi = 0.28209479177387814;  // 1/(2√π)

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

// e^w for the small remainders of ζ (|w| <= 2|ζ|·2^−53, about 1.5e-7 at the largest |z| of
// the region): to second order, which leaves w³/6 < 1e-21.
complex exp_small(complex w) { return 1.0 + w + 0.5 * (w * w); }

}  // namespace

complex airy_asymptotic(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                        AiryFunction function, int derivative, Scaling scaling) {
    const int n = term_count(abs_zeta);
    const complex x = 1.0 / zeta;
    complex even, odd;
    even_odd_sums(derivative == 0 ? airy_u : airy_v, n, x, even, odd);
    const complex quarter = std::sqrt(root);  // z^(1/4)
    complex a, b;
    if (derivative == 0) {
        const complex f = half_inv_sqrt_pi / quarter;
        a = f * (even - odd);
        b = f * (even + odd);
    } else {
        const complex f = half_inv_sqrt_pi * quarter;
        a = -(f * (even - odd));
        b = f * (even + odd);
    }

    // |ph z| > 2π/3, and the Stokes multiplier s of the companion solution.
    const bool beyond = z.real() < 0.0 && std::fabs(z.imag()) < -math::sqrt3 * z.real();
    const complex s = z.imag() < 0.0 ? complex(0.0, -1.0) : complex(0.0, 1.0);
    const double r = zeta.real();
    const double cs = std::cos(zeta.imag());
    const double sn = std::sin(zeta.imag());
    const complex d = zeta_low;

    if (function == AiryFunction::ai) {
        if (scaling == Scaling::scaled) {
            if (!beyond) return a;
            const complex rot2(cs * cs - sn * sn, 2.0 * cs * sn);  // e^(2i·Im ζ)
            return a + s * ((std::exp(2.0 * r) * rot2) * (exp_small(2.0 * d) * b));
        }
        const double e_minus = std::exp(-r);
        complex value = (e_minus * complex(cs, -sn)) * (exp_small(-d) * a);
        if (beyond) value += s * (((1.0 / e_minus) * complex(cs, sn)) * (exp_small(d) * b));
        return value;
    }

    // Bi: the factor of B, and whether A enters (not on the positive real axis, where Bi = 2B
    // is real: A's share there is e^(−2ζ) of the value).
    const double dominant = beyond ? 1.0 : 2.0;
    const bool with_a = !(z.imag() == 0.0 && z.real() > 0.0);
    double m_plus, m_minus;  // |e^(ζ)|, |e^(−ζ)| times the scaling factor
    complex d_plus, d_minus;  // the remainder's factors of B and A
    if (scaling == Scaling::scaled) {
        // e^(−|Re(ζ + δ)|) = e^(−|Re ζ|)·(1 − ρ·Re δ), ρ the sign of Re ζ.
        const double g = std::exp(-2.0 * std::fabs(r));
        const double rho = r >= 0.0 ? 1.0 : -1.0;
        m_plus = r >= 0.0 ? 1.0 : g;
        m_minus = r >= 0.0 ? g : 1.0;
        d_plus = exp_small(complex(d.real() - rho * d.real(), d.imag()));
        d_minus = exp_small(complex(-d.real() - rho * d.real(), -d.imag()));
    } else {
        m_plus = std::exp(r);
        m_minus = 1.0 / m_plus;
        d_plus = exp_small(d);
        d_minus = exp_small(-d);
    }
    complex value = dominant * ((m_plus * complex(cs, sn)) * (d_plus * b));
    if (with_a) value += s * ((m_minus * complex(cs, -sn)) * (d_minus * a));
    return value;
}

}  // namespace quorvane::detail
