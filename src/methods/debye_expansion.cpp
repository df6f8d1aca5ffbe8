// debye_expansion: pieces of the Debye-type uniform asymptotic expansion for large order
// (DLMF 10.41.3, 10.41.4). With s = z/ν, r = √(1 + s²) and t = 1/r:
//   I_ν(z) ≈ prefactor · series_sum · exp(root_term − log_term),
//   K_ν(z) ≈ prefactor · series_sum · exp(log_term − root_term),
// where root_term = ν·r, log_term = ν·ln((1 + r)/s), prefactor = √(t/ν) · (1/√(2π) or √(π/2)),
// and series_sum = Σ (±1)^k u_k(t)/ν^k over the Debye polynomials u_k (at most 15 terms).
// Meant for large ν and Re z ≥ 0. The value itself is never formed: callers test the exponent
// against their limits first.
//
// The terms u_k(t)/ν^k depend only on (z, ν), so they are kept in the caller's term_buffer
// (members 1..term_count, member 16 = √(t/ν)). A call with term_count ≠ 0 reuses them and
// forms only series_sum and prefactor for the selector asked for. No error is reported; an
// argument tiny against the order (|Re z|, |Im z| ≤ 1000·tiny·ν, z = 0 included) returns
// exponent parts whose difference is −2·|ln(1000·tiny)| ≈ −1403, so that every caller treats I
// as underflowing and K as overflowing.
#include <cmath>

#include "methods/uniform_methods.hpp"
#include "methods/uniform_tables.hpp"

namespace quorvane::detail {

void debye_expansion(complex z, double order, Family family, bool exponent_only, const Limits& limits,
                     int& term_count, complex& prefactor, complex& log_term, complex& root_term,
                     complex& series_sum, complex* term_buffer) {
    const double tolerance = limits.tolerance;
    const double constant = debye_prefactor_constants[family == Family::k ? 1 : 0];
    if (term_count == 0) {
        const double test = limits.underflow_limit;
        const double a = test * order;
        if (std::fabs(z.real()) <= a && std::fabs(z.imag()) <= a) {
            prefactor = complex(1.0, 0.0);
            log_term = complex(2.0 * std::fabs(std::log(test)) + order, 0.0);
            root_term = complex(order, 0.0);
            return;
        }

        const double rho = 1.0 / order;
        const complex s = rho * z;
        // q = 1 + s² would overflow beyond |s| ≈ 1.3e154 (huge |z| at a small order): there
        // r = √q equals ±s to rounding (1/s² < 1e-300), the sign that of √ on q's half-plane,
        // and 1/q is t².
        const bool huge_s = std::fabs(s.real()) > 1e150 || std::fabs(s.imag()) > 1e150;
        complex q(1.0 + s.real() * s.real() - s.imag() * s.imag(), 2.0 * s.real() * s.imag());
        complex r;
        if (huge_s) {
            r = s;
            if (s.real() == 0.0 && std::signbit(q.imag()) != std::signbit(s.imag())) r = -s;
            if (s.real() < 0.0) r = -s;
        } else {
            r = std::sqrt(q);
        }
        log_term = order * std::log((1.0 + r) / s);
        root_term = order * r;

        const complex t = complex(1.0, 0.0) / r;
        const complex w = t * rho;
        term_buffer[15] = std::sqrt(w);
        prefactor = term_buffer[15] * constant;
        if (exponent_only) return;

        // Terms T_k = u_(k-1)(t)/ν^(k-1): Horner's scheme in t² over the falling powers of
        // u_(k-1), times (t/ν)^(k-1). Stop once ν^-(k-1) and the term are below tolerance.
        const complex t2 = huge_s ? t * t : complex(1.0, 0.0) / q;
        term_buffer[0] = complex(1.0, 0.0);
        complex power(1.0, 0.0);
        double bound = 1.0;
        int l = 0;  // index of the last coefficient used; u_0 (index 0) is never read
        term_count = 15;
        for (int k = 2; k <= 15; ++k) {
            complex p(0.0, 0.0);
            for (int i = 0; i < k; ++i) {
                ++l;
                p = p * t2 + debye_coefficients[l];
            }
            power = power * w;
            const complex term = power * p;
            term_buffer[k - 1] = term;
            bound = bound * rho;
            if (bound < tolerance &&
                std::fabs(term.real()) + std::fabs(term.imag()) < tolerance) {
                term_count = k;
                break;
            }
        }
    }

    // Sum for the selector (alternating signs for K) and the matching prefactor.
    const int n = term_count < 15 ? term_count : 15;
    complex sum(0.0, 0.0);
    if (family == Family::k) {
        for (int k = 1; k <= n; ++k) sum += (k % 2 == 1) ? term_buffer[k - 1] : -term_buffer[k - 1];
    } else {
        for (int k = 1; k <= n; ++k) sum += term_buffer[k - 1];
    }
    series_sum = sum;
    prefactor = term_buffer[15] * constant;
}

}  // namespace quorvane::detail
