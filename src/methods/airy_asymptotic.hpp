// The Airy functions Ai, Ai', Bi, Bi' at complex z with |z| > 1 from the amplitudes of the two
// solutions e^(∓ζ)·z^(∓1/4) of w'' = z·w joined by the connection formulae
// (methods/airy_connection.cpp): the amplitudes from the large-|ζ| expansions (DLMF 9.7.5-9.7.8,
// methods/airy_asymptotic.cpp) for |ζ| >= 20, and from a table of cells with a Taylor series
// each (methods/airy_patch.cpp) for 2/3 < |ζ| < 20. Conventions: see core/core.hpp.
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

// One lower bound of |ζ| and the number of terms of the sums from there on.
struct AiryTermCount {
    double abs_zeta;
    int terms;
};

// The smallest |ζ| the expansions serve: there, on the Stokes lines ph z = ±2π/3, the part the
// expansion of Ai leaves out is e^(−2|ζ|)/2 ≈ 2e-18 of the value (tools/airy_asymptotic_terms.py).
inline constexpr double airy_asymptotic_min_abs_zeta = 20.0;

enum class AiryFunction { ai, bi };

// |ph z| > 2π/3: where Ai takes the companion solution and Bi's share of it halves.
inline bool airy_beyond_stokes_line(complex z) {
    return z.real() < 0.0 && std::fabs(z.imag()) < -math::sqrt3 * z.real();
}

// Ai or Bi (derivative 0) or their derivatives (derivative 1) at z from the amplitude s_rec of
// Ai at z and s_dom of Ai at the rotated point whose ζ is −ζ (both 1 + O(1/ζ) for large ζ), the
// value times e^ζ (Ai) or e^(−|Re ζ|) (Bi) when scaled. root = √z (principal), ζ = zeta +
// zeta_low (airy_zeta: Re ζ <= 0 for Re z < 0, Im z = −0 taken as +0 before). For plain values
// the caller keeps |Re ζ| below exp_limit_reduced (the exponentials e^(±ζ) are formed directly)
// and |z| at most airy_total_loss_bound (so that e^|Re ζ|·|z|^(1/4) stays in range).
complex airy_from_amplitudes(complex z, complex root, complex zeta, complex zeta_low,
                             complex s_rec, complex s_dom, AiryFunction function, int derivative,
                             Scaling scaling);

// The same from the large-|ζ| expansions, for |ζ| >= 20 (abs_zeta = |ζ|). No flags: the value
// is always formed.
complex airy_asymptotic(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                        AiryFunction function, int derivative, Scaling scaling);

// The same from the cell table of the amplitudes, for 2/3 < |ζ| < 20 off the real axis
// (abs_zeta = |ζ|; arguments just outside are taken by the nearest cells). No flags.
complex airy_patch(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                   AiryFunction function, int derivative, Scaling scaling);

}  // namespace quorvane::detail
