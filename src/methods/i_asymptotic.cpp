// i_asymptotic: I(ν + j − 1, z), j = 1..count, for large |z| from the Hankel-type expansion
// (DLMF 10.40.5)
//   I(μ, z) ~ e^z/√(2πz) Σ_k (−1)^k a_k(μ)/z^k  ±  i e^(±iμπ) e^(−z)/√(2πz) Σ_k a_k(μ)/z^k,
//   a_k(μ) = Π_{j=1..k} (4μ² − (2j−1)²) / (k! 8^k), upper sign for Im z > 0.
// Region: |z| >= large_z_bound, order small against |z| (μ² <= 2|z|), Re z >= 0. On the real
// axis the e^(−z) part is left out (it is below the precision of the e^z part there).
// The two highest members are summed; the lower ones follow from the backward recurrence
// I(μ−1) = (2μ/z)·I(μ) + I(μ+1). When more than two members are wanted and |Re| of the
// exponent exceeds exp_limit_reduced, exp(z) is multiplied in after the recurrence so that the
// recurrence runs on values of moderate size. Scaling 2 removes e^(Re z) from the exponent.
// result: ok; overflow when the exponential overflows (plain values only), values untouched;
//         no_convergence when a member's series did not reach the tolerance within the term limit
//            2·large_z_bound + 2 (members stored before stay; the caller discards them).
#include <cmath>

#include "methods/i_methods.hpp"

namespace quorvane::detail {

namespace {

// e^(−2z); beyond |Im z| = largest double/2, where 2·Im z overflows, the phase e^(−2i·Im z)
// comes from cos and sin of Im z (double-angle formulas).
complex exp_minus_twice(complex z) {
    const double y2 = 2.0 * z.imag();
    if (std::isfinite(y2)) return std::exp(-2.0 * z);
    const double e = std::exp(-2.0 * z.real());
    const double c = std::cos(z.imag());
    const double s = std::sin(z.imag());
    return complex(e * ((c - s) * (c + s)), -e * (2.0 * s * c));
}

}  // namespace

void i_asymptotic(complex z, double order, Scaling scaling, int count, complex* values,
                  SequenceResult& result, const Limits& limits) {
    result = SequenceResult{};
    if (count < 1) return;
    const int n = count;
    const double nu = order;
    const double tol = limits.tolerance;
    const double exp_limit = limits.exp_limit;
    const double a = complex_abs(z);
    const double small = limits.underflow_limit;
    const double r1 = std::sqrt(small);

    const int nd = (n < 2) ? n : 2;  // members summed directly: the nd highest
    const double mu0 = nu + (n - nd);

    complex A = std::sqrt(complex(math::one_over_two_pi, 0.0) / z);  // 1/√(2πz)
    const complex cz = (scaling == Scaling::scaled) ? complex(0.0, z.imag()) : z;
    if (std::fabs(cz.real()) > exp_limit) {
        result.outcome = Outcome::overflow;
        return;
    }
    const bool postponed = (n > 2) && (std::fabs(cz.real()) > limits.exp_limit_reduced);
    if (!postponed) A = A * std::exp(cz);

    double f = (2.0 * mu0 > r1) ? (2.0 * mu0) * (2.0 * mu0) : 0.0;  // 4μ² of the member summed
    const complex ez = 8.0 * z;
    const double aez = 8.0 * a;
    const double s = tol / aez;
    // Term limit trunc(2·large_z_bound) + 2, guarded before the conversion.
    const double jl_real = 2.0 * limits.large_z_bound;
    const int jl = (jl_real >= 0.0 && jl_real < 1.0e6) ? static_cast<int>(jl_real) + 2 : 2;

    // Phase i·e^(±iμπ) of the e^(−z) part for the lower summed member; zero on the real axis.
    complex P(0.0, 0.0);
    if (z.imag() != 0.0) {
        const double k0 = std::trunc(nu);
        const double theta = (nu - k0) * math::pi;
        P = complex(-std::sin(theta), std::cos(theta));
        if (z.imag() < 0.0) P = complex(P.real(), -P.imag());
        // Parity of k0 + n − nd without converting a possibly huge order to an integer.
        const double k = k0 + (n - nd);
        if (std::fmod(k, 2.0) != 0.0) P = -P;
    }

    for (int p = n - nd + 1; p <= n; ++p) {
        double q = f - 1.0;
        const double atol = s * std::fabs(q);
        double sigma = 1.0;
        complex c1(1.0, 0.0);  // alternating sum, with e^z
        complex c2(1.0, 0.0);  // plain sum, with e^(−z)
        complex t(1.0, 0.0);
        double delta = 0.0;
        double alpha = 1.0;
        double beta = aez;
        complex d = ez;
        bool settled = false;
        for (int j = 1; j <= jl; ++j) {
            t = (q * t) / d;
            c2 = c2 + t;
            sigma = -sigma;
            c1 = c1 + sigma * t;
            d = d + ez;
            alpha = alpha * std::fabs(q) / beta;
            beta = beta + aez;
            delta = delta + 8.0;
            q = q - delta;
            if (alpha <= atol) {
                settled = true;
                break;
            }
        }
        if (!settled) {
            result.outcome = Outcome::no_convergence;
            return;
        }
        complex sum = c1;
        if (2.0 * z.real() < exp_limit) sum = sum + exp_minus_twice(z) * P * c2;
        f = f + 8.0 * mu0 + 4.0;
        P = -P;
        values[p - 1] = A * sum;
    }

    if (n > 2) {
        const complex rz = complex(2.0, 0.0) / z;
        for (int q = n - 2; q >= 1; --q) {
            values[q - 1] = (nu + q) * rz * values[q] + values[q + 1];
        }
    }
    if (postponed) {
        const complex E = std::exp(cz);
        for (int j = 0; j < n; ++j) values[j] = values[j] * E;
    }
}

}  // namespace quorvane::detail
