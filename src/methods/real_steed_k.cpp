// real_steed_k: e^x·K_μ(x) and e^x·K_μ+1(x) for |μ| <= 1/2, x >= 2, by Steed's method for the
// continued fraction of K_μ+1/K_μ (Temme 1975, in the form of Thompson and Barnett 1987):
// with K_μ = √(π/(2x))·e^(−x)/S, the sum S = Σ c_k q_k of the coefficients of the expansion of
// K in confluent U functions (DLMF 13.2.42, 10.39.6) is accumulated along the fraction
//   h = a_1/(b_1 + a_2/(b_2 + …)),  a_k = −((k − 1/2)² − μ²),  b_k = 2(x + k),
// and K_μ+1 = K_μ·(μ + x + 1/2 − (1/4 − μ²)·h)/x. The steps fall with x (about 40 at x = 2,
// under 10 at x = 1000). false when it has not converged within step_limit steps.
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double sqrt_half_pi = 1.2533141373155003;  // √(π/2)
constexpr int step_limit = 10000;

// sum + term with the rounding error of the addition (two_sum, exact) added to error: the
// sums s and h take up to about 80 terms at x = 1.4, and their roundings, carried in double
// instead, cost up to 7.8 eps of K_μ (x = 2, μ = 0.3; against mpmath over μ = −1/2 … 1/2,
// x 1.4 … 19.9: max 7.8 -> 3.7 eps, mean 1.9 -> 1.3).
inline double compensated_add(double sum, double term, double& error) {
    const dd::real t = dd::two_sum(sum, term);
    error += t.lo;
    return t.hi;
}

}  // namespace

bool real_steed_k(double mu, double x, RealPair& k_pair) {
    double b = 2.0 * (1.0 + x);
    double d = 1.0 / b;
    double h = d;
    double delh = d;
    double q1 = 0.0;
    double q2 = 1.0;
    const double a1 = 0.25 - mu * mu;
    double q = a1;
    double c = a1;
    double a = -a1;
    double s = 1.0 + q * delh;
    double s_error = 0.0;  // the roundings of the sums s and h, carried beside them
    double h_error = 0.0;
    for (int i = 2; i <= step_limit; ++i) {
        a -= 2 * (i - 1);
        c = -a * c / i;
        const double qnew = (q1 - b * q2) / a;
        q1 = q2;
        q2 = qnew;
        q += c * qnew;
        b += 2.0;
        d = 1.0 / (b + a * d);
        delh = (b * d - 1.0) * delh;
        h = compensated_add(h, delh, h_error);
        const double dels = q * delh;
        s = compensated_add(s, dels, s_error);
        if (std::fabs(dels) < 0.5 * epsilon * std::fabs(s)) {
            s += s_error;
            h = a1 * (h + h_error);
            const double k_mu = sqrt_half_pi / (std::sqrt(x) * s);
            k_pair.low = k_mu;
            k_pair.high = k_mu * (mu + x + 0.5 - h) / x;
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::detail
