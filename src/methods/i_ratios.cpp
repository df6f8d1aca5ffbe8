// i_ratios: the ratios I(ν+j, z)/I(ν+j−1, z), j = 1..count, by the backward recurrence
// I(λ−1) = (2λ/z)·I(λ) + I(λ+1) (DLMF 10.29.1), that is the continued fraction for the ratio
// (DLMF 10.33.1), run from a starting order chosen by a forward run of the same recurrence:
// the run stops when its growth exceeds √(2/tol) (a second, tightened pass corrects for the
// asymptotic growth rate ρ of the recurrence), so that the backward run has converged to
// double precision by the time it reaches the top requested order. Any z != 0.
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
}  // namespace

void i_ratios(complex z, double order, int count, complex* values, const Limits& limits) {
    if (count < 1) return;
    const int n = count;
    const double tol = limits.tolerance;
    const double a = complex_abs(z);

    // Real start order t0 >= |z| + 1 and the correction d <= 0 that refers the estimate back
    // to the top order when the run starts above it.
    const double m_top = static_cast<double>(truncated(order)) + (n - 1);
    const double m_z = static_cast<double>(truncated(a));
    const double t0 = std::max(m_z + 1.0, m_top);
    double d = m_top - m_z - 1.0;
    if (d > 0.0) d = 0.0;

    const complex rz = complex(2.0, 0.0) / z;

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

    // Backward run from order dnu + start + 1 (value 0) and dnu + start (value 1/a2).
    const double start = k + 1.0 - d;
    const int steps = truncated(start);
    const double dnu = order + (n - 1);
    p1 = complex(1.0 / a2, 0.0);
    p2 = complex(0.0, 0.0);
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
