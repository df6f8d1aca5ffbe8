// continuation_backward_recurrence: the lowest members 1..last of the continued large-order K,
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2),
// once the I terms of members last+2 and last+1 are known: the lower I terms follow by the
// backward recurrence I(μ−1) = I(μ+1) + (2μ/zr)·I(μ) (DLMF 10.29.1), stable downward, each one
// added to the K part already in values[k−1]. s1, s2 are the I terms (with their factor −imπ)
// of members last+2 and last+1, carried in scaling range `range` (see scale_ranges); rho = 2/zr;
// ν = nu0 + phi with nu0 the integer part; sign_phase = e^(−imπμ) of member last, which
// alternates in sign downward. In the scaled form a member whose two parts both
// underflow is zero and counted in underflow_count (add_continuation_term).
#include <cmath>

#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void continuation_backward_recurrence(complex rho, double nu0, double phi, int last, complex s1,
                                      complex s2, int range, complex sign_phase, Scaling scaling,
                                      complex* values, int& underflow_count, double tolerance) {
    const ScaleRanges sr = scale_ranges(tolerance);
    double bound = sr.bound[range];
    double t = nu0 + last;
    for (int kk = last; kk >= 1; --kk) {
        const complex prev = s2;
        s2 = s1 + ((t + phi) * rho) * s2;
        s1 = prev;
        t -= 1.0;
        const complex u = s2 * sr.down[range];
        add_continuation_term(u, sign_phase, scaling, sr.threshold * tolerance, values[kk - 1],
                              underflow_count);
        sign_phase = -sign_phase;
        if (range < 3 && larger_magnitude(u) > bound) {
            ++range;
            bound = sr.bound[range];
            s1 = s1 * sr.down[range - 1] * sr.up[range];
            s2 = u * sr.up[range];
        }
    }
}

}  // namespace quorvane::detail
