// real_hankel_asymptotic: J_μ, J_μ+1, Y_μ, Y_μ+1 at x >= 20, |μ| <= 1/2, by the Hankel
// expansions (DLMF 10.17.3, 10.17.4):
//   J_λ = √(2/(πx))·(P cos ω − Q sin ω),  Y_λ = √(2/(πx))·(P sin ω + Q cos ω),
//   ω = x − (2λ + 1)π/4,  P = Σ (−1)^k t_2k,  Q = Σ (−1)^k t_2k+1,
//   t_0 = 1,  t_k = t_k−1·(4λ² − (2k − 1)²)/(8kx).
// The order μ + 1 has the phase ω − π/2 (cos → sin, sin → −cos). At x >= 20 and |λ| <= 3/2
// the smallest term lies near k = 2x, below 1e-17, so the sum reaches double precision well
// before it; false when the terms stop falling before that (x too small for the order) or
// x > 1e6 (beyond the phase reduction).
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double two_over_pi = 0.6366197723675814;
constexpr int term_limit = 200;

// P and Q of order λ at x; false when the terms do not fall below 0.25 ε.
bool hankel_sums(double lambda, double x, double& p, double& q) {
    const double four_l2 = 4.0 * lambda * lambda;
    const double eight_x = 8.0 * x;
    double t = 1.0;
    p = 1.0;
    q = 0.0;
    double previous = 1.0;
    for (int k = 1; k <= term_limit; ++k) {
        const double odd = 2.0 * k - 1.0;
        t *= (four_l2 - odd * odd) / (eight_x * k);
        const double size = std::fabs(t);
        if (size < 0.25 * epsilon) return true;
        if (size > previous && k > 2) return false;
        previous = size;
        switch (k & 3) {
            case 0: p += t; break;
            case 1: q += t; break;
            case 2: p -= t; break;
            default: q -= t; break;
        }
    }
    return false;
}

}  // namespace

bool real_hankel_asymptotic(double mu, double x, RealPair& j, RealPair& y) {
    if (!(x >= 20.0 && x <= 1e6)) return false;
    double p0, q0, p1, q1;
    if (!hankel_sums(mu, x, p0, q0) || !hankel_sums(mu + 1.0, x, p1, q1)) return false;
    double c, s;
    real_hankel_phase(mu, x, c, s);
    const double amplitude = std::sqrt(two_over_pi / x);
    j.low = amplitude * (p0 * c - q0 * s);
    y.low = amplitude * (p0 * s + q0 * c);
    j.high = amplitude * (p1 * s + q1 * c);
    y.high = amplitude * (q1 * s - p1 * c);
    return true;
}

}  // namespace quorvane::detail
