// log_gamma: ln Γ(x) for real x > 0.
//
// Integers 1..100 come from the table ln Γ(n) = ln((n - 1)!). Otherwise the Stirling series
// (DLMF 5.11.1)
//     ln Γ(y) = (y - 1/2) ln y - y + ln(2π)/2 + Σ_k c_k y^(1 - 2k),  c_k = B_2k / (2k (2k - 1)),
// summed until a term falls below c_1 w / y, is used for y >= m = 7; a smaller x is shifted up to
// y = x + shift in [7, 8) and the shift undone with ln Γ(x) = ln Γ(y) - ln(x (x + 1) ... (y - 1)).
// At most 21 series terms after the first and 7 shift factors.
//
// error_flag: 0, or 1 for x <= 0 (including -0) and for NaN, whose result is NaN (0/0). A NaN
// never reaches the table. ln Γ(+inf) = +inf with error_flag 0.
//
// The integer shortcut is taken only for x exactly an integer: an x just below an integer n
// (e.g. 100 - 1e-6) is not answered with the entry for n, which would be wrong by up to
// ψ(n)·(n - x) (5e-8 relative near 100); it takes the series like any other non-integer.
#include <cmath>

#include "core/log_gamma_tables.hpp"
#include "core/core.hpp"

namespace quorvane::detail {

double log_gamma(double x, int& error_flag) {
    error_flag = 0;
    if (!(x > 0.0)) {  // x <= 0, -0 or NaN
        error_flag = 1;
        const double zero = 0.0;
        return zero / zero;
    }
    if (x == INFINITY) return INFINITY;

    // Integer shortcut; n = trunc(x), defined since 0 < x <= 101.
    int n = 0;
    if (x <= 101.0) {
        n = static_cast<int>(x);
        if (x - n <= 0.0 && n <= 100) return log_gamma_integers[n - 1];
    }

    // Series parameters: the smallest term kept and the shift target m.
    const double w = std::fmax(machine::epsilon, 0.5e-18);
    const double r = math::log10_2 * machine::significand_digits;
    const double f = std::fmax(std::fmin(r, 20.0), 3.0);
    const double zm = 1.8 + 0.3875 * (f - 3.0);
    const int m = static_cast<int>(static_cast<float>(zm)) + 1;

    int shift = 0;
    double y = x;
    if (x < m) {
        shift = m - n;
        y = x + shift;
    }

    double t = 1.0 / y;
    double sum = stirling_coefficients[0] * t;
    if (t >= w) {
        const double t2 = t * t;
        const double bound = stirling_coefficients[0] * t * w;
        for (int k = 2; k <= 22; ++k) {
            t = t * t2;
            const double term = stirling_coefficients[k - 1] * t;
            if (std::fabs(term) < bound) break;
            sum = sum + term;
        }
    }

    if (shift == 0) {
        const double l = std::log(x);
        return x * (l - 1.0) + 0.5 * (log_two_pi - l) + sum;
    }
    double product = 1.0;
    for (int i = 0; i < shift; ++i) product = product * (x + i);
    const double l = std::log(y);
    return y * (l - 1.0) - std::log(product) + 0.5 * (log_two_pi - l) + sum;
}

}  // namespace quorvane::detail
