// real_k_asymptotic: e^x·K_μ(x) and e^x·K_μ+1(x) at x >= 20, |μ| <= 1/2, by the large-x
// expansion (DLMF 10.40.2)
//   e^x·K_λ(x) = √(π/(2x))·Σ t_k,  t_0 = 1,  t_k = t_k−1·(4λ² − (2k − 1)²)/(8kx),
// whose terms are positive until k passes λ + 1/2 and then alternate; at x >= 20 and
// |λ| <= 3/2 the smallest term is below 1e-17, so the sums reach double precision (about
// 15 terms at x = 20, 6 at x = 1000) with no cancellation. false when the terms stop falling
// before that. real_k_asymptotic_order sums the expansion at the order ν itself, for
// large orders at x large beside ν²: its terms grow while k < ν + 1/2, all positive, and fall
// beyond.
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double sqrt_half_pi = 1.2533141373155003;  // √(π/2)
constexpr double half_pi_low = 6.123233995736766e-17;  // π/2 − math::half_pi
constexpr int term_limit = 300;

// The terms may grow while k < λ + 1/2 (all positive there); beyond, they must fall.
bool k_sum(double lambda, double inv_eight_x, double& sum) {
    const double four_l2 = 4.0 * lambda * lambda;
    const double growing = lambda + 0.5;
    double t = 1.0;
    sum = 1.0;
    double previous = 1.0;
    for (int k = 1; k <= term_limit; ++k) {
        const double odd = 2.0 * k - 1.0;
        t *= (four_l2 - odd * odd) * (inv_eight_x / k);
        const double size = std::fabs(t);
        if (size < 0.5 * epsilon * sum) return true;
        if (size > previous && k > 2 && k > growing) return false;
        previous = size;
        sum += t;
    }
    return false;
}

}  // namespace

double real_k_asymptotic_amplitude(double x) { return sqrt_half_pi / std::sqrt(x); }

// a = real_k_asymptotic_amplitude(x) against √(π/(2x)): with π/(2x) and a² in double-double,
// √(π/(2x)) = a·√(1 + d/a²) ≈ a·(1 + d/(2a²)), d = π/(2x) − a² (|d/a²| about 1e-16, so the
// neglected terms are below 1e-32).
double real_k_asymptotic_amplitude_error(double x) {
    const double a = real_k_asymptotic_amplitude(x);
    const dd::real target = dd::real{math::half_pi, half_pi_low} / x;
    const dd::real square = dd::two_prod(a, a);
    const dd::real d = target - square;
    return d.hi / (2.0 * square.hi);
}

bool real_k_asymptotic(double mu, double x, RealPair& k_pair) {
    if (!(x >= 20.0)) return false;
    const double inv_eight_x = 0.125 / x;
    double s0, s1;
    if (!k_sum(mu, inv_eight_x, s0) || !k_sum(mu + 1.0, inv_eight_x, s1)) return false;
    const double amplitude = real_k_asymptotic_amplitude(x);
    k_pair.low = amplitude * s0;
    k_pair.high = amplitude * s1;
    return true;
}

}  // namespace quorvane::detail

namespace quorvane::detail {

bool real_k_asymptotic_order(double nu, double x, double& scaled_value) {
    if (!(x >= 20.0)) return false;
    double s = 0.0;
    if (!k_sum(nu, 0.125 / x, s)) return false;
    scaled_value = real_k_asymptotic_amplitude(x) * s;
    return true;
}

}  // namespace quorvane::detail
