// airy_patch: Ai, Ai', Bi, Bi' for 2/3 < |ζ| < 20 off the real axis (1 < |z| < 9.655), plain or
// scaled, from a table of cells of the amplitudes.
//
// The amplitudes P(ξ) = 2√π w^(1/4) e^ξ Ai(w) and Q(ξ) = −2√π w^(−1/4) e^ξ Ai'(w)
// (w = (3ξ/2)^(2/3), |ph w| <= 2π/3) vary slowly (P, Q → 1 as |ξ| → ∞, DLMF 9.7.5, 9.7.6) and
// solve p'' − 2p' + λ·p/ξ² = 0, λ = 5/36 for P and −7/36 for Q (they are √(2ξ/π)·e^ξ·K(ν, ξ),
// ν = 1/3, 2/3; DLMF 9.6.1, 9.6.2, 10.25.1). The table (tools/gen_airy_patches.py) splits the
// upper half 0 <= ph ξ <= π, 2/3 <= |ξ| <= 20 into 34 × 32 cells, equal in log|ξ| and ph ξ,
// and holds for each its centre ξ_c and P, P', Q, Q' there; the lower half follows from
// P(ξ̄) = conj P(ξ). The value at ξ = ξ_c + h is the Taylor series Σ c_n, c_n = p^(n)(ξ_c)·hⁿ/n!,
// whose coefficients follow from the equation: with u = h/ξ_c,
//     (n + 2)(n + 1)·c_(n+2) = (n + 1)(2h − 2un)·c_(n+1) + (4hun − u²(n(n − 1) + λ))·c_n
//                              + 2hu²(n − 1)·c_(n−1).
// |h| <= 0.071|ξ_c| in a cell and the series converges within |ξ_c| (its only singular point is
// ξ = 0): 15 terms, the truncation at most 4.7e-18 relative at every cell's corners (measured by
// the generator). The amplitudes never cancel, so the recessive Ai keeps its relative accuracy
// wherever it is small.
//
// Which amplitudes: the connection formulae (airy_from_amplitudes) need Ai's amplitude at a
// point w with ζ(w) = ζ and at one with ζ(w) = −ζ, each with |ph w| <= 2π/3. For |ph z| <= 2π/3
// the first is z itself (upper half of the table for Im z >= 0), beyond it the rotated point
// ωz or ω̄z in the other half-plane; the second lies in the half opposite the first. The half
// is chosen from z, not from the sign of Im ζ, because P jumps across ph ξ = ±π (by e^(−2|ζ|),
// 13 % at |ζ| = 1: the Stokes phenomenon) and the rounding of ζ could put a point near
// ph z = ±2π/3 on the wrong side.
#include <cmath>

#include "methods/airy_asymptotic.hpp"
#include "methods/airy_patch_tables.hpp"

namespace quorvane::detail {

namespace {

constexpr double lambda_p = 5.0 / 36.0;
constexpr double lambda_q = -7.0 / 36.0;
constexpr double phase_step = math::pi / airy_patch_phase_cells;

// 1/((n + 2)(n + 1)) for the recurrence's steps n = 0 … airy_patch_terms − 3.
struct InverseSteps {
    double v[airy_patch_terms - 2];
    constexpr InverseSteps() : v() {
        for (int n = 0; n < airy_patch_terms - 2; ++n) v[n] = 1.0 / ((n + 2.0) * (n + 1.0));
    }
};
constexpr InverseSteps inverse_steps;

// The cell of log|ξ| = log_abs, ph ξ = phase (in [0, π]); values just outside the table's
// range take its edge cells.
const AiryPatchCell& cell_of(double log_abs, double phase) {
    double l = (log_abs - airy_patch_log_low) / airy_patch_log_step;
    double k = phase / phase_step;
    l = l < 0.0 ? 0.0 : (l > airy_patch_log_cells - 1.0 ? airy_patch_log_cells - 1.0 : l);
    k = k < 0.0 ? 0.0 : (k > airy_patch_phase_cells - 1.0 ? airy_patch_phase_cells - 1.0 : k);
    return airy_patch_cells[static_cast<int>(l) * airy_patch_phase_cells + static_cast<int>(k)];
}

// P(ξ) (derivative 0) or Q(ξ) (derivative 1) for ξ in the upper half (up to rounding).
complex amplitude(complex xi, double log_abs, double phase, int derivative) {
    const AiryPatchCell& c = cell_of(log_abs, phase);
    const complex centre(c.centre_re, c.centre_im);
    const complex p0 = derivative == 0 ? complex(c.p_re, c.p_im) : complex(c.q_re, c.q_im);
    const complex dp0 = derivative == 0 ? complex(c.dp_re, c.dp_im) : complex(c.dq_re, c.dq_im);
    const double lambda = derivative == 0 ? lambda_p : lambda_q;

    const complex h = xi - centre;
    const complex u = h / centre;
    const complex two_h = 2.0 * h;
    const complex two_u = 2.0 * u;
    const complex four_hu = 4.0 * (h * u);
    const complex u2 = u * u;
    const complex two_hu2 = 2.0 * (h * u2);
    complex back(0.0, 0.0);  // c_(n−1)
    complex prev = p0;       // c_n
    complex cur = h * dp0;   // c_(n+1)
    complex sum = prev + cur;
    for (int n = 0; n < airy_patch_terms - 2; ++n) {
        const double dn = n;
        const complex alpha = (dn + 1.0) * (two_h - dn * two_u);
        const complex beta = dn * four_hu - (dn * (dn - 1.0) + lambda) * u2;
        const complex gamma = (dn - 1.0) * two_hu2;
        const complex next = (alpha * cur + beta * prev + gamma * back) * inverse_steps.v[n];
        sum += next;
        back = prev;
        prev = cur;
        cur = next;
    }
    return sum;
}

}  // namespace

complex airy_patch(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                   AiryFunction function, int derivative, Scaling scaling) {
    const bool beyond = airy_beyond_stokes_line(z);
    // The amplitude of the recessive solution from the upper half of the table when z lies in
    // the upper half and within 2π/3 of the positive axis, or in the lower half beyond it.
    const bool a_upper = (z.imag() >= 0.0) != beyond;
    const complex xa = a_upper ? zeta : std::conj(zeta);
    double phase = std::atan2(xa.imag(), xa.real());
    if (phase < 0.0) phase = phase < -math::half_pi ? math::pi : 0.0;  // rounding across an edge
    const double log_abs = std::log(abs_zeta);
    const complex pa = amplitude(xa, log_abs, phase, derivative);
    const complex s_rec = a_upper ? pa : std::conj(pa);

    // The dominant solution's amplitude at −ζ, from the other half.
    complex s_dom(0.0, 0.0);
    if (function == AiryFunction::bi || beyond) {
        const complex pb = amplitude(-std::conj(xa), log_abs, math::pi - phase, derivative);
        s_dom = a_upper ? std::conj(pb) : pb;
    }
    return airy_from_amplitudes(z, root, zeta, zeta_low, s_rec, s_dom, function, derivative,
                                scaling);
}

}  // namespace quorvane::detail
