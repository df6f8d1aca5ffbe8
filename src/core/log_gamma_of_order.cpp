// log_gamma_of_order: ln Γ(μ + 1) for a real order μ > −1, without rounding μ + 1.
//
// Where μ + 1 reaches the next power of 2 above μ (μ in [2^k − 1, 2^k)), the double μ + 1 has
// one bit less than μ and rounds by up to ulp(μ)/2; ln Γ then moves by ψ(μ + 1) times that,
// 55 ε relative to the value (z/2)^μ/Γ(μ+1) at μ in [31, 32) and 133 ε at μ in [63, 64). The
// rounding d = μ − ((μ + 1) − 1) is exact, and the first-order term ψ(μ + 1)·d (DLMF 5.2.2 for
// the derivative, ψ(x) ≈ ln x − 1/(2x) from DLMF 5.11.2; its error, below 0.08/x, times
// |d| <= ulp(μ)/2 is a hundredth of an ε) restores what the rounding took. Below μ + 1 = 2 the
// rounding is at most 2^−53 and ψ below 0.6 in size, under 0.3 ε, the size of log_gamma's own
// rounding, and that approximation of ψ is poor there: no correction.
// error_flag as for log_gamma.
#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

double log_gamma_of_order(double mu, int& error_flag) {
    const double x = mu + 1.0;
    const double lg = log_gamma(x, error_flag);
    if (error_flag != 0 || !std::isfinite(x)) return lg;
    const double d = mu - (x - 1.0);
    if (d == 0.0 || x < 2.0) return lg;
    return lg + d * (std::log(x) - 0.5 / x);
}

}  // namespace quorvane::detail
