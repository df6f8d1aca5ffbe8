// K in the right half-plane, the underflow-safe start of its recurrence, and the continuation
// of K, H and Ai into the left half-plane. Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// K(ν + j − 1, z), j = 1..count, Re z >= 0, z != 0; times e^z when scaled.
// result: zeroed lowest members; no_convergence (step estimate did not converge).
void k_evaluate(complex z, double order, Scaling scaling, int count, complex* values,
                SequenceResult& result, const Limits& limits);

// Σ a_k(ν)·z^(−k) of K's large-argument expansion (DLMF 10.40.2) for Re z >= 0, |ν| <= 3/2,
// |z| >= 20, to a quarter of the tolerance, from two_over_z = 2/z; false when its stopping
// test is not met.
bool k_large_argument_sum(complex two_over_z, double order, const Limits& limits, complex& sum);

// Underflow-safe start of the forward K recurrence in the deferred-exponential mode (a member
// is on scale above limits.rescale_threshold).
void k_scaled_start(complex z, double order, int count, complex* values, int& underflow_count,
                    complex two_over_z, const Limits& limits);

// sinh z and cosh z from the real sinh, cosh, sin and cos.
void complex_sinh_cosh(complex z, complex& sinh_z, complex& cosh_z);

// The factors e^(−imπν) of the K part and −imπ (times e^(i·Im z) when scaled) of the I part
// in the continuation of K(ν, z) from −z; m = −1 for Rotation::minus_pi, +1 otherwise.
void continuation_factors(complex z, double order, Scaling scaling, Rotation rotation,
                          complex& k_factor, complex& i_factor);

// Combination of a scaled K part and an I part of a continuation formula; a pair at or below
// limits.underflow_limit is zeroed.
void continuation_combine(complex z, complex& k_term, complex& i_term, bool& both_underflow,
                          const Limits& limits, int& k_term_count);

}  // namespace quorvane::detail
