// bessel_k: K(ν + j − 1, z), j = 1..count, ν >= 0, z != 0, plain or times e^z.
// Chain of decisions: input checks; loss-of-significance flag; |z| so small that K overflows;
// large order (ν > large_order_bound) by the uniform expansions, continued into Re z < 0;
// otherwise the overflow/underflow pre-test, then k_evaluate for Re z >= 0 or k_continuation for
// Re z < 0 (upper side of the cut, arg z = π, unless Im z < 0).
// error_flag: 0; 1 input error; 2 overflow or |z| too small; 3/4 loss of significance (values
// computed); 5 no convergence. underflow_count: members set to zero (0 with flag 2 or 5).
#include <cmath>

#include "functions/functions.hpp"
#include "select/half_integer_region.hpp"
#include "select/k_real_underflow_region.hpp"
#include "select/real_general_region.hpp"
#include "select/real_order01_ik_region.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void bessel_k(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag) {
    const double nu = k_evaluation_order(order);
    underflow_count = 0;
    error_flag = k_h_request_flag(z, nu, scaling, count);
    if (error_flag == 1 || error_flag == 2) return;
    if (real_order01_k_region(z, nu, scaling, count, error_flag)) {
        real_order01_k_values(z.real(), nu, scaling, count, values);
        return;
    }
    if (half_order_region(HalfFamily::k, z, nu, scaling, count, error_flag)) {
        values[0] = complex(half_order_closed_form(HalfFamily::k, z.real(), scaling), 0.0);
        return;
    }
    if (int n = 0; half_integer_k_region(z, nu, scaling, count, error_flag, n)) {
        values[0] = complex(half_integer_k(n, z.real(), scaling), 0.0);
        return;
    }

    if (real_general_request(z, nu, count, error_flag) &&
        real_general_members(RealFamily::k, nu, z.real(), scaling, count, values)) {
        return;
    }

    const Limits& pp = double_limits();
    // Re z >= 0 (or NaN): K directly; Re z < 0: continued from −z, upper side of the cut
    // unless Im z < 0.
    const Rotation rotation = (z.real() >= 0.0 || std::isnan(z.real())) ? Rotation::none
                              : (z.imag() < 0.0)                        ? Rotation::minus_pi
                                                                        : Rotation::plus_pi;
    int nn = count;
    if (!in_k_large_order_region(nu, pp)) {
        if (k_range_pretest(z, nu, complex_abs(z), scaling, count, values, nn, underflow_count,
                            error_flag)) {
            if (error_flag != 2 && k_real_underflow_region(z, scaling, underflow_count)) {
                k_real_underflow_values(z.real(), nu, values, underflow_count);
            }
            return;
        }
        // Re z < 0: members of K(−z) that underflow mean that the continued values overflow.
        if (rotation != Rotation::none && underflow_count != 0) {
            error_flag = 2;
            underflow_count = 0;
            return;
        }
    }
    if (k_evaluate_for_driver(z, nu, scaling, rotation, nn, values, underflow_count, error_flag) &&
        k_real_underflow_region(z, scaling, underflow_count)) {
        k_real_underflow_values(z.real(), nu, values, underflow_count);
    }
}

}  // namespace quorvane::detail
