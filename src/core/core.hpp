// Numerical foundation shared by every routine of the core: the complex type, the core's types
// (core/types.hpp: Scaling, Family, Rotation, Outcome, SequenceResult), the named constants
// (core/constants.hpp), the limits derived from them (Limits), the overflow-safe modulus, the
// underflow test and ln Γ.
//
// Calling conventions of the whole core (every header below src/ follows them):
//  * inputs are passed by value (complex, double, int), outputs and in/out scalars by reference;
//  * a sequence of `count` members is a `complex*` to its first member: member j (counted from 1
//    in the formulas) lives in values[j - 1];
//  * the limits (tolerance, exponent limits, region bounds) come in as one `const Limits&`,
//    the drivers pass double_limits();
//  * routines return nothing: an evaluation routine for a sequence reports how it ended in a
//    SequenceResult (outcome ok, overflow or no_convergence; members zeroed by underflow;
//    members left open), the drivers an error flag, through their out-parameters;
//  * nothing throws, nothing allocates on the heap, nothing keeps mutable state.
#pragma once

#include <complex>

#include "core/complex_abs.hpp"
#include "core/constants.hpp"
#include "core/types.hpp"

namespace quorvane::detail {

using complex = std::complex<double>;

// Every limit the evaluation routines use, derived once from the machine constants
// (core/limits.cpp gives each derivation; the values are those of IEEE double).
struct Limits {
    double tolerance;           // max(2^-52, 1e-18): the relative accuracy aimed at
    double exp_limit;           // ~700.92: largest safe exponent
    double exp_limit_reduced;   // ~664.87: exponents beyond it lose significance
    double digits;              // ~15.65 significant decimal digits
    double large_z_bound;       // ~21.78: large-|z| expansion threshold
    double large_order_bound;   // ~85.92: uniform expansion threshold
    double total_loss_bound;    // 1073741823.5
    double partial_loss_bound;  // sqrt(total_loss_bound)
    double underflow_limit;     // 1000 * smallest normalised double
    double rescale_threshold;   // underflow_limit / tolerance
    double airy_total_loss_bound;    // total_loss_bound^(2/3)
    double airy_partial_loss_bound;  // sqrt(airy_total_loss_bound)
};

// The limits of IEEE double, computed once (thread-safely) on first use.
const Limits& double_limits();

// Loss-of-significance flag for |z| and the top order of a request: 4 above the total-loss
// bound, 3 above the partial-loss bound, else 0. Strict comparisons: NaN passes (0).
int significance_flag(double abs_z, double top_order, double partial_bound, double total_bound);

// |z| without overflow or destructive underflow (inline, core/complex_abs.hpp). NaN if a part
// is NaN, +inf if a part is infinite (also both).

// flag = 1 when the smaller component of `value` is at or below limits.rescale_threshold and
// would be lost beside the larger one when scaled back by limits.tolerance; else 0.
void underflow_check(complex value, int& flag, const Limits& limits);

// ln Γ(x) for x > 0 (table for the integers 1..100, Stirling series otherwise). For x <= 0
// error_flag = 1 and the result is NaN; NaN gives NaN with error_flag = 1; +inf gives +inf.
double log_gamma(double x, int& error_flag);

// ln Γ(μ + 1) for μ > −1 without the rounding of μ + 1 in double (which costs up to 133 ε in
// the value at μ just below 64). error_flag as for log_gamma (for μ + 1).
double log_gamma_of_order(double mu, int& error_flag);

}  // namespace quorvane::detail
