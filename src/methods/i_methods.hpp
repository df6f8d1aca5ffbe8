// Evaluation of sequences of I(ν + j − 1, z), j = 1..count, for Re z >= 0: the method selection
// and the methods it chooses between. Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// Exponent μ·ln(z/2) − ln Γ(μ+1) + shift of the series' leading coefficient in double-double
// arithmetic, split into the nearest double and the remainder (see series_exponent.cpp).
void series_exponent(complex half_z, double mu, double shift, complex& exponent,
                     complex& exponent_low);

// Ascending power series with backward recurrence and underflow counting. result: zeroed
// highest members; open lower members when an underflowing order lies below |z/2|².
void i_power_series(complex z, double order, Scaling scaling, int count, complex* values,
                    SequenceResult& result, const Limits& limits);

// Large-|z| asymptotic expansion. result: ok, overflow, no_convergence (term limit reached).
void i_asymptotic(complex z, double order, Scaling scaling, int count, complex* values,
                  SequenceResult& result, const Limits& limits);

// Miller backward recurrence normalised by a Neumann-type sum. result: ok or no_convergence.
void i_miller(complex z, double order, Scaling scaling, int count, complex* values,
              SequenceResult& result, const Limits& limits);

// Ratio recurrence normalised by the Wronskian with K. k_pair: work store of 2 members.
// result: ok, overflow (K overflows or underflows), no_convergence (K did not converge).
void i_wronskian(complex z, double order, Scaling scaling, int count, complex* values,
                 SequenceResult& result, complex* k_pair, const Limits& limits);

// values[j-1] = I(ν + j, z) / I(ν + j − 1, z), j = 1..count (backward continued fraction).
void i_ratios(complex z, double order, int count, complex* values, const Limits& limits);

// Uniform expansions for large order: one loop (i_uniform_skeleton.hpp) run with the Debye
// form (IDebyeForm, i_uniform_debye.cpp) or the Airy-type form (IAiryForm, i_uniform_airy.cpp),
// each instantiated in its form's file.
// result: zeroed highest members, or overflow; open: lowest members left to the caller.
template <class Form>
void i_uniform_skeleton(complex z, double order, Scaling scaling, int count, complex* values,
                        SequenceResult& result, const Limits& limits);
struct IDebyeForm;
struct IAiryForm;

}  // namespace quorvane::detail
