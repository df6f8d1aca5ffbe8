// i_evaluate_for_driver: I(ν + k − 1, ζ), k = 1..count, from i_evaluate with the precision
// parameters, for a driver whose argument is already reduced to ζ. Returns true when the
// values are computed (underflow_count highest members zeroed, error_flag untouched); false
// after a failure, with error_flag 2 (overflow) or 5 (no convergence) and underflow_count 0.
#include "methods/i_methods.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

bool i_evaluate_for_driver(complex zeta, double order, Scaling scaling, int count, complex* values,
                           int& underflow_count, int& error_flag) {
    const Limits& p = double_limits();
    SequenceResult result;
    i_evaluate(zeta, order, scaling, count, values, result, p);
    if (!result.ok()) {
        error_flag = evaluation_failure_flag(result.outcome);
        underflow_count = 0;
        return false;
    }
    underflow_count = result.zeroed;
    return true;
}

}  // namespace quorvane::detail
