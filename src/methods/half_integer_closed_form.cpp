// half_order_closed_form, half_integer_k: the closed forms of the half-integer orders at real
// x > 0 (DLMF 10.16.1, 10.39.2, 10.49.12):
//   J(1/2, x) = √(2/(πx))·sin x,   Y(1/2, x) = −√(2/(πx))·cos x,
//   I(1/2, x) = √(2/(πx))·sinh x,  scaled: √(2/(πx))·(1 − e^(−2x))/2 = −√(2/(πx))·expm1(−2x)/2,
//   (sinh from expm1 or exp, see below),
//   K(n + 1/2, x) = √(π/(2x))·e^(−x)·Σ_{k=0..n} b_k/(2x)^k,  b_k = (n + k)!/(k!·(n − k)!).
// The sines, cosines and exponentials come from the C library with their relative
// accuracy (sin and cos of a double x reduce the argument exactly, so J and Y keep their
// relative accuracy at their zeros too). The K sum has positive terms and, for n <= 12, integer
// coefficients exact in doubles (b_n = (2n)!/n! < 2^53): it holds no cancellation. Plain K
// below the normal range: e^(−x) in two halves above x = 690, so the value rounds once where it
// is subnormal.
#include "methods/half_integer_closed_form.hpp"

#include <cmath>
#include <cstdint>

namespace quorvane::detail {

namespace {
using math::half_pi;
using math::two_over_pi;

double times_exp_minus(double v, double x) {
    if (!(x > 690.0)) return v * std::exp(-x);
    const double half = std::exp(-0.5 * x);
    return (v * half) * half;
}
}  // namespace

double half_order_closed_form(HalfFamily family, double x, Scaling scaling) {
    const bool scaled = scaling == Scaling::scaled;
    switch (family) {
        case HalfFamily::j: return std::sqrt(two_over_pi / x) * std::sin(x);
        case HalfFamily::y: return -(std::sqrt(two_over_pi / x) * std::cos(x));
        case HalfFamily::i: {
            const double c = std::sqrt(two_over_pi / x);
            if (scaled) return c * (-0.5 * std::expm1(-2.0 * x));
            // sinh x without the C library's sinh (it cost 10–12 ns, this 4–7): below 1 from
            // m = e^x − 1 as (m + m/(m + 1))/2, all terms positive; above from E = e^x as
            // (E − 1/E)/2, where 1/E < 0.37·E cancels less than a bit. Measured against mpmath
            // (3000 points per band, 1e-5 … 700): max 1.7 eps, as through sinh (1.5).
            if (x < 1.0) {
                const double m = std::expm1(x);
                return c * (0.5 * (m + m / (m + 1.0)));
            }
            const double e = std::exp(x);
            return c * (0.5 * (e - 1.0 / e));
        }
        case HalfFamily::k: {
            const double v = std::sqrt(half_pi / x);
            return scaled ? v : times_exp_minus(v, x);
        }
    }
    return 0.0;
}

double half_integer_k(int n, double x, Scaling scaling) {
    // Σ b_k w^k, w = 1/(2x), by Horner from the top coefficient; b_(k+1) = b_k·(n + k + 1)(n − k)/(k + 1),
    // exact in 64-bit integers for n <= 12.
    std::uint64_t b[half_integer_k_largest_n + 1];
    b[0] = 1;
    for (int k = 0; k < n; ++k) {
        b[k + 1] = b[k] * static_cast<std::uint64_t>((n + k + 1) * (n - k)) /
                   static_cast<std::uint64_t>(k + 1);
    }
    const double w = 0.5 / x;
    double sum = static_cast<double>(b[n]);
    for (int k = n - 1; k >= 0; --k) sum = sum * w + static_cast<double>(b[k]);
    const double v = std::sqrt(half_pi / x) * sum;
    return scaling == Scaling::scaled ? v : times_exp_minus(v, x);
}

}  // namespace quorvane::detail
