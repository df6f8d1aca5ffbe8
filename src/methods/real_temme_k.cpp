// real_temme_k: K_μ(x) and K_μ+1(x) for |μ| <= 1/2 and 0 < x <= 2 by Temme's series (Temme
// 1975; DLMF 10.31.1 rearranged so that μ → 0 needs no limit):
//   K_μ = Σ c_k f_k,  K_μ+1 = (2/x)·Σ c_k (p_k − k f_k),  c_k = (x²/4)^k/k!,
//   f_0 = (μπ/sin μπ)·(Γ1·cosh σ + Γ2·ln(2/x)·sinh(σ)/σ),  σ = μ·ln(2/x),
//   p_0 = e^σ·Γ(1+μ)/2,  q_0 = e^(−σ)·Γ(1−μ)/2,
//   f_k = (k f_k−1 + p_k−1 + q_k−1)/(k² − μ²),  p_k = p_k−1/(k − μ),  q_k = q_k−1/(k + μ).
// Every term is positive. Times e^x when scaled. false when the series has not settled within
// term_limit terms.
#include <cmath>

#include "methods/real_methods.hpp"
#include "methods/real_temme_series.hpp"

namespace quorvane::detail {

namespace {

using machine::epsilon;
using math::pi;
constexpr int term_limit = 60;

}  // namespace

bool real_temme_k(double mu, double x, bool scaled, RealPair& k_pair) {
    const TemmeGammas g = temme_gammas(mu);
    const double half_x = 0.5 * x;
    const TemmeStart t = temme_start(g, mu, half_x);
    const double e = t.e;
    double f = t.factor * t.bracket;
    double p = 0.5 * e / g.g_plus;
    double q = 0.5 / (e * g.g_minus);
    const double mu2 = mu * mu;
    const double step = half_x * half_x;
    double c = 1.0;
    double sum = f;
    double sum1 = p;
    int k = 1;
    for (; k <= term_limit; ++k) {
        f = (k * f + p + q) / (k * k - mu2);
        c *= step / k;
        p /= (k - mu);
        q /= (k + mu);
        const double del = c * f;
        sum += del;
        const double del1 = c * (p - k * f);
        sum1 += del1;
        if (std::fabs(del) < 0.5 * epsilon * sum && std::fabs(del1) < 0.5 * epsilon * std::fabs(sum1)) break;
    }
    if (k > term_limit) return false;
    double low = sum;
    double high = sum1 * (2.0 / x);
    if (scaled) {
        const double ex = std::exp(x);
        low *= ex;
        high *= ex;
    }
    k_pair.low = low;
    k_pair.high = high;
    return true;
}

}  // namespace quorvane::detail
