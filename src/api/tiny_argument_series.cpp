// tiny_argument_series: jn(z) or in(z) by the ascending series (DLMF 10.53.1, 10.53.3)
//   z^n/(2n+1)!! · Σ_k (∓z²/2)^k / (k!·(2n+3)(2n+5)···(2n+2k+1))
// for an integer 0 <= n <= 2000 and 0 < |z|² <= n + 3/2, where each term is at most a quarter of
// the one before, so the sum has no cancellation and converges in a few dozen terms. The leading
// power z^n/(2n+1)!! is a product of n factors z/(2k+1) kept as a mantissa and a binary exponent
// (renormalised at each factor), so it neither underflows nor loses precision before the end;
// the result is rounded into the double range once. This is the region where the cylinder
// function J(n+½, z) or I(n+½, z) is below the double range while jn, in are not (the factor
// √(π/(2z)) lifts them back up at tiny |z|).
#include <cmath>

#include "api/derived.hpp"

namespace quorvane::derived {

complex tiny_argument_series(bool modified, double n, complex z, Scaling scaling) {
    constexpr double epsilon = 1.1102230246251565e-16;
    constexpr int max_terms = 200;
    const int order = static_cast<int>(n);  // 0 <= n <= 2000, checked by the caller
    complex mantissa(1.0, 0.0);
    int exponent = 0;
    const double abs_z = std::hypot(z.real(), z.imag());
    for (int k = 1; k <= order; ++k) {
        mantissa *= z / static_cast<double>(2 * k + 1);
        int e = 0;
        std::frexp(std::fmax(std::fabs(mantissa.real()), std::fabs(mantissa.imag())), &e);
        mantissa = complex(std::ldexp(mantissa.real(), -e), std::ldexp(mantissa.imag(), -e));
        exponent += e;
        // Far below the double range with only factors below one to come: the value is 0.
        if (exponent < -1200 && static_cast<double>(2 * k + 3) > abs_z) return {};
    }
    const complex step = (modified ? 0.5 : -0.5) * z * z;
    complex term(1.0, 0.0);
    complex sum(1.0, 0.0);
    for (int k = 1; k <= max_terms; ++k) {
        term *= step / (static_cast<double>(k) * static_cast<double>(2 * order + 2 * k + 1));
        sum += term;
        if (std::fabs(term.real()) + std::fabs(term.imag()) <=
            epsilon * (std::fabs(sum.real()) + std::fabs(sum.imag())))
            break;
    }
    complex value = mantissa * sum;
    if (scaling == Scaling::scaled) {
        value *= std::exp(-std::fabs(modified ? z.real() : z.imag()));
    }
    // Rounded into range once (ldexp in two steps so that a large exponent and a small mantissa
    // do not overflow or underflow on the way).
    const int half = exponent / 2;
    value = complex(std::ldexp(std::ldexp(value.real(), half), exponent - half),
                    std::ldexp(std::ldexp(value.imag(), half), exponent - half));
    return value;
}

}  // namespace quorvane::derived
