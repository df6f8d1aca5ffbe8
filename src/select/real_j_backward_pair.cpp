// real_j_backward_pair: (C_ν, C_ν+1) proportional to (J_ν(x), J_ν+1(x)) with a positive factor,
// ν >= 0 or ν >= −1/2 (reduced orders), x > 0. The ratio fraction is taken at the order
// ν + M, M = real_j_fraction_steps (an order past the turning point), and the pair carried
// down M orders by backward recurrence. Beyond x, J_λ(x) > 0 (its first zero lies above λ),
// so the pair's factor is positive.
// false when the fraction or the recurrence declines.
#include <cmath>

#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

bool real_j_backward_pair(double nu, double x, RealPair& pair) {
    const int m = real_j_fraction_steps(nu, x);
    double ratio = 0.0;
    int sign = 1;
    if (!real_ratio_fraction(nu + m, x, false, ratio, sign)) return false;
    pair.low = sign;
    pair.high = sign * ratio;
    double carried = 1.0;
    return real_backward_recurrence(nu, m, x, m, false, pair, carried);
}

}  // namespace quorvane::detail
