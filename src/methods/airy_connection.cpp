// airy_from_amplitudes: Ai, Ai', Bi, Bi' at any phase of z, plain or scaled, from the amplitudes
// of the two solutions e^(∓ζ)·z^(∓1/4) of w'' = z·w, for the large-|ζ| expansions
// (airy_asymptotic) and the cell table (airy_patch).
//
// With k = 1/(2√π) the two solutions are
//     A = e^(−ζ)·a,   a = k·S_rec / z^(1/4)      (Ai':  a = −k·z^(1/4)·S_rec),
//     B = e^(+ζ)·b,   b = k·S_dom / z^(1/4)      (Bi':  b = +k·z^(1/4)·S_dom),
// where S_rec is the amplitude of Ai at z itself and S_dom that of Ai at the rotated point ωz
// or ω̄z (ω = e^(2πi/3)) whose ζ is −ζ; asymptotically Σ u_k (∓1/ζ)^k (DLMF 9.7.5, 9.7.6). The
// functions are, with s = +i for Im z >= 0 and −i below (z^(1/4), ζ principal):
//     Ai = A                   |ph z| <= 2π/3,
//     Ai = A + s·B             |ph z| >  2π/3,
//     Bi = 2B + s·A            0 < |ph z| <= 2π/3   (2B on the positive real axis),
//     Bi = B + s·A             |ph z| >  2π/3,
// and the same with the primes. These are the connection formulae Ai(z) = −ω Ai(ωz) − ω̄ Ai(ω̄z),
// Bi(z) = e^(iπ/6) Ai(ωz) + e^(−iπ/6) Ai(ω̄z) (DLMF 9.2.10-9.2.12), written through
// ζ(ωz), ζ(ω̄z) = −ζ or ζ and (ωz)^(1/4) = z^(1/4)·e^(±iπ/6) or e^(−iπ/3), chosen so that every
// Ai they need lies at |ph w| <= 2π/3. Near the negative real axis this is the oscillatory pair
// of DLMF 9.7.9, 9.7.11.
//
// The remainder δ = zeta_low of ζ enters the exponentials as e^(±(ζ + δ)) = e^(±ζ)·e^(±δ),
// e^(±δ) to second order (|δ| <= |ζ|·2^−53). Scaled: e^ζ·Ai = a (+ s·e^(2ζ)·b beyond 2π/3,
// where Re ζ <= 0), e^(−|Re ζ|)·Bi with the factor taken into each exponential, so no factor
// leaves the range at any |ζ|. Plain: the caller keeps |Re ζ| below exp_limit_reduced.
#include <cmath>

#include "methods/airy_asymptotic.hpp"

namespace quorvane::detail {

namespace {

constexpr double half_inv_sqrt_pi = 0.28209479177387814;  // 1/(2√π)

// e^w for the small remainders of ζ (|w| <= 2|ζ|·2^−53, about 1.5e-7 at the largest |z| of
// the region): to second order, which leaves w³/6 < 1e-21.
complex exp_small(complex w) { return 1.0 + w + 0.5 * (w * w); }

}  // namespace

complex airy_from_amplitudes(complex z, complex root, complex zeta, complex zeta_low,
                             complex s_rec, complex s_dom, AiryFunction function, int derivative,
                             Scaling scaling) {
    const complex quarter = std::sqrt(root);  // z^(1/4)
    const bool beyond = airy_beyond_stokes_line(z);
    // Scaled Ai within 2π/3 of the positive axis: the amplitude alone, no exponential (one
    // rounding fewer as a quotient than through the reciprocal of z^(1/4)).
    if (function == AiryFunction::ai && scaling == Scaling::scaled && !beyond) {
        return derivative == 0 ? (half_inv_sqrt_pi * s_rec) / quarter
                               : -(half_inv_sqrt_pi * (quarter * s_rec));
    }
    complex a, b;
    if (derivative == 0) {
        const complex f = half_inv_sqrt_pi / quarter;
        a = f * s_rec;
        b = f * s_dom;
    } else {
        const complex f = half_inv_sqrt_pi * quarter;
        a = -(f * s_rec);
        b = f * s_dom;
    }

    // The Stokes multiplier s of the companion solution beyond 2π/3.
    const complex s = z.imag() < 0.0 ? complex(0.0, -1.0) : complex(0.0, 1.0);
    const double r = zeta.real();
    const double cs = std::cos(zeta.imag());
    const double sn = std::sin(zeta.imag());
    const complex d = zeta_low;

    if (function == AiryFunction::ai) {
        if (scaling == Scaling::scaled) {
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
        // e^(−|Re(ζ + δ)|) = e^(−|Re ζ|)·e^(−ρ·Re δ), ρ the sign of Re ζ.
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
