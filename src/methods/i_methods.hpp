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
                    SequenceResult& result, double tolerance, double exp_limit,
                    double exp_limit_reduced);

// Large-|z| asymptotic expansion. result: ok, overflow, no_convergence (term limit reached).
void i_asymptotic(complex z, double order, Scaling scaling, int count, complex* values,
                  SequenceResult& result,
                  double large_z_bound, double tolerance, double exp_limit,
                  double exp_limit_reduced);

// Miller backward recurrence normalised by a Neumann-type sum. result: ok or no_convergence.
void i_miller(complex z, double order, Scaling scaling, int count, complex* values,
              SequenceResult& result,
              double tolerance);

// Ratio recurrence normalised by the Wronskian with K. k_pair: work store of 2 members.
// result: ok, overflow (K overflows or underflows), no_convergence (K did not converge).
void i_wronskian(complex z, double order, Scaling scaling, int count, complex* values,
                 SequenceResult& result,
                 complex* k_pair, double tolerance, double exp_limit, double exp_limit_reduced);

// values[j-1] = I(ν + j, z) / I(ν + j − 1, z), j = 1..count (backward continued fraction).
void i_ratios(complex z, double order, int count, complex* values, double tolerance);

// Uniform expansions for large order: one loop (i_uniform_skeleton.hpp) run with the Debye
// form (IDebyeForm, i_uniform_debye.cpp) or the Airy-type form (IAiryForm, i_uniform_airy.cpp),
// each instantiated in its form's file.
// result: zeroed highest members, or overflow; open: lowest members left to the caller.
template <class Form>
void i_uniform_skeleton(complex z, double order, Scaling scaling, int count, complex* values,
                        SequenceResult& result, double large_order_bound, double tolerance,
                        double exp_limit, double exp_limit_reduced);
struct IDebyeForm;
struct IAiryForm;

// Check of a large-order I sequence on the exponent x of its lowest member: true when it
// overflows (result overflow) or underflows as a whole (result zeroed count, values zero).
bool i_sequence_out_of_range(double x, int count, complex* values, SequenceResult& result,
                             double exp_limit);

// Backward recurrence of I for members 1..count−2 from members count, count − 1 carried in
// scaling range `range` (see scale_ranges).
void i_backward_recurrence(complex z, double order, int count, complex s1, complex s2,
                           int range, complex* values, double tolerance);

// After the highest open member of a large-order I form failed: overflow, or zero it, pre-test
// the rest and hand back low orders. Returns true when the form is to run again.
bool i_uniform_restart(complex z, double order, Scaling scaling, double failing_exponent,
                       int& open_count, complex* values, SequenceResult& result,
                       double large_order_bound, double tolerance, double exp_limit,
                       double exp_limit_reduced);

}  // namespace quorvane::detail
