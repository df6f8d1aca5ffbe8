// airy_type_expansion: pieces of the Airy-type uniform asymptotic expansion for large order
// (DLMF 10.20.4), valid through the turning point b = z/ν = 1:
//   J_ν(ν·b) ≈ φ · ( Ai(ν^(2/3)·ζ) · Σ A_k(ζ)/ν^(2k) + Ai′(ν^(2/3)·ζ) · ν^(−4/3) · Σ B_k(ζ)/ν^(2k) ),
// with w2 = 1 − b², (2/3)·ζ^(3/2) = ln((1 + √w2)/b) − √w2 and φ = ν^(−1/3)·(4ζ/w2)^(1/4).
// Outputs: prefactor φ, airy_argument ν^(2/3)·ζ, log_term = ν·ln((1 + √w2)/b),
// root_term = ν·√w2 (log_term − root_term = (2/3)·ν·ζ^(3/2), the exponent the callers test and
// scale by), airy_term_sum = Σ A_k/ν^(2k) and airy_slope_sum = ν^(−4/3)·Σ B_k/ν^(2k).
// Meant for Re z ≥ 0, Im z ≤ 0 (the callers rotate their argument there).
//
// Near the turning point (|w2| ≤ 0.25) ζ, A_k and B_k come from their power series in w2
// (k ≤ 6); elsewhere ζ comes from its closed form and A_k, B_k (DLMF 10.20.10, 10.20.11) from
// the Debye polynomials and the Airy coefficients λ_s, μ_s. No error is reported; an argument
// tiny against the order returns exponent parts whose difference is −2·|ln(1000·tiny)|.
#include <cmath>
#include <limits>

#include "methods/uniform_methods.hpp"
#include "methods/uniform_tables.hpp"

namespace quorvane::detail {

namespace {
constexpr int series_length = 30;

double abs_sum(complex v) { return std::fabs(v.real()) + std::fabs(v.imag()); }
}  // namespace

void airy_type_expansion(complex z, double order, bool exponent_only, const Limits& limits,
                         complex& prefactor, complex& airy_argument, complex& log_term,
                         complex& root_term, complex& airy_term_sum, complex& airy_slope_sum) {
    const double tolerance = limits.tolerance;
    const double test = limits.underflow_limit;
    const double a = test * order;
    if (std::fabs(z.real()) <= a && std::fabs(z.imag()) <= a) {
        prefactor = complex(1.0, 0.0);
        airy_argument = complex(1.0, 0.0);
        log_term = complex(2.0 * std::fabs(std::log(test)) + order, 0.0);
        root_term = complex(order, 0.0);
        return;
    }

    const double rho = 1.0 / order;
    const complex b = rho * z;
    const double rho2 = rho * rho;
    const double c = std::pow(order, 1.0 / 3.0);
    const double c2 = c * c;
    const double rho3 = 1.0 / c;
    // A zero imaginary part of w2 is made +0 (adding +0.0 turns −0 into +0 and changes nothing
    // else): on the real axis b > 1 the fourth-quadrant branch is √w2 = +i·√(b² − 1), which the
    // principal root gives only for +0; with −0 it gives the conjugate, and the clamp of q
    // below would then wipe it out.
    // Beyond |b| ≈ 1.3e154 (huge |z| at a small order) b² overflows: there √w2 = i·b to
    // rounding (1/b² < 1e-300; the fourth-quadrant branch) and w2 is never formed.
    const bool huge_b = std::fabs(b.real()) > 1e150 || std::fabs(b.imag()) > 1e150;
    const complex w2 = huge_b ? complex(0.0, 0.0)
                              : complex(1.0 - (b.real() * b.real() - b.imag() * b.imag()),
                                        -2.0 * b.real() * b.imag() + 0.0);
    const double a2 = huge_b ? std::numeric_limits<double>::infinity() : complex_abs(w2);

    if (a2 <= 0.25) {
        // Turning-point regime: powers of w2 until their modulus falls below tolerance.
        complex p[series_length];
        double m[series_length];
        p[0] = complex(1.0, 0.0);
        m[0] = 1.0;
        complex sigma(airy_zeta_coefficients[0], 0.0);
        int terms = 1;
        if (a2 >= tolerance) {
            terms = series_length;
            for (int k = 2; k <= series_length; ++k) {
                p[k - 1] = p[k - 2] * w2;
                sigma += airy_zeta_coefficients[k - 1] * p[k - 1];
                m[k - 1] = a2 * m[k - 2];
                if (m[k - 1] < tolerance) {
                    terms = k;
                    break;
                }
            }
        }

        const complex zeta = w2 * sigma;
        airy_argument = c2 * zeta;
        const complex r = std::sqrt(sigma);
        const complex q = std::sqrt(w2);
        root_term = order * q;
        log_term = (1.0 + (2.0 / 3.0) * zeta * r) * root_term;
        prefactor = std::sqrt(2.0 * r) * rho3;
        if (exponent_only) return;

        // Σ_k coefficient[offset + k] · w2^(k-1), stopped after the first power whose modulus
        // is below `stop`.
        auto block_sum = [&](const double* table, int offset, double stop) {
            complex s(0.0, 0.0);
            for (int k = 1; k <= terms; ++k) {
                s += p[k - 1] * table[offset + k - 1];
                if (m[k - 1] < stop) break;
            }
            return s;
        };

        complex beta(0.0, 0.0);
        for (int k = 1; k <= terms; ++k) beta += p[k - 1] * airy_b_coefficients[k - 1];
        complex alpha(0.0, 0.0);
        const double beta_bound = tolerance * complex_abs(beta);
        double alpha_bound = tolerance;
        double scale = 1.0;
        bool alpha_done = false;
        bool beta_done = false;
        int oa = 0;
        int ob = series_length;
        if (rho2 >= tolerance) {
            for (int i = 1; i <= 6; ++i) {
                alpha_bound = alpha_bound / rho2;
                scale = scale * rho2;
                if (!alpha_done) {
                    alpha += scale * block_sum(airy_a_coefficients, oa, alpha_bound);
                    if (scale < tolerance) alpha_done = true;
                }
                if (!beta_done) {
                    beta += scale * block_sum(airy_b_coefficients, ob, alpha_bound);
                    if (scale < beta_bound) beta_done = true;
                }
                if (alpha_done && beta_done) break;
                oa += series_length;
                ob += series_length;
            }
        }
        airy_term_sum = alpha + 1.0;
        airy_slope_sum = beta * (rho * rho3);
        return;
    }

    // Away from the turning point: closed form of ζ, kept on the branches of the fourth
    // quadrant when rounding pushes q, e or ζ across.
    complex q = huge_b ? complex(-b.imag(), b.real()) : std::sqrt(w2);
    if (q.real() < 0.0) q.real(0.0);
    if (q.imag() < 0.0) q.imag(0.0);
    complex e = std::log((1.0 + q) / b);
    if (e.imag() < 0.0) e.imag(0.0);
    if (e.imag() > math::half_pi) e.imag(math::half_pi);
    if (e.real() < 0.0) e.real(0.0);

    const complex theta = 1.5 * (e - q);  // ζ^(3/2)
    log_term = order * e;
    root_term = order * q;
    const double h = complex_abs(theta);
    double ang;
    if (theta.real() >= 0.0 && theta.imag() < 0.0) {
        ang = math::three_half_pi;
    } else if (theta.real() == 0.0) {
        ang = math::half_pi;
    } else {
        ang = std::atan(theta.imag() / theta.real());
        if (theta.real() < 0.0) ang += math::pi;
    }
    const double hz = std::pow(h, 2.0 / 3.0);
    const double az = 2.0 * ang / 3.0;
    complex zeta(hz * std::cos(az), hz * std::sin(az));
    if (zeta.imag() < 0.0) zeta.imag(0.0);
    airy_argument = c2 * zeta;

    const complex g = theta / zeta;  // ζ^(1/2)
    prefactor = std::sqrt(2.0 * g / q) * rho3;
    if (exponent_only) return;

    // A_k/ν^(2k) = Σ_s μ_s κ^s U_(2k+1-s) and −ζ^(1/2) B_k/ν^(2k+1) = Σ_s λ_s κ^s U_(2k+2-s),
    // with U_j = u_(j-1)(t)/ν^(j-1), t = w2^(-1/2) and κ = 1/(ν ζ^(3/2)).
    const double* d = debye_coefficients;
    const complex tau = complex(rho, 0.0) / q;
    const complex kappa = complex(rho, 0.0) / theta;
    const complex e1 = airy_lambda[1] * kappa;
    const complex t2 = huge_b ? (complex(1.0, 0.0) / q) * (complex(1.0, 0.0) / q)
                              : complex(1.0, 0.0) / w2;
    complex u[14];
    u[0] = complex(1.0, 0.0);
    u[1] = (t2 * d[1] + d[2]) * tau;
    complex alpha(0.0, 0.0);
    complex beta = u[1] + e1;

    if (!(rho < tolerance)) {
        complex cf[12];
        complex df[12];
        const double beta_bound = tolerance * abs_sum(beta);
        double scale = 1.0;
        bool alpha_done = false;
        bool beta_done = false;
        complex pi_tau = tau;
        complex pi_kappa = kappa;
        int l = 2;   // index of the last Debye coefficient used (u_1 ends at index 2)
        int nu_count = 2;
        int j = 0;
        for (int L = 2; L <= 12; L += 2) {
            for (int twice = 0; twice < 2; ++twice) {
                ++j;
                ++nu_count;
                ++l;
                complex v(d[l], 0.0);
                for (int i = 1; i < nu_count; ++i) {
                    ++l;
                    v = v * t2 + d[l];
                }
                pi_tau = pi_tau * tau;
                u[nu_count - 1] = pi_tau * v;
                cf[j - 1] = airy_mu[j] * pi_kappa;
                pi_kappa = pi_kappa * kappa;
                df[j - 1] = airy_lambda[j + 1] * pi_kappa;
            }
            scale = scale * rho2;
            if (!alpha_done) {
                complex s = u[L];
                for (int r = 1; r <= L; ++r) s += cf[r - 1] * u[L - r];
                alpha += s;
                if (scale < tolerance && abs_sum(s) < tolerance) alpha_done = true;
            }
            if (!beta_done) {
                complex s = u[L + 1] + u[L] * e1;
                for (int r = 1; r <= L; ++r) s += df[r - 1] * u[L - r];
                beta += s;
                if (scale < beta_bound && abs_sum(s) < tolerance) beta_done = true;
            }
            if (alpha_done && beta_done) break;
        }
    }
    airy_term_sum = alpha + 1.0;
    airy_slope_sum = -(rho3 * beta) / g;
}

}  // namespace quorvane::detail
