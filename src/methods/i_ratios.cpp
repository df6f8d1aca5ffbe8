// i_ratios: the ratios I(ν+j, z)/I(ν+j−1, z), j = 1..count, by the backward recurrence
// I(λ−1) = (2λ/z)·I(λ) + I(λ+1) (DLMF 10.29.1), that is the continued fraction for the ratio
// (DLMF 10.33.1), from a starting order far enough above the top requested order that the
// backward run has converged to double precision when it reaches it: in closed form where it
// was measured (closed_form_steps: 21 <= |z| <= 90, Re z >= 0, top order <= 0.9·|z|, the band
// where the Wronskian takes these ratios), elsewhere from a forward run of the same recurrence,
// stopped when its growth exceeds √(2/tol) (a second, tightened pass corrects for the
// asymptotic growth rate ρ of the recurrence). Any z != 0.
// A vanishing denominator is replaced by (tol, tol). No result code.
#include <algorithm>
#include <cmath>

#include "methods/i_methods.hpp"

namespace quorvane::detail {

namespace {
// Bound on the forward run. For z != 0 the recurrence grows geometrically once the order
// exceeds |z|, so for every |z| the drivers pass (below 1.1e9) the run stops after far fewer
// steps; the bound only guards non-finite input.
constexpr int forward_step_limit = 2000000;
// Integer parts beyond this are refused by the conversion guard.
constexpr double largest_integer = 2147483000.0;

int truncated(double v) {
    if (!(v >= 0.0)) return 0;
    if (v > largest_integer) return static_cast<int>(largest_integer);
    return static_cast<int>(v);
}

// The number of backward steps above the top order μ in closed form: the start order
//     μ + steps = |z| + e(|z|, c, u) + start_margin,   c = Re z/|z|,  u = μ/|z|,
//     e = p(c) + √|z|·q(c) + |z|·c·v·(r1 + r2·c) + |z|·c·v²·(r3 + r4·c),  v = 1 − u²,
// p, q quadratics in c. On the imaginary axis (J of real argument) the start lies about
// 7.4·|z|^(1/3) above |z| whatever μ; toward the real axis, where K/I is small at orders below
// |z|, it comes down to |z| − 0.3·|z| and lower, rising again as μ nears |z|. The coefficients
// are a least-squares fit (tools/ratio_start.py) to the smallest start whose ratio puts less
// than 0.05 ulp of I's envelope into I(μ) = 1/(z·(K(μ+1) + ratio·K(μ))) (the Wronskian that
// uses it), with the ratio run in 80-bit arithmetic and I, K from mpmath, over |z| in [20, 90]
// (step 2.5), arg z in [0°, 90°] and μ up to 0.92·|z|. start_margin is the largest residual
// plus 7: with plus 1 the start already met the test everywhere (2 to 7 steps above the
// smallest, on 3000 random points of the band), but the ratios' last bits, which depend on the
// start through the run's roundings, then moved the accuracy test's figures about equally both
// ways (23 points better, 21 worse), with plus 7 more often for the better (27 and 16). Measured
// on those points the start is 8 to 13 steps above the smallest that meets the test, 9.5 on
// average; the forward run's start was 3 to 53 above (19 on average) and the run itself took
// 24 steps on average.
constexpr double closed_form_low = 21.0;
constexpr double closed_form_high = 90.0;
constexpr double closed_form_order_share = 0.9;
constexpr double ratio_p0 = 9.8668;
constexpr double ratio_p1 = 29.525;
constexpr double ratio_p2 = -18.945;
constexpr double ratio_q0 = 2.4737;
constexpr double ratio_q1 = -5.243;
constexpr double ratio_q2 = 2.5958;
constexpr double ratio_r1 = -1.1577;
constexpr double ratio_r2 = 0.79031;
constexpr double ratio_r3 = 0.19522;
constexpr double ratio_r4 = -0.33675;
constexpr double start_margin = 9.13;  // the largest residual, 2.13, plus 7

bool takes_closed_form_steps(double abs_z, double re_z, double top) {
    return abs_z >= closed_form_low && abs_z <= closed_form_high && re_z >= 0.0 &&
           top >= 0.0 && top <= closed_form_order_share * abs_z;
}

int closed_form_steps(double abs_z, double re_z, double top) {
    const double c = re_z / abs_z;
    const double u = top / abs_z;
    const double v = 1.0 - u * u;
    const double e = ratio_p0 + c * (ratio_p1 + c * ratio_p2) +
                     std::sqrt(abs_z) * (ratio_q0 + c * (ratio_q1 + c * ratio_q2)) +
                     abs_z * c * v * (ratio_r1 + c * ratio_r2) +
                     abs_z * c * v * v * (ratio_r3 + c * ratio_r4);
    const double steps = std::ceil(abs_z + e + start_margin - top);
    return steps < 1.0 ? 1 : static_cast<int>(steps);  // at most about 130 in the band
}

// The number of backward steps above the top order from a forward run of the recurrence, and
// the start value 1/|p| of the backward run that keeps it on the scale of the forward one.
int forward_estimate(double order, int n, double a, complex rz, double tol,
                     double& start_value) {
    // Real start order t0 >= |z| + 1 and the correction d <= 0 that refers the estimate back
    // to the top order when the run starts above it.
    const double m_top = static_cast<double>(truncated(order)) + (n - 1);
    const double m_z = static_cast<double>(truncated(a));
    const double t0 = std::max(m_z + 1.0, m_top);
    double d = m_top - m_z - 1.0;
    if (d > 0.0) d = 0.0;

    // Forward run of p_(k+1) = p_(k−1) − t·p_k until |p| passes the test bound twice.
    complex t = t0 * rz;
    complex p2 = -t;
    complex p1(1.0, 0.0);
    t += rz;
    double a2 = complex_abs(p2);
    double a1 = complex_abs(p1);
    const double bound1 = std::sqrt(2.0 * a2 / (a1 * tol));
    double bound = bound1;
    p1 = p1 / a1;
    p2 = p2 / a1;
    a2 = a2 / a1;
    double k = 1.0;
    bool tightened = false;
    for (int step = 0; step < forward_step_limit; ++step) {
        k += 1.0;
        a1 = a2;
        const complex next = p1 - t * p2;
        p1 = p2;
        p2 = next;
        t += rz;
        a2 = complex_abs(p2);
        if (!(a1 > bound)) {
            if (std::isnan(a1)) break;
            continue;
        }
        if (tightened) break;
        tightened = true;
        const double g = complex_abs(t) / 2.0;
        const double lambda = g + std::sqrt(g * g - 1.0);
        const double rho = std::min(a2 / a1, lambda);
        const double tight = bound1 * std::sqrt(rho / (rho * rho - 1.0));
        // A growth rate at or below 1 gives no usable bound: keep the untightened one.
        if (tight > 0.0 && std::isfinite(tight)) bound = tight;
    }

    start_value = 1.0 / a2;
    return truncated(k + 1.0 - d);
}
}  // namespace

void i_ratios(complex z, double order, int count, complex* values, const Limits& limits) {
    if (count < 1) return;
    const int n = count;
    const double tol = limits.tolerance;
    const double a = complex_abs(z);

    const complex rz = complex(2.0, 0.0) / z;
    const double dnu = order + (n - 1);
    int steps = 0;
    double start_value = 1.0;
    if (takes_closed_form_steps(a, z.real(), dnu)) {
        steps = closed_form_steps(a, z.real(), dnu);
    } else {
        steps = forward_estimate(order, n, a, rz, tol, start_value);
    }

    // Backward run from order dnu + steps + 1 (value 0) and dnu + steps (value start_value).
    complex p1(start_value, 0.0);
    complex p2(0.0, 0.0);
    for (int tau = steps; tau >= 1; --tau) {
        const complex q = p1;
        p1 = q * (dnu + tau) * rz + p2;
        p2 = q;
    }
    if (p1.real() == 0.0 && p1.imag() == 0.0) p1 = complex(tol, tol);
    values[n - 1] = p2 / p1;

    for (int j = n - 1; j >= 1; --j) {
        complex q = order * rz + static_cast<double>(j) * rz + values[j];
        if (q.real() == 0.0 && q.imag() == 0.0) q = complex(tol, tol);
        values[j - 1] = complex(1.0, 0.0) / q;
    }
}

}  // namespace quorvane::detail
