// times_exponential: v·e^w where e^w alone may overflow or underflow while the product is
// representable (a plain value rebuilt from a scaled one at large |z|). The phase e^(i·Im w) is
// applied first (modulus 1), then e^(Re w) as e^(±700) steps and one e^(rest): Re w ∓ 700 is exact
// in floating point, so the exponent loses nothing, and each step moves the value monotonically
// toward the result, so an intermediate overflows (underflows) only if the result does. Beyond
// |Re w| = 1500 the result is out of range for every nonzero double v (|ln|v|| < 745).
#include <cmath>
#include <limits>

#include "api/derived.hpp"

namespace quorvane::derived {

complex times_exponential(complex v, complex w) {
    constexpr double step = 700.0;
    constexpr double beyond = 1500.0;
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (w.imag() != 0.0) v *= complex(std::cos(w.imag()), std::sin(w.imag()));
    double x = w.real();
    if (x == 0.0 || (v.real() == 0.0 && v.imag() == 0.0)) return v;
    if (x > beyond) return {v.real() * inf, v.imag() * inf};
    if (x < -beyond) return {v.real() * 0.0, v.imag() * 0.0};
    const double up = std::exp(step);
    const double down = std::exp(-step);
    while (x > step) {
        v = complex(v.real() * up, v.imag() * up);
        x -= step;
    }
    while (x < -step) {
        v = complex(v.real() * down, v.imag() * down);
        x += step;
    }
    const double rest = std::exp(x);
    return {v.real() * rest, v.imag() * rest};
}

complex unscaling_exponent(Family family, complex z) {
    switch (family) {
        case Family::j:
        case Family::y: return {std::fabs(z.imag()), 0.0};
        case Family::i: return {std::fabs(z.real()), 0.0};
        case Family::k: return -z;
        case Family::h1: return {-z.imag(), z.real()};
        case Family::h2: return {z.imag(), -z.real()};
    }
    return {};
}

}  // namespace quorvane::derived
