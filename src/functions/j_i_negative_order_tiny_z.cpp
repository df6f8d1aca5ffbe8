// j_i_negative_order_tiny_z: J(ν, z) and I(ν, z) for a negative non-integer order ν = −μ at
// 0 < |z| <= √(1000·smallest normal) = 4.7e-153, plain or scaled. There the reflections through
// Y(μ) and K(μ) may fail (those drivers refuse |z| below the underflow limit with flag 2, and
// their overflow pre-tests refuse some representable values), while the ascending series
// (DLMF 10.2.2, 10.25.2) is its first term to rounding: the second term's ratio
// |z/2|²/|1 − μ| is below 1e-289 for every non-integer double μ. J and I share that term (so do
// their scaled forms, e^(−|z|) = 1 here):
//   J(−μ, z) = I(−μ, z) = (z/2)^(−μ) / Γ(1 − μ) = [sin(μπ)/(μπ)] / [(z/2)^μ / Γ(μ + 1)]
// by Γ(1 − μ)·Γ(1 + μ) = μπ/sin(μπ) (DLMF 5.5.3). The denominator comes from series_exponent
// (double-double exponent); sin(μπ) from μ reduced exactly modulo 2. The branch is the drivers'
// one: Im z = −0 counts as the upper side of the negative real axis (arg z = π).
// error_flag: 0 (a value that lies below the subnormal range is 0), 2 overflow (+∞ + 0i).
#include <cmath>

#include "functions/functions.hpp"
#include "methods/i_methods.hpp"

namespace quorvane::detail {

void j_i_negative_order_tiny_z(complex z, double order, complex& value, int& error_flag) {
    error_flag = 0;
    const double mu = -order;

    // sin(μπ) with μ reduced to r in [−1/2, 1/2] (exactly: fmod and 1 − r are exact there).
    double r = std::fmod(mu, 2.0);  // (−2, 2)
    if (r > 1.0) r -= 2.0;
    if (r < -1.0) r += 2.0;
    if (r > 0.5) r = 1.0 - r;
    if (r < -0.5) r = -1.0 - r;
    const double ratio = std::sin(math::pi * r) / (math::pi * mu);  // sin(μπ)/(μπ), nonzero

    // The exponent is taken at z/2, or, where z/2 would be subnormal (|z| < 2^−1020), at
    // 2^64·z/2 and moved back by 64·μ·ln 2 (a rounding of ε·64μ·ln 2, μ < 1.05 there).
    const bool lift = complex_abs(z) < 8.900295434028806e-308;  // 2^−1020
    const double f = lift ? 18446744073709551616.0 : 1.0;       // 2^64
    const complex lifted_half(0.5 * (z.real() * f), z.imag() == 0.0 ? 0.0 : 0.5 * (z.imag() * f));
    complex e, e_low;
    series_exponent(lifted_half, mu, 0.0, e, e_low);
    if (lift) e = complex(e.real() - mu * math::sixty_four_ln2, e.imag());
    // value = ratio · exp(−e) / (1 + e_low); its logarithm decides overflow and underflow.
    const double log_size = std::log(std::fabs(ratio)) - e.real();
    if (log_size > std::log(machine::largest_finite)) {
        value = failure_value(2);
        error_flag = 2;
        return;
    }
    if (log_size < std::log(machine::smallest_normal) + std::log(machine::unit_roundoff)) {
        value = complex(0.0, 0.0);
        return;
    }
    // exp(−Re e) alone may leave the double range where the product does not: take the
    // modulus from log_size then (costing ε·|log_size| instead of ε·|Re e|, the same order).
    const double re = -e.real();
    const double size = (re > -700.0 && re < 700.0) ? std::exp(re) * ratio
                                                     : std::copysign(std::exp(log_size), ratio);
    value = complex(size * std::cos(e.imag()), -size * std::sin(e.imag())) /
            complex(1.0 + e_low.real(), e_low.imag());
}

}  // namespace quorvane::detail
