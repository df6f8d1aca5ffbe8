// k_range_pretest: the range test of the K and Hankel drivers before K(ν + j − 1, ζ),
// j = 1..count, is evaluated below the large-order region (ν <= large_order_bound); ζ is the
// argument of K (z for K, the rotated argument for H), abs_z = |ζ|.
// - Top order above 2: overflow_pretest estimates the members. Its overflow ends the request
//   (flag 2); members that underflow are zeroed from the top and counted, and only the others
//   are left to evaluate. When all of them underflow in Re ζ < 0, the continued values
//   overflow instead (flag 2, count 0).
// - Top order in (1, 2], or NaN: below the tolerance, |ζ|^(−top order) beyond e^exp_limit is
//   an overflow (flag 2) (K(μ, ζ) ~ Γ(μ)/2·(ζ/2)^(−μ) for small ζ, DLMF 10.30.2).
// - Top order <= 1: nothing to test.
// Returns true when the request is answered (error_flag 2, or every member zeroed); otherwise
// members is the number of lowest members still to evaluate and underflow_count the number
// zeroed above them. error_flag is left alone unless set to 2.
#include <cmath>

#include "methods/uniform_methods.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

bool k_range_pretest(complex zeta, double order, double abs_z, Scaling scaling, int count,
                     complex* values, int& members, int& underflow_count, int& error_flag) {
    const Limits& pp = double_limits();
    const double top_order = order + (count - 1);
    members = count;
    if (top_order > 2.0) {
        SequenceResult w;
        overflow_pretest(zeta, order, scaling, Family::k, members, values, w, pp);
        if (!w.ok()) {
            error_flag = 2;
            return true;
        }
        underflow_count = w.zeroed;
        members = count - w.zeroed;
        if (members == 0) {
            if (zeta.real() < 0.0) {
                error_flag = 2;
                underflow_count = 0;
            }
            return true;
        }
    } else if (!(top_order <= 1.0)) {  // 1 < top order <= 2, or NaN: small-argument overflow
        if (abs_z <= pp.tolerance && -top_order * std::log(abs_z / 2.0) > pp.exp_limit) {
            error_flag = 2;
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::detail
