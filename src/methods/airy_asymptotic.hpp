// The large-|ζ| expansions of the Airy functions (methods/airy_asymptotic.cpp): Ai, Ai', Bi, Bi'
// at any phase of z, plain or scaled, from the two formal solutions e^(∓ζ)·z^(∓1/4)·Σ (∓1)^k
// u_k/ζ^k (DLMF 9.7.5-9.7.8) joined by the connection formulae (DLMF 9.2.10-9.2.12).
// Conventions: see core/core.hpp.
#pragma once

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

// Ai or Bi (derivative 0) or their derivatives (derivative 1) at z with |ζ| >= 20, the value
// times e^ζ (Ai) or e^(−|Re ζ|) (Bi) when scaled. root = √z (principal), ζ = zeta + zeta_low
// (airy_zeta: Re ζ <= 0 for Re z < 0, Im z = −0 taken as +0 before). abs_zeta = |ζ|. For plain
// values the caller keeps |Re ζ| below exp_limit_reduced (the exponentials e^(±ζ) are formed
// directly) and |z| at most airy_total_loss_bound (so that e^|Re ζ|·|z|^(1/4) stays in range).
// No flags: the value is always formed.
complex airy_asymptotic(complex z, complex root, complex zeta, complex zeta_low, double abs_zeta,
                        AiryFunction function, int derivative, Scaling scaling);

}  // namespace quorvane::detail
