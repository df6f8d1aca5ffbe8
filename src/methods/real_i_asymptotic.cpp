// real_i_asymptotic: e^(−x)·I_ν(x) at large x by the expansion (DLMF 10.40.1)
//   e^(−x)·I_ν(x) = Σ (−1)^k t_k / √(2πx),  t_0 = 1,  t_k = t_k−1·(4ν² − (2k − 1)²)/(8kx),
// the exponentially small e^(−2x) part left out (below 1e-17 relative at x >= 20).
// false when the terms stop falling before they reach double precision, or when they cancel
// by more than a factor 2 (sum of moduli over the modulus of the sum).
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double two_pi = 6.283185307179586;
constexpr int term_limit = 200;

}  // namespace

bool real_i_asymptotic(double nu, double x, double& scaled_value) {
    if (!(x >= 20.0)) return false;
    const double four_n2 = 4.0 * nu * nu;
    const double eight_x = 8.0 * x;
    double t = 1.0;
    double sum = 1.0;
    double moduli = 1.0;
    double previous = 1.0;
    for (int k = 1; k <= term_limit; ++k) {
        const double odd = 2.0 * k - 1.0;
        t *= -(four_n2 - odd * odd) / (eight_x * k);
        const double size = std::fabs(t);
        if (size < 0.5 * epsilon * std::fabs(sum)) {
            if (moduli > 2.0 * std::fabs(sum)) return false;
            scaled_value = sum / std::sqrt(two_pi * x);
            return true;
        }
        if (size > previous && k > 2 && size > 1e-3) return false;
        previous = size;
        sum += t;
        moduli += size;
    }
    return false;
}

}  // namespace quorvane::detail
