// real_j_value: J_ν(x), ν >= 0, x > 0, in real arithmetic. The order is reduced to μ = ν − N,
// N = round(ν), |μ| <= 1/2. Chain of decisions (predicates in real_general_region.hpp):
//  * first, ν >= 20 away from the turning point and outside the series region: the Debye forms
//    (real_large_order_jy_region.hpp);
//  * the ascending series at ν where x is small beside the order;
//  * otherwise Miller's backward recurrence (real_j_miller) from past max(ν, x) down to ν
//    and μ gives C_ν and (C_μ, C_μ+1), proportional to J with one positive factor, which
//    is fixed at μ:
//    - x <= 2: by the Wronskian J_μ+1·Y_μ − J_μ·Y_μ+1 = 2/(πx) (DLMF 10.5.2) with Temme's
//      Y_μ, Y_μ+1;
//    - 2 < x < 20: by Steed's p + iq through q·(J_μ² + Y_μ²) = 2/(πx);
//    - x >= 20 past the turning point: by least squares against J_μ, J_μ+1 from the Hankel
//      expansions;
//  * x >= 20 below the turning point: J_μ, J_μ+1 from the Hankel expansions and forward
//    recurrence up to ν.
// false when a method declines or the value leaves [1e-280, 1e280].
#include <cmath>

#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_jy_region.hpp"

namespace quorvane::detail {

namespace {

constexpr double two_over_pi = 0.6366197723675814;

}  // namespace

bool real_j_value(double nu, double x, double& value) {
    // Large orders away from the turning point: the Debye forms (real_large_order_jy_region.hpp).
    if (real_large_order_j_region(nu, x)) {
        double v = 0.0;
        if (real_debye_jy(nu, x, false, v) && real_value_in_range(v)) {
            value = v;
            return true;
        }
    }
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
    RealPair hankel_j;
    if (real_hankel_region(x)) {
        RealPair hankel_y;
        if (!real_hankel_asymptotic(mu, x, hankel_j, hankel_y)) return false;
        if (real_j_forward_region(nu, x)) {
            if (!real_forward_recurrence(mu, x, steps, hankel_j, RealRecurrence::bessel, v))
                return false;
            if (!real_value_in_range(v)) return false;
            value = v;
            return true;
        }
    }
    const double cbrt_x = std::cbrt(x);
    RealPair c;
    double top = 0.0;
    if (!real_j_miller(mu, steps, real_j_miller_steps(nu, x, cbrt_x), x, cbrt_x, c, top))
        return false;
    if (real_temme_y_region(x)) {
        // J_μ = s·c.low, s·(c.high·Y_μ − c.low·Y_μ+1) = 2/(πx).
        RealPair y;
        if (!real_temme_y(mu, x, y)) return false;
        v = (two_over_pi / x) / (c.high * y.low - c.low * y.high) * top;
    } else if (!real_hankel_region(x)) {
        // (C_μ, C_μ+1) = (a, b): J_μ = s·a, J_μ' = s·d, d = (μ/x)·a − b, Y_μ = s·(p·a − d)/q,
        // s > 0 from q·(J_μ² + Y_μ²) = 2/(πx). (Measured: forward recurrence from Steed's pair
        // lost 95 ε at J_14.53(19.6596), backward 39.)
        double p = 0.0, q = 0.0;
        if (!real_steed_jy(mu, x, p, q)) return false;
        const double d = (mu / x) * c.low - c.high;
        const double g = (p * c.low - d) / q;
        const double s = std::sqrt((two_over_pi / x) / (q * (c.low * c.low + g * g)));
        v = s * top;
    } else {
        // Past the turning point at x >= 20: fitted to J_μ, J_μ+1 by least squares over both
        // members (a zero of one of them costs nothing).
        const double norm = (hankel_j.low * c.low + hankel_j.high * c.high) /
                            (c.low * c.low + c.high * c.high);
        v = norm * top;
    }
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
