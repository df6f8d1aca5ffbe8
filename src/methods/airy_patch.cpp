// airy_patch: Ai, Ai', Bi, Bi' for 2/3 < |ζ| < 20 off the real axis (1 < |z| < 9.655), plain or
// scaled, from a table of cells of the amplitudes.
//
// The amplitudes P(ξ) = 2√π w^(1/4) e^ξ Ai(w) and Q(ξ) = −2√π w^(−1/4) e^ξ Ai'(w)
// (w = (3ξ/2)^(2/3), |ph w| <= 2π/3) vary slowly (P, Q → 1 as |ξ| → ∞, DLMF 9.7.5, 9.7.6) and
// solve p'' − 2p' + λ·p/ξ² = 0, λ = 5/36 for P and −7/36 for Q (they are √(2ξ/π)·e^ξ·K(ν, ξ),
// ν = 1/3, 2/3; DLMF 9.6.1, 9.6.2, 10.25.1). The table (tools/gen_airy_patches.py) splits the
// upper half 0 <= ph ξ <= π, 2/3 <= |ξ| <= 20 into 34 × 32 cells, equal in log|ξ| and ph ξ,
// and holds for each its centre ξ_c and P, P', Q, Q' there; the lower half follows from
// P(ξ̄) = conj P(ξ). The value at ξ is the Taylor series in s = 1/ξ about s_c = 1/ξ_c, where the
// equation reads s²·p_ss + (2s + 2)·p_s + λ·p = 0: with v = (s − s_c)/s_c = ξ_c/ξ − 1 and
// w = v·ξ_c its terms c_n = p^(n)(s_c)·(s − s_c)ⁿ/n! follow
//     c_(n+2) = −[(2(n + 1)v + 2w)/(n + 2)·c_(n+1) + (n(n + 1) + λ)/((n + 2)(n + 1))·v²·c_n],
// from c_0 = p(ξ_c), c_1 = −w·p'(ξ_c). |v| <= 0.071 in a cell and the series converges for
// |v| < 1 (its only singular point within reach is s = 0, ξ = ∞): 14 terms, the truncation at
// most 1.9e-18 relative at every cell's corners (measured by the generator). The amplitudes never
// cancel, so the recessive Ai keeps its relative accuracy wherever it is small.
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
constexpr int steps = airy_patch_terms - 2;

// The recurrence's constants for n = 0 … steps − 1: 2(n + 1)/(n + 2), 2/(n + 2), and
// (n(n + 1) + λ)/((n + 2)(n + 1)) for P and for Q.
struct StepConstants {
    double a1[steps], a2[steps], bp[steps], bq[steps];
    constexpr StepConstants() : a1(), a2(), bp(), bq() {
        for (int n = 0; n < steps; ++n) {
            a1[n] = 2.0 * (n + 1.0) / (n + 2.0);
            a2[n] = 2.0 / (n + 2.0);
            bp[n] = (n * (n + 1.0) + lambda_p) / ((n + 2.0) * (n + 1.0));
            bq[n] = (n * (n + 1.0) + lambda_q) / ((n + 2.0) * (n + 1.0));
        }
    }
};
constexpr StepConstants step_constants;

// The cell of log|ξ| = log_abs, ph ξ = phase (in [0, π]); values just outside the table's
// range take its edge cells.
const AiryPatchCell& cell_of(double log_abs, double phase) {
    double l = (log_abs - airy_patch_log_low) / airy_patch_log_step;
    double k = phase / phase_step;
    l = l < 0.0 ? 0.0 : (l > airy_patch_log_cells - 1.0 ? airy_patch_log_cells - 1.0 : l);
    k = k < 0.0 ? 0.0 : (k > airy_patch_phase_cells - 1.0 ? airy_patch_phase_cells - 1.0 : k);
    return airy_patch_cells[static_cast<int>(l) * airy_patch_phase_cells + static_cast<int>(k)];
}

// P(ξ) (derivative 0) or Q(ξ) (derivative 1) for ξ in the upper half (up to rounding), from
// inverse = 1/ξ.
complex amplitude(complex inverse, double log_abs, double phase, int derivative) {
    const AiryPatchCell& c = cell_of(log_abs, phase);
    const complex centre(c.centre_re, c.centre_im);
    const complex p0 = derivative == 0 ? complex(c.p_re, c.p_im) : complex(c.q_re, c.q_im);
    const complex dp0 = derivative == 0 ? complex(c.dp_re, c.dp_im) : complex(c.dq_re, c.dq_im);
    const double* b = derivative == 0 ? step_constants.bp : step_constants.bq;

    // The series in s = 1/ξ about s_c = 1/ξ_c: v = (s − s_c)/s_c, w = (s − s_c)/s_c².
    const complex v = centre * inverse - 1.0;
    const complex w = v * centre;
    const complex vv = v * v;
    const complex first = -(w * dp0);  // c_1 (dp/ds = −ξ²·dp/dξ)
    complex prev = p0;                 // c_n
    complex cur = first;               // c_(n+1)
    complex tail(0.0, 0.0);            // c_2 + c_3 + …, added to the leading terms last
    for (int n = 0; n < steps; ++n) {
        const complex alpha = step_constants.a1[n] * v + step_constants.a2[n] * w;
        const complex next = -(alpha * cur + b[n] * (vv * prev));
        tail += next;
        prev = cur;
        cur = next;
    }
    return p0 + (first + tail);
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
    const complex inverse = 1.0 / xa;
    const complex pa = amplitude(inverse, log_abs, phase, derivative);
    const complex s_rec = a_upper ? pa : std::conj(pa);

    // The dominant solution's amplitude at −ζ, from the other half.
    complex s_dom(0.0, 0.0);
    if (function == AiryFunction::bi || beyond) {
        const complex pb = amplitude(-std::conj(inverse), log_abs, math::pi - phase, derivative);
        s_dom = a_upper ? std::conj(pb) : pb;
    }
    return airy_from_amplitudes(z, root, zeta, zeta_low, s_rec, s_dom, function, derivative,
                                scaling);
}

}  // namespace quorvane::detail
