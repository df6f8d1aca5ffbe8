// Region selection: which method evaluates a request, and the compositions of methods that a
// region needs (K continued into the left half-plane through I, the large-order forms' choice,
// the pre-tests in front of the methods). Every routine here reads the region from |z|, the
// order and the request, and hands the work to src/methods. Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

// I(ν + j − 1, z), j = 1..count, Re z >= 0: method selection (series, large-|z| expansion,
// Miller, Wronskian, uniform expansions).
// result: zeroed highest members; overflow; no_convergence.
void i_evaluate(complex z, double order, Scaling scaling, int count, complex* values,
                SequenceResult& result, const Limits& limits);

// Form choice and the order shift for the large-order path of I.
void i_uniform(complex z, double order, Scaling scaling, int count, complex* values,
               SequenceResult& result, int order_shift, const Limits& limits);

// K for large order; Rotation::none (Re z >= 0) or continued into the left half-plane: the
// choice between the Debye and the Airy-type form.
// result: zeroed, the members set to zero; or overflow.
// share_in, share_out: the expansion of a single member handed from the direct evaluation at
// zr to the continued one from −zr (k_uniform_skeleton).
void k_uniform(complex z, double order, Scaling scaling, Rotation rotation, int count,
               complex* values, SequenceResult& result, const Limits& limits,
               const KUniformShare* share_in = nullptr, KUniformShare* share_out = nullptr);

// The lowest one or two members of K(ν + j − 1, ζ) as k_evaluate gives them for a request of
// one member (members = 1) or of two or more (members = 2), none zeroed. Y hands them from its
// direct Hankel evaluation to the continued one, which needs K at the same point (bessel_y).
struct KPair {
    complex argument;
    double order = 0.0;
    Scaling scaling = Scaling::plain;
    int members = 0;  // 0: nothing known
    complex values[2];
    // Above large_order_bound: the uniform form's expansion of a single member instead.
    KUniformShare uniform;
};

// K for Re z < 0 by continuation from −z; Rotation::minus_pi through e^(−iπ), otherwise through
// e^(iπ). result: zeroed members (scaled form); overflow; no_convergence. known: K at −z from an
// earlier evaluation, used in place of k_evaluate when it is for the same argument (bit for
// bit), order, scaling and number of members.
void k_continuation(complex z, double order, Scaling scaling, Rotation rotation, int count,
                    complex* values, SequenceResult& result, const Limits& limits,
                    const KPair* known = nullptr);

// The entries the drivers use.
// I at the reduced argument zeta through i_evaluate; false (error_flag 2 or 5,
// underflow_count 0) when it failed.
bool i_evaluate_for_driver(complex zeta, double order, Scaling scaling, int count, complex* values,
                           int& underflow_count, int& error_flag);

// Overflow/underflow pre-test of K(order + j − 1, zeta), j = 1..count, below the large-order
// region; abs_z = |zeta|. true when the request is answered (error_flag 2, or all members
// zeroed); otherwise members lowest members remain to evaluate, underflow_count zeroed above.
bool k_range_pretest(complex zeta, double order, double abs_z, Scaling scaling, int count,
                     complex* values, int& members, int& underflow_count, int& error_flag);

// K at the reduced argument zeta: k_uniform above large_order_bound, else k_evaluate
// (Rotation::none) or k_continuation (plus_pi, minus_pi); false (error_flag 2 or 5, underflow_count
// 0) when it failed. known goes to k_continuation; pair_out (if given) receives the lowest
// members of a k_evaluate that zeroed none (members 0 otherwise). Above large_order_bound both
// go to k_uniform as its share of a single member's expansion (KPair::uniform).
bool k_evaluate_for_driver(complex zeta, double order, Scaling scaling, Rotation rotation,
                           int count, complex* values, int& underflow_count, int& error_flag,
                           const KPair* known = nullptr, KPair* pair_out = nullptr);

// The driver's error_flag for an evaluation routine that did not finish (i_evaluate,
// k_evaluate, k_uniform, k_continuation, the Airy kernel): an overflow is flag 2, a
// termination condition that was not met flag 5.
inline int evaluation_failure_flag(Outcome outcome) { return outcome == Outcome::overflow ? 2 : 5; }

}  // namespace quorvane::detail
