// i_miller: I(ν + j − 1, z), j = 1..count, by Miller's backward recurrence
// I(μ−1) = (2μ/z)·I(μ) + I(μ+1) (DLMF 10.29.1), started from a tiny value far above the wanted
// orders and run down to the fractional order φ = ν − trunc(ν), then normalised by the
// Neumann-type expansion of e^z (z/2)^φ in I of orders φ + k:
//   e^z (z/2)^φ / Γ(1+φ) = I(φ, z) + Σ_{k>=1} Γ(k+2φ)·2(k+φ) / (k!·Γ(2φ+1)) · I(φ+k, z).
// The starting order must lie far enough above |z| for the normalising sum and above the highest
// order for the values there. The first comes in closed form for 2 <= |z| <= 22, Re z >= 0
// (closed_form_start, where the drivers call this method), otherwise from a forward run of the
// recurrence; the second, when the highest order reaches |z|, from a forward run.
// Region: moderate |z| (up to large_z_bound), orders below |z|²/4, Re z >= 0, z != 0.
// Scaling 2 removes e^(Re z) inside the normalising exponent.
// result: ok; no_convergence when a start estimate did not settle within 80 steps, values not
//   written. no_convergence also comes back, with nothing usable in values, for inputs the
//   recurrence cannot carry: z = 0, NaN, |z| or ν beyond 2^30, or a recurrence that left the
//   double range (possible only far outside the region, e.g. |z| near the underflow limit).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "methods/accurate_two_over_z.hpp"
#include "methods/i_methods.hpp"
#include "methods/reciprocal_gamma.hpp"

namespace quorvane::detail {

namespace {
constexpr int max_estimate_steps = 80;
// Integer conversions of |z| and ν are guarded by this bound; beyond it the start estimates
// could not settle within their step limit anyway.
constexpr double max_integer_part = 1073741824.0;  // 2^30

// The start order the normalising sum needs, in closed form: the backward recurrence started at
// order K + φ has converged at the orders up to |z| and in the sum once the minimal solution
// there has fallen by about 1/tol from its size near |z|, which past the turning point takes
// about c·|z|^(1/3) steps, fewer for Re z > 0, where the sum is e^(Re z)-sized. The fit
//     K = |z| + p(c) + √|z|·q(c),   c = Re z/|z|,  p, q quadratics,
// has its coefficients from a least-squares fit to the smallest K whose values (every member,
// relative to the larger of the member and its upper neighbour, ruling out zeros) and sum
// agree with a start far higher to 0.05 ulp, in 80-bit arithmetic, for 2 <= |z| <= 22,
// |arg z| <= π/2 and φ in [0, 1), raised by the largest residual (start_margin) and rounded
// up. Measured by tools/miller_start.py: over 4000 random points of the Miller region (|z| in
// (2, 21.8), orders to 86, 1 to 16 members) the start (with the highest-order estimate below
// where it applies) is 1 to 10 orders above the smallest that meets that test, 3.2 on average;
// the forward estimate was 4 to 20 above, 12.6 on average, and ran its own 20–50 steps.
constexpr double closed_form_low = 2.0;
constexpr double closed_form_high = 22.0;
constexpr double start_p0 = 10.2881;
constexpr double start_p1 = 7.8712;
constexpr double start_p2 = -1.9514;
constexpr double start_q0 = 5.3564;
constexpr double start_q1 = -4.1736;
constexpr double start_q2 = 0.7661;
constexpr double start_margin = 1.31;

// Where the fit above was measured; elsewhere (the method's own tests, callers outside the
// drivers' Miller band) the forward estimate serves.
bool takes_closed_form_start(double abs_z, double re_z) {
    return abs_z >= closed_form_low && abs_z <= closed_form_high && re_z >= 0.0;
}

std::int64_t closed_form_start(double abs_z, double re_z) {
    const double c = re_z / abs_z;
    const double p = start_p0 + c * (start_p1 + c * start_p2);
    const double q = start_q0 + c * (start_q1 + c * start_q2);
    return static_cast<std::int64_t>(std::ceil(abs_z + p + std::sqrt(abs_z) * q + start_margin));
}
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
    // 2/z as a pair rz + rz_low: the rounding of 2/z would be the same in every coefficient
    // of the recurrence, as if it ran at a slightly different z, and adds up over the steps
    // (about |z|·ε/2 of the values' size on the imaginary axis).
    complex rz_low;
    const complex rz = accurate_two_over_z(z, &rz_low);

    // First estimate, from |z|: in closed form, or run forward from order trunc(|z|) + 1 until
    // the solution has grown past a bound derived from the asymptotic growth ratio ρ.
    std::int64_t K1 = 0;
    if (takes_closed_form_start(a, z.real())) {
        K1 = closed_form_start(a, z.real());
    } else {
        std::int64_t i1 = 0;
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
        K1 = m_z + i1 + 1;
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
    const std::int64_t K = std::max(K1, m_top + k2 + 1);
    complex p1(0.0, 0.0);
    complex p2(s0, 0.0);
    complex sum(0.0, 0.0);
    double kappa = static_cast<double>(K);
    double b = 1.0;
    // The coefficient 2(κ + φ)/z of each step from κ + φ = order + order_low (exact) and
    // rz + rz_low, so that it carries one rounding, not the same error at every step (κ + φ
    // rounds alike for every κ of a binade).
    auto step = [&]() {
        const double order_high = kappa + phi;
        const double order_low = phi - (order_high - kappa);
        const complex coefficient = order_high * rz + (order_high * rz_low + order_low * rz);
        const complex next = p1 + coefficient * p2;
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

    // Normalisation: multiply by e^w (z/2)^φ / Γ(1+φ) / D, D the recurrence's value of that sum
    // (w = z, or i·Im z scaled). e^w and the factor (z/2)^φ/Γ(1+φ) are formed apart: the
    // exponent of their product, of size |z|, would carry its rounding (|z|·ε/2 absolute, about
    // 5 ulp of the value at |z| = 20) into the value, while e^w of its exact argument is correct
    // to about one ulp. For φ = 0 the factor is 1. Far outside the band the drivers send here,
    // where e^w alone could leave the range, the exponent is formed whole.
    const complex w = (scaling == Scaling::scaled) ? complex(0.0, z.imag()) : z;
    // 1/Γ(1+φ) comes from its Maclaurin series, at φ or, above 1/2, at φ − 1 (exact) by
    // Γ(1+φ) = φ·Γ(φ), correct to about an ulp. ln Γ(1+φ) from log_gamma, below 0.13 in size,
    // carries absolute errors up to about 15 ε (the cancellation in undoing its shift), which
    // would reach the value whole as a relative error.
    complex G;
    const double rg = (phi <= 0.5) ? reciprocal_gamma(phi) : reciprocal_gamma(phi - 1.0) / phi;
    if (std::fabs(w.real()) < limits.exp_limit_reduced) {
        G = std::exp(w);
        if (phi != 0.0) G = G * (std::exp(-phi * std::log(rz)) * rg);
    } else {
        complex E = w - phi * std::log(rz);
        E = complex(E.real() + std::log(rg), E.imag());
        G = std::exp(E);
    }
    const complex D = p2 + sum / b;
    const double d = complex_abs(D);
    if (!(d > 0.0 && d <= machine::largest_finite)) {
        result.outcome = Outcome::no_convergence;
        return;
    }
    const complex F = (G / d) * (std::conj(D) / d);
    for (int j = 0; j < n; ++j) values[j] = values[j] * F;
}

}  // namespace quorvane::detail
