// ExponentialFactor: v·e^w where e^w alone may overflow or underflow while the product is
// representable (a plain value rebuilt from a scaled one at large |z|). The phase e^(i·Im w) is
// applied first (modulus 1), then e^(Re w) as e^(±700) steps and one e^(rest): Re w ∓ 700 is exact
// in floating point, so the exponent loses nothing, and each step moves the value monotonically
// toward the result, so an intermediate overflows (underflows) only if the result does. Beyond
// |Re w| = 1500 the result is out of range for every nonzero double v (|ln|v|| < 745). The
// factors are computed once per w, for all the members of a sequence.
#include <cmath>
#include <limits>

#include "api/derived.hpp"

namespace quorvane::derived {

ExponentialFactor::ExponentialFactor(complex w) {
    constexpr double step = 700.0;
    constexpr double beyond = 1500.0;
    has_phase_ = w.imag() != 0.0;
    if (has_phase_) phase_ = complex(std::cos(w.imag()), std::sin(w.imag()));
    double x = w.real();
    if (x > beyond || x < -beyond) {
        out_of_range_ = x > 0.0 ? 1 : -1;
        return;
    }
    while (x > step) {
        ++steps_;
        x -= step;
    }
    while (x < -step) {
        --steps_;
        x += step;
    }
    if (steps_ != 0) step_factor_ = std::exp(steps_ > 0 ? step : -step);
    rest_ = std::exp(x);
    unit_ = w.real() == 0.0;
}

complex ExponentialFactor::apply(complex v) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (has_phase_) v *= phase_;
    if (unit_ || (v.real() == 0.0 && v.imag() == 0.0)) return v;
    if (out_of_range_ > 0) return {v.real() * inf, v.imag() * inf};
    if (out_of_range_ < 0) return {v.real() * 0.0, v.imag() * 0.0};
    for (int k = steps_ > 0 ? steps_ : -steps_; k > 0; --k)
        v = complex(v.real() * step_factor_, v.imag() * step_factor_);
    return {v.real() * rest_, v.imag() * rest_};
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
