// complex_airy_region: where the Airy drivers take the large-|ζ| expansions
// (methods/airy_asymptotic.hpp) instead of the K and I forms, for a complex z (the real axis up
// to |x| = 1000 goes to the real method first). Asked after the input check, the loss-of-
// significance flag and the plain values near the range limits, so every flag stays that of
// the general path.
//  * |ζ| = (2/3)|z|^(3/2) >= 20, i.e. |z|³ >= 900 (|z| >= 9.655): there the expansions are
//    within 1e-17 of the value at every phase with at most 29 terms
//    (tools/airy_asymptotic_terms.py); below it the Stokes lines ph z = ±2π/3 cost
//    e^(−2|ζ|)/2 > 2e-18 and the term count grows fast (37 terms reach only 1.2e-16 at |ζ| = 18);
//  * off the real axis: real x up to 1000 goes to the real method before this test, and
//    beyond it (flag 3) the real axis keeps the K and I forms, so that no real-axis value
//    changes;
//  * |z| <= airy_total_loss_bound (about 1.05e6, the end of the flag-3 band): plain values
//    there have |Re ζ| below exp_limit_reduced (the drivers form the others from the scaled
//    value) and e^|Re ζ|·|z|^(1/4) stays far inside the range; beyond it, with flag 4, the
//    general path as before.
// Measured: within 3.4 ε of mpmath (relative to the envelope) over the region, all four
// functions plain and scaled (tests/data/airy_asymptotic.csv, 8364 points). bench/complex,
// ratio to the floor, medians of 3 alternated runs of 5, before these regions -> with both:
// Ai at |z| 5-30 8.19 -> 2.73, 30-100 6.20 -> 2.43, 100-1000 2.06 -> 1.44; Bi 11.38 -> 2.86,
// 8.16 -> 2.50, 2.24 -> 1.46.
#pragma once

#include "core/core.hpp"
#include "methods/airy_asymptotic.hpp"

namespace quorvane::detail {

// The cell table of the amplitudes (methods/airy_patch.cpp) below it, for 1 < |z| (the series
// region ends at |z| = 1, where |ζ| = 2/3, the table's lower edge) and off the real axis:
// there the K and I forms take 58 and more steps of recurrences; the table's Taylor series take
// 12 steps per amplitude and never cancel (truncation 1.9e-18, tools/gen_airy_patches.py).
// Measured: within 2.6 ε of mpmath (relative to the envelope) over the region, all four
// functions plain and scaled (tests/data/airy_patch.csv, 15120 points; median 0.5 ε);
// bench/complex, ratio to the floor, medians of 3 alternated runs of 5, before -> after: Ai at
// |z| 1-5 8.62 -> 2.93, Bi 10.11 -> 3.48.
inline bool in_airy_patch_region(complex z, double abs_z) {
    return abs_z > 1.0 && abs_z * abs_z * abs_z < 900.0 && z.imag() != 0.0;
}

inline bool in_airy_asymptotic_region(complex z, double abs_z, const Limits& limits) {
    return abs_z * abs_z * abs_z >= 900.0 && abs_z <= limits.airy_total_loss_bound &&
           z.imag() != 0.0;
}

// Ai, Ai′ (function ai) or Bi, Bi′ (bi) at z off the real axis from the method of its region:
// the large-|ζ| expansions, else the amplitude patches. false, with value untouched, outside
// both regions. The drivers ask it after their input checks, the loss flag and the plain
// near-range-limit branch (root = √z, zeta and zeta_low = ζ as a pair, abs_z = |z|).
inline bool complex_airy_region_value(complex z, double abs_z, const Limits& limits, complex root,
                                      complex zeta, complex zeta_low, AiryFunction function,
                                      int derivative, Scaling scaling, complex& value) {
    if (in_airy_asymptotic_region(z, abs_z, limits)) {
        value = airy_asymptotic(z, root, zeta, zeta_low, complex_abs(zeta), function, derivative,
                                scaling);
        return true;
    }
    if (in_airy_patch_region(z, abs_z)) {
        value = airy_patch(z, root, zeta, zeta_low, complex_abs(zeta), function, derivative,
                           scaling);
        return true;
    }
    return false;
}

}  // namespace quorvane::detail
