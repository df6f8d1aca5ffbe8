// split_exponential: exp(high + low)·scale for an exponent split in two (high carries the
// size and phase, low a small remainder from the double-double exponent routines), as
// e^(Re high)·scale·(cos Im high + i sin Im high)·(1 + low); low, the remainder of a
// double-double exponent, is of the order of eps·|high|, so 1 + low stands for exp(low).
// The scale (a scaling-range factor) is applied to the real exponential before the phase.
#include <cmath>

#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

complex split_exponential(complex high, complex low, double scale) {
    const double e = std::exp(high.real()) * scale;
    return complex(e * std::cos(high.imag()), e * std::sin(high.imag())) *
           complex(1.0 + low.real(), low.imag());
}

}  // namespace quorvane::detail
