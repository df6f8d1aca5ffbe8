// i_miller: I(ν + j − 1, z), j = 1..count, by Miller's backward recurrence
// I(μ−1) = (2μ/z)·I(μ) + I(μ+1) (DLMF 10.29.1), started from a tiny value far above the wanted
// orders and run down to the fractional order φ = ν − trunc(ν), then normalised by the
// Neumann-type expansion of e^z (z/2)^φ in I of orders φ + k:
//   e^z (z/2)^φ / Γ(1+φ) = I(φ, z) + Σ_{k>=1} Γ(k+2φ)·2(k+φ) / (k!·Γ(2φ+1)) · I(φ+k, z).
// The starting order comes from two estimates, each a forward run of the recurrence: one from
// |z| and, when the highest order reaches |z|, one from the highest order.
// Region: moderate |z| (up to large_z_bound), orders below |z|²/4, Re z >= 0, z != 0.
// Scaling 2 removes e^(Re z) inside the normalising exponent.
// result: ok; no_convergence when a start estimate did not settle within 80 steps, values not
//   written. no_convergence also comes back, with nothing usable in values, for inputs the
//   recurrence cannot carry: z = 0, NaN, |z| or ν beyond 2^30, or a recurrence that left the
//   double range (possible only far outside the region, e.g. |z| near the underflow limit).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "methods/i_methods.hpp"

namespace quorvane::detail {

namespace {
constexpr int max_estimate_steps = 80;
// Integer conversions of |z| and ν are guarded by this bound; beyond it the start estimates
// could not settle within their step limit anyway.
constexpr double max_integer_part = 1073741824.0;  // 2^30
}  // namespace

void i_miller(complex z, double order, Scaling scaling, int count, complex* values,
              SequenceResult& result, const Limits& limits) {
    result = SequenceResult{};
    if (count < 1) return;
    const int n = count;
    const double nu = order;
    const double tol = limits.tolerance;
    const double a = complex_abs(z);
    if (!(a > 0.0 && a < max_integer_part && nu >= 0.0 && nu < max_integer_part)) {
        result.outcome = Outcome::no_convergence;
        return;
    }
    const double s0 = limits.rescale_threshold;

    const std::int64_t m_z = static_cast<std::int64_t>(a);
    const std::int64_t m_nu = static_cast<std::int64_t>(nu);
    const std::int64_t m_top = m_nu + n - 1;
    const double phi = nu - static_cast<double>(m_nu);
    const complex rz = complex(2.0, 0.0) / z;

    // First estimate, from |z|: run forward from order trunc(|z|) + 1 until the solution has
    // grown past a bound derived from the asymptotic growth ratio ρ.
    std::int64_t i1 = 0;
    {
        const double t1 = static_cast<double>(m_z + 1);
        complex c = complex(t1, 0.0) / z;
        complex p1(0.0, 0.0);
        complex p2(1.0, 0.0);
        const double g = (t1 + 1.0) / a;
        const double rho = g + std::sqrt(g * g - 1.0);
        const double T = 2.0 * rho * rho / ((rho - 1.0) * (rho * rho - 1.0)) / tol;
        double kappa = t1;
        for (int i = 1; i <= max_estimate_steps; ++i) {
            const complex next = p1 - c * p2;
            p1 = p2;
            p2 = next;
            c = c + rz;
            if (complex_abs(p2) > T * kappa * kappa) {
                i1 = i;
                break;
            }
            kappa = kappa + 1.0;
        }
        if (i1 == 0) {
            result.outcome = Outcome::no_convergence;
            return;
        }
    }

    // Second estimate, from the highest order, only when that order reaches |z|. The growth
    // test is tightened once, at its first success, by the local growth ratio.
    std::int64_t k2 = 0;
    if (m_top >= m_z) {
        const double t2 = static_cast<double>(m_top + 1);
        complex c = complex(t2, 0.0) / z;
        complex p1(0.0, 0.0);
        complex p2(1.0, 0.0);
        double T = std::sqrt((t2 / a) / tol);
        bool second_pass = false;
        for (int k = 1; k <= max_estimate_steps; ++k) {
            const complex next = p1 - c * p2;
            p1 = p2;
            p2 = next;
            c = c + rz;
            if (complex_abs(p2) < T) continue;
            if (second_pass) {
                k2 = k;
                break;
            }
            const double g = complex_abs(c);
            const double lambda = g + std::sqrt(g * g - 1.0);
            const double kappa_p = complex_abs(p2) / complex_abs(p1);
            const double rho = std::min(lambda, kappa_p);
            T = T * std::sqrt(rho / (rho * rho - 1.0));
            second_pass = true;
        }
        if (k2 == 0) {
            result.outcome = Outcome::no_convergence;
            return;
        }
    }

    // Backward recurrence from order φ + K down to φ, with the normalising sum. The weights
    // b_k = Γ(k+2φ)·(k+2φ)/(k!·Γ(2φ+1)) are run downward by b_(k−1) = b_k·k/(k+2φ) from
    // b = 1 instead of from b_K; b_0 must be 1, so the sum is divided by the b reached at the
    // end. This is the same sum as starting from b_K = exp(lnΓ(K+2φ+1) − lnΓ(K+1) − lnΓ(2φ+1))
    // but without the rounding of that exponent (about |lnΓ(K)|·ε, some 5e-14 at |z| near 20).
    const std::int64_t K = std::max(m_z + i1 + 1, m_top + k2 + 1);
    complex p1(0.0, 0.0);
    complex p2(s0, 0.0);
    complex sum(0.0, 0.0);
    double kappa = static_cast<double>(K);
    double b = 1.0;
    auto step = [&]() {
        const complex next = p1 + (kappa + phi) * rz * p2;
        p1 = p2;
        p2 = next;
        const double b_next = b * (1.0 - 2.0 * phi / (kappa + 2.0 * phi));
        sum = sum + (b + b_next) * p1;
        b = b_next;
        kappa = kappa - 1.0;
    };
    for (std::int64_t i = 0; i < K - m_top; ++i) step();
    values[n - 1] = p2;
    for (int j = n - 1; j >= 1; --j) {
        step();
        values[j - 1] = p2;
    }
    for (std::int64_t i = 0; i < m_nu; ++i) step();

    // Normalisation: multiply by e^z (z/2)^φ / Γ(1+φ) / D, D the recurrence's value of that sum.
    const complex w = (scaling == Scaling::scaled) ? complex(0.0, z.imag()) : z;
    complex E = w - phi * std::log(rz);
    int lg_flag = 0;
    E = complex(E.real() - log_gamma(1.0 + phi, lg_flag), E.imag());
    const complex D = p2 + sum / b;
    const double d = complex_abs(D);
    if (!(d > 0.0 && d <= machine::largest_finite)) {
        result.outcome = Outcome::no_convergence;
        return;
    }
    const complex F = (std::exp(E) / d) * (std::conj(D) / d);
    for (int j = 0; j < n; ++j) values[j] = values[j] * F;
}

}  // namespace quorvane::detail
