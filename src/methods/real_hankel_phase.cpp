// real_hankel_phase: cos φ and sin φ for the phase φ = x − (2μ + 1)π/4 of the large-x forms
// of J_μ and Y_μ (DLMF 10.17.3), |μ| <= 1/2, 0 < x <= 1e6. x = n·π/2 + r with π/2 in three
// parts of 33 bits (n·part exact for n < 2^20), r carried as a double-double; the angle
// r − (π/4 + μπ/2) as a double-double φ_hi + φ_lo, so that cos φ = cos φ_hi − φ_lo·sin φ_hi
// and sin φ = sin φ_hi + φ_lo·cos φ_hi are right to the rounding of the library's cos and sin
// (about one unit of the envelope's last place); n quarter turns are applied exactly.
#include <cmath>

#include "core/double_double.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double two_over_pi = 0.6366197723675814;
// π/2 = half_pi_1 + half_pi_2 + half_pi_3 + …, the first two with 33 significant bits.
constexpr double half_pi_1 = 1.57079632673412561417e+00;
constexpr double half_pi_2 = 6.07710050630396597660e-11;
constexpr double half_pi_3 = 2.02226624871116645580e-21;
constexpr double half_pi_3_tail = 8.47842766036889956997e-32;
constexpr double quarter_pi_hi = 0.7853981633974483;
constexpr double quarter_pi_lo = 3.061616997868383e-17;
constexpr double half_pi_hi = 1.5707963267948966;
constexpr double half_pi_lo = 6.123233995736766e-17;

}  // namespace

void real_hankel_phase(double mu, double x, double& cos_phase, double& sin_phase) {
    const double n = std::nearbyint(x * two_over_pi);
    // r = x − n·π/2 as a double-double.
    dd::real r = dd::two_sum(x - n * half_pi_1, -(n * half_pi_2));
    r.lo -= n * half_pi_3 + n * half_pi_3_tail;
    // θ = π/4 + μ·π/2 as a double-double.
    dd::real theta = dd::two_prod(mu, half_pi_hi);
    theta.lo += mu * half_pi_lo;
    theta = dd::real{quarter_pi_hi, quarter_pi_lo} + theta;
    const dd::real phi = r - theta;
    const double c0 = std::cos(phi.hi);
    const double s0 = std::sin(phi.hi);
    const double c = c0 - phi.lo * s0;
    const double s = s0 + phi.lo * c0;
    // n quarter turns: n mod 4 from n (an exact integer below 2^20 here).
    const int quarter = static_cast<int>(n - 4.0 * std::floor(0.25 * n));
    switch (quarter) {
        case 0: cos_phase = c; sin_phase = s; break;
        case 1: cos_phase = -s; sin_phase = c; break;
        case 2: cos_phase = -c; sin_phase = -s; break;
        default: cos_phase = s; sin_phase = -c; break;
    }
}

}  // namespace quorvane::detail
