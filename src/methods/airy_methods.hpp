// The Airy kernels shared by the Airy functions and the large-order forms: Ai and Ai' without
// input checks or flags (airy_kernel), the ascending series near 0, ζ = (2/3)·z^(3/2) in
// double-double form and K continued into the left half-plane for the K form of Ai.
// Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// The two ascending series of Ai and Bi (or of their derivatives) for |z| <= 1: s1 and s2 are
// the sums whose leading term is 1; abs_z = |z|. Below |z|³ = tolerance both sums stay 1.
void airy_series(complex z, double abs_z, int derivative, const Limits& limits, complex& s1,
                 complex& s2);

// ζ = (2/3)·z^(3/2) (principal root) to about twice double precision: zeta is the double
// nearest ζ and zeta_low the remainder. Re ζ is made <= 0 when Re z < 0, and 0 when Im z = 0
// and Re z <= 0 (the value on the cut is taken from above).
void airy_zeta(complex z, complex& zeta, complex& zeta_low);
// The same with root = std::sqrt(z) at hand (z with its −0 imaginary part already made +0).
void airy_zeta(complex z, complex root, complex& zeta, complex& zeta_low);

// The series region of the Airy functions, |z| <= 1 (and a NaN |z|, for which the series
// answers NaN), where the kernel and both Airy drivers take the ascending series. There the two
// series are of size about 1 and their combination loses nothing; beyond it Ai is the small
// difference of two growing series (Ai falls like e^(−ζ) where they grow like e^ζ), so Ai and
// Bi are taken from K and I of order 1/3 and 2/3 at ζ = (2/3)·z^(3/2) (DLMF 9.6.1-9.6.4).
inline bool in_airy_series_region(double abs_z) { return !(abs_z > 1.0); }

// Ai(z) (derivative 0) or Ai'(z) (derivative 1) for |z| <= 1 (abs_z = |z|, or NaN): the
// ascending series, or below |z| = tolerance its two leading terms (unscaled: the factor e^ζ is
// 1 to working precision there); times e^ζ when scaled.
complex airy_ai_near_zero(complex z, double abs_z, int derivative, Scaling scaling);

// Ai(z) or Ai'(z) for |z| > 1 from K of order 1/3 or 2/3 at ζ (DLMF 9.6.1, 9.6.2), root = √z
// and ζ = zeta + zeta_low finite (airy_zeta); times e^ζ when scaled. result: ok, zeroed 1 when
// the value underflowed to 0 (value 0); overflow or no_convergence of the K evaluation, value
// unset.
void airy_ai_k_form(complex z, int derivative, Scaling scaling, complex root, complex zeta,
                    complex zeta_low, complex& value, SequenceResult& result);

// e^ζ·Ai(z) or e^ζ·Ai'(z) at any point, for the large-order forms: no input checks and no flags;
// Im z = −0 is taken as +0, a non-finite z or ζ gives NaN, an overflow +∞ + 0i and a K
// evaluation that did not converge NaN.
complex scaled_airy_ai(complex z, int derivative);

// K(ν, ζ) for the Airy kernel, continued into Re ζ < 0; count 1, or 2 for K(ν) and K(ν + 1).
// result: zeroed members (scaled form); overflow; no_convergence.
void airy_continuation(complex z, double order, Scaling scaling, Rotation rotation, int count,
                       complex* values, SequenceResult& result, const Limits& limits);

}  // namespace quorvane::detail
