// bessel_k: K(ν + j − 1, z), j = 1..count, ν >= 0, z != 0, plain or times e^z.
// Chain of decisions: input checks; loss-of-significance flag; |z| so small that K overflows;
// large order (ν > large_order_bound) by the uniform expansions, continued into Re z < 0;
// otherwise the overflow/underflow pre-test, then k_evaluate for Re z >= 0 or k_continuation for
// Re z < 0 (upper side of the cut, arg z = π, unless Im z < 0).
// error_flag: 0; 1 input error; 2 overflow or |z| too small; 3/4 loss of significance (values
// computed); 5 no convergence. underflow_count: members set to zero (0 with flag 2 or 5).
#include <cmath>

#include "drivers/drivers.hpp"
#include "kfunc/kfunc.hpp"
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void bessel_k(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, int& error_flag) {
    const double nu = k_evaluation_order(order);
    const int n = count;
    error_flag = 0;
    underflow_count = 0;
    if (!valid_k_h_y_request(z, nu, scaling, n)) {
        error_flag = 1;
        return;
    }

    const PrecisionParameters& pp = precision_parameters();
    const double a = complex_abs(z);
    const double top_order = nu + (n - 1);
    error_flag = significance_flag(a, top_order, pp.partial_loss_bound, pp.total_loss_bound);

    if (!(a >= pp.underflow_limit)) {  // |z| below the underflow limit, or NaN
        error_flag = 2;
        return;
    }

    int w = 0;
    if (nu > pp.large_order_bound) {
        const int rotation = (z.real() >= 0.0 || std::isnan(z.real())) ? 0
                             : (z.imag() < 0.0)                       ? -1
                                                                      : 1;
        k_uniform(z, nu, scaling, rotation, n, values, w, pp.tolerance, pp.exp_limit,
                  pp.exp_limit_reduced);
        if (w < 0) {
            error_flag = evaluation_failure_flag(w);
            return;
        }
        underflow_count = w;
        return;
    }

    int nn = n;
    if (k_range_pretest(z, nu, a, scaling, n, values, nn, underflow_count, error_flag)) return;

    if (z.real() >= 0.0 || std::isnan(z.real())) {
        k_evaluate(z, nu, scaling, nn, values, w, pp.tolerance, pp.exp_limit,
                   pp.exp_limit_reduced);
        if (w < 0) {
            error_flag = evaluation_failure_flag(w);
            underflow_count = 0;
            return;
        }
        underflow_count = w;
        return;
    }

    // Re z < 0: members of K(−z) that underflow mean that the continued values overflow.
    if (underflow_count != 0) {
        error_flag = 2;
        underflow_count = 0;
        return;
    }
    const int rotation = (z.imag() < 0.0) ? -1 : 1;
    k_continuation(z, nu, scaling, rotation, nn, values, w, pp.large_z_bound,
                   pp.large_order_bound, pp.tolerance, pp.exp_limit, pp.exp_limit_reduced);
    if (w < 0) {
        error_flag = evaluation_failure_flag(w);
        underflow_count = 0;
        return;
    }
    underflow_count = w;
}

}  // namespace quorvane::detail
