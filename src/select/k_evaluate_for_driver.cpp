// k_evaluate_for_driver: K(ν + j − 1, ζ), j = 1..count, for the K and Hankel drivers once the
// argument is reduced to ζ and the side of the cut chosen: for ν > large_order_bound the
// uniform expansions (k_uniform, with the rotation as given); otherwise k_evaluate when
// the rotation is none (Re ζ >= 0) and k_continuation from −ζ through e^(±iπ) for plus_pi and
// minus_pi.
// Returns true when the values are computed (underflow_count members zeroed, error_flag
// untouched); false after a failure, with error_flag 2 (overflow) or 5 (no convergence) and
// underflow_count 0: the values then hold nothing to form a result from.
#include "methods/k_methods.hpp"
#include "methods/uniform_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

bool k_evaluate_for_driver(complex zeta, double order, Scaling scaling, Rotation rotation,
                           int count, complex* values, int& underflow_count, int& error_flag,
                           const KPair* known, KPair* pair_out) {
    const Limits& pp = double_limits();
    SequenceResult result;
    if (pair_out != nullptr) pair_out->members = 0;
    if (in_k_large_order_region(order, pp)) {
        k_uniform(zeta, order, scaling, rotation, count, values, result, pp,
                  known != nullptr ? &known->uniform : nullptr,
                  pair_out != nullptr ? &pair_out->uniform : nullptr);
    } else if (rotation == Rotation::none) {
        k_evaluate(zeta, order, scaling, count, values, result, pp);
        // Not in the deferred mode of plain values at Re ζ beyond exp_limit_reduced, where
        // k_evaluate's lowest members depend on how many are asked for.
        const bool deferred = scaling == Scaling::plain && zeta.real() > pp.exp_limit_reduced;
        if (pair_out != nullptr && result.ok() && result.zeroed == 0 && count >= 1 && !deferred) {
            pair_out->argument = zeta;
            pair_out->order = order;
            pair_out->scaling = scaling;
            pair_out->members = count < 2 ? 1 : 2;
            pair_out->values[0] = values[0];
            if (count >= 2) pair_out->values[1] = values[1];
        }
    } else {
        k_continuation(zeta, order, scaling, rotation, count, values, result, pp, known);
    }
    if (!result.ok()) {
        error_flag = evaluation_failure_flag(result.outcome);
        underflow_count = 0;
        return false;
    }
    underflow_count = result.zeroed;
    return true;
}

}  // namespace quorvane::detail
