// real_temme_y: Y_μ(x) and Y_μ+1(x) for |μ| <= 1/2 and 0 < x <= 3 by Temme's series (Temme
// 1975; DLMF 10.8.1 rearranged so that μ → 0 and ±1/2 need no limits):
//   Y_μ = −Σ c_k (f_k + r·q_k),  Y_μ+1 = −(2/x)·Σ c_k (p_k − k(f_k + r·q_k)),
// c_k = (−x²/4)^k/k!, r = (2/μ)·sin²(μπ/2), with
//   f_0 = (2/π)·(μπ/sin μπ)·(Γ1·cosh σ + Γ2·ln(2/x)·sinh(σ)/σ),  σ = μ·ln(2/x),
//   p_0 = (2/x)^μ·Γ(1+μ)/π,  q_0 = (x/2)^μ·Γ(1−μ)/π,
//   f_k = (k f_k−1 + p_k−1 + q_k−1)/(k² − μ²),  p_k = p_k−1/(k − μ),  q_k = q_k−1/(k + μ).
// The terms fall like (x²/4)^k/k!²: at x <= 3 under 25 terms reach double precision.
// false when the series has not settled within term_limit terms.
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/real_temme_series.hpp"

namespace quorvane::detail {

namespace {

using machine::epsilon;
using math::pi;
constexpr int term_limit = 60;

// sin(t)/t, 1 at t = 0.
double sinc(double t) { return (t == 0.0) ? 1.0 : std::sin(t) / t; }

}  // namespace

bool real_temme_y(double mu, double x, RealPair& y) {
    const TemmeGammas g = temme_gammas(mu);
    const double half_x = 0.5 * x;
    const TemmeStart t = temme_start(g, mu, half_x);
    const double e = t.e;
    double f = (2.0 / pi) * t.factor * t.bracket;
    double p = e / (g.g_plus * pi);
    double q = 1.0 / (e * pi * g.g_minus);
    const double half_pi_mu = 0.5 * pi * mu;
    const double s = sinc(half_pi_mu);
    const double r = pi * half_pi_mu * s * s;  // (2/μ)·sin²(μπ/2)
    const double mu2 = mu * mu;
    const double step = -half_x * half_x;
    double c = 1.0;
    double sum = f + r * q;
    double sum1 = p;
    int k = 1;
    for (; k <= term_limit; ++k) {
        f = (k * f + p + q) / (k * k - mu2);
        c *= step / k;
        p /= (k - mu);
        q /= (k + mu);
        const double del = c * (f + r * q);
        sum += del;
        sum1 += c * p - k * del;
        if (std::fabs(del) < 0.5 * epsilon * std::fabs(sum) &&
            std::fabs(c * p) < 0.5 * epsilon * std::fabs(sum1)) {
            break;
        }
    }
    if (k > term_limit) return false;
    y.low = -sum;
    y.high = -sum1 * (2.0 / x);
    return true;
}

}  // namespace quorvane::detail
