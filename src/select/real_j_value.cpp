// real_j_value: J_ν(x), ν >= 0, x > 0, in real arithmetic. The order is reduced to μ = ν − N,
// N = round(ν), |μ| <= 1/2. Chain of decisions (predicates in real_general_region.hpp):
//  * the ascending series at ν where x is small beside the order;
//  * x <= 3 otherwise: the pair at ν (real_j_backward_pair), backward recurrence to μ and the
//    Wronskian J_μ+1·Y_μ − J_μ·Y_μ+1 = 2/(πx) (DLMF 10.5.2) with Temme's Y_μ, Y_μ+1;
//  * x > 3: J_μ, J_μ+1 from the Hankel expansions (x >= 20) or from Steed's p + iq normalising
//    the pair at μ through q·(J_μ² + Y_μ²) = 2/(πx); then forward recurrence up to ν below the
//    turning point at x >= 20, else the pair at ν carried down to μ and normalised there.
// false when a method declines or the value leaves [1e-280, 1e280].
#include <cmath>

#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

namespace {

constexpr double two_over_pi = 0.6366197723675814;

}  // namespace

bool real_j_value(double nu, double x, double& value) {
    double v = 0.0;
    if (real_j_series_region(nu, x) &&
        real_power_series(nu, x, false, real_j_series_cancellation, v)) {
        if (!real_value_in_range(v)) return false;
        value = v;
        return true;
    }
    const double n = std::nearbyint(nu);
    const double mu = nu - n;
    const int steps = static_cast<int>(n);

    if (real_temme_y_region(x)) {
        // x <= 3 where the series declined: backward from the pair at ν, normalised by the
        // Wronskian with Temme's Y_μ, Y_μ+1: J_μ = s·c.low, s·(c.high·Y_μ − c.low·Y_μ+1) = 2/(πx).
        RealPair c;
        if (!real_j_backward_pair(nu, x, c)) return false;
        double top = c.low;
        if (!real_backward_recurrence(mu, steps, x, steps, false, c, top)) return false;
        RealPair y;
        if (!real_temme_y(mu, x, y)) return false;
        v = (two_over_pi / x) / (c.high * y.low - c.low * y.high) * top;
    } else {
        // J_μ, J_μ+1 from the Hankel expansions, or from Steed's p + iq with the pair at μ:
        // J_μ = s·a, J_μ' = s·d, d = (μ/x)·a − b, Y_μ = s·(p·a − d)/q, s > 0 from the Wronskian.
        RealPair j;
        if (real_hankel_region(x)) {
            RealPair y;
            if (!real_hankel_asymptotic(mu, x, j, y)) return false;
        } else {
            RealPair c;
            if (!real_j_backward_pair(mu, x, c)) return false;
            double p = 0.0, q = 0.0;
            if (!real_steed_jy(mu, x, p, q)) return false;
            const double d = (mu / x) * c.low - c.high;
            const double g = (p * c.low - d) / q;
            const double s = std::sqrt((two_over_pi / x) / (q * (c.low * c.low + g * g)));
            j.low = s * c.low;
            j.high = s * c.high;
        }
        if (real_hankel_region(x) && real_j_forward_region(nu, x)) {
            if (!real_forward_recurrence(mu, x, steps, j, RealRecurrence::bessel, v)) return false;
        } else {
            // Past the turning point, and at x < 20 (measured: forward recurrence from Steed's
            // pair lost 95 ε at J_14.53(19.6596), backward 39): backward from the pair at ν,
            // normalised to J_μ, J_μ+1 by least squares over both members (a zero of one of
            // them costs nothing).
            RealPair c;
            if (!real_j_backward_pair(nu, x, c)) return false;
            double top = c.low;
            if (!real_backward_recurrence(mu, steps, x, steps, false, c, top)) return false;
            const double norm =
                (j.low * c.low + j.high * c.high) / (c.low * c.low + c.high * c.high);
            v = norm * top;
        }
    }
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
