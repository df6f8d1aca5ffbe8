// real_y_value: Y_ν(x), ν >= 0, x > 0, in real arithmetic: Y_μ, Y_μ+1 at the reduced order
// μ = ν − round(ν), |μ| <= 1/2, then forward recurrence to ν (stable for Y at every order);
// before that, ν >= 20 away from the turning point: the Debye forms (real_large_order_jy_region.hpp).
// The pair comes from (predicates in real_general_region.hpp)
//  * ν = n + 1/2: the closed forms at −1/2 and 1/2, whatever x;
//  * x <= 2: Temme's series;
//  * x >= 20: the Hankel expansions;
//  * between: Steed's p + iq with the pair (C_μ, C_μ+1) of Miller's recurrence for J
//    (real_j_miller): J_μ = s·a, J_μ' = s·d,
//    Y_μ = s·(p·a − d)/q, Y_μ' = p·Y_μ + q·J_μ, |s|² from the Wronskian q·(J_μ² + Y_μ²) = 2/(πx),
//    the sign from Miller's pair; Y_μ+1 = (μ/x)·Y_μ − Y_μ'.
// false when a method declines or the value leaves [1e-280, 1e280].
#include <cmath>

#include "methods/half_integer_closed_form.hpp"
#include "methods/real_methods.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_jy_region.hpp"

namespace quorvane::detail {

namespace {

constexpr double two_over_pi = 0.6366197723675814;

}  // namespace

bool real_y_value(double nu, double x, double& value) {
    // Large orders away from the turning point: the Debye forms (real_large_order_jy_region.hpp).
    if (real_large_order_jy_region(nu, x)) {
        double v = 0.0;
        if (real_debye_jy(nu, x, true, v) && real_value_in_range(v)) {
            value = v;
            return true;
        }
    }
    const double n = std::nearbyint(nu);
    const double mu = nu - n;
    const int steps = static_cast<int>(n);
    RealPair y;
    double base = mu;
    int count = steps;
    if (real_half_integer_pair(mu)) {
        // ν = n + 1/2: from the closed forms Y_−1/2 = J_1/2, Y_1/2 (DLMF 10.16.1).
        y.low = half_order_closed_form(HalfFamily::j, x, Scaling::plain);
        y.high = half_order_closed_form(HalfFamily::y, x, Scaling::plain);
        base = -0.5;
        count = steps + (mu > 0.0 ? 1 : 0);
    } else if (real_temme_y_region(x)) {
        if (!real_temme_y(mu, x, y)) return false;
    } else if (real_hankel_region(x)) {
        RealPair j;
        if (!real_hankel_asymptotic(mu, x, j, y)) return false;
    } else {
        const double cbrt_x = std::cbrt(x);
        RealPair c;
        double top = 0.0;
        if (!real_j_miller(mu, 0, real_j_miller_steps(mu, x, cbrt_x), x, cbrt_x, c, top))
            return false;
        double p = 0.0, q = 0.0;
        if (!real_steed_jy(mu, x, p, q)) return false;
        const double a = c.low;
        const double d = (mu / x) * a - c.high;
        const double g = (p * a - d) / q;
        const double s = std::sqrt((two_over_pi / x) / (q * (a * a + g * g)));
        const double j_mu = s * a;
        const double y_mu = s * g;
        const double y_prime = p * y_mu + q * j_mu;
        y.low = y_mu;
        y.high = (mu / x) * y_mu - y_prime;
    }
    double v = 0.0;
    if (!real_forward_recurrence(base, x, count, y, RealRecurrence::bessel, v)) return false;
    if (!real_value_in_range(v)) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
