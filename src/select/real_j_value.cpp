// real_j_value: J_ν(x), ν >= 0, x > 0, in real arithmetic. The order is reduced to μ = ν − N,
// N = round(ν), |μ| <= 1/2. Chain of decisions (predicates in real_general_region.hpp):
//  * the ascending series at ν where x is small beside the order;
//  * x <= 3 otherwise: the pair at ν (real_j_backward_pair), backward recurrence to μ and the
//    Wronskian J_μ+1·Y_μ − J_μ·Y_μ+1 = 2/(πx) (DLMF 10.5.2) with Temme's Y_μ, Y_μ+1;
//  * 3 < x < 20: the pair at ν carried down to the pair at μ, normalised there by Steed's
//    p + iq through q·(J_μ² + Y_μ²) = 2/(πx);
//  * x >= 20: J_μ, J_μ+1 from the Hankel expansions, then forward recurrence up to ν below the
//    turning point, else the pair at ν carried down to μ and fitted to them there.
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
        if (real_hankel_region(x)) {
            // J_μ, J_μ+1 from the Hankel expansions, then forward recurrence below the turning
            // point, else backward from the pair at ν, normalised to J_μ, J_μ+1 by least squares
            // over both members (a zero of one of them costs nothing).
            RealPair j, y;
            if (!real_hankel_asymptotic(mu, x, j, y)) return false;
            if (real_j_forward_region(nu, x)) {
                if (!real_forward_recurrence(mu, x, steps, j, RealRecurrence::bessel, v))
                    return false;
            } else {
                RealPair c;
                if (!real_j_backward_pair(nu, x, c)) return false;
                double top = c.low;
                if (!real_backward_recurrence(mu, steps, x, steps, false, c, top)) return false;
                const double norm =
                    (j.low * c.low + j.high * c.high) / (c.low * c.low + c.high * c.high);
                v = norm * top;
            }
        } else {
            // 3 < x < 20 (measured: forward recurrence from Steed's pair lost 95 ε at
            // J_14.53(19.6596), backward 39): backward from the pair at ν down to the pair at μ,
            // (C_μ, C_μ+1) = (a, b), normalised there by Steed's p + iq: J_μ = s·a,
            // J_μ' = s·d, d = (μ/x)·a − b, Y_μ = s·(p·a − d)/q, s > 0 from the Wronskian
            // q·(J_μ² + Y_μ²) = 2/(πx). The pair at μ is the one the recurrence passes through,
            // so one fraction and one recurrence serve both the ratio and the value.
            RealPair c;
            if (!real_j_backward_pair(nu, x, c)) return false;
            double top = c.low;
            if (!real_backward_recurrence(mu, steps, x, steps, false, c, top)) return false;
            double p = 0.0, q = 0.0;
            if (!real_steed_jy(mu, x, p, q)) return false;
            const double d = (mu / x) * c.low - c.high;
            const double g = (p * c.low - d) / q;
            const double s = std::sqrt((two_over_pi / x) / (q * (c.low * c.low + g * g)));
            v = s * top;
        }
    }
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
