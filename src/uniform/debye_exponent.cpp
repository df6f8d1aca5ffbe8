// debye_exponent: the exponent of the Debye-type expansion for large order (DLMF 10.41.3),
//   D = √(ν² + z²) − z − ν·ln((ν + √(ν² + z²))/z)      (= root_term − z − log_term),
// plus a caller's shift (z, 2z, i·Im z or 0, each exact), as exponent + exponent_low: the
// nearest double and the remainder. I(ν, z) ∝ exp(D + z) and K(ν, z) ∝ exp(−(D + z)).
//
// The two terms of the exponent are each of size up to about |ν| + |z| and largely cancel; in
// double arithmetic their rounding (and that of s = z/ν inside the kernel) costs the value a
// relative error of a few ε·(|ν| + |z|), 1e-12 at ν = 1000. Here the terms are formed in
// extended precision (long double: a 64-bit significand on x86-64, more where it is quadruple),
// with root − z = ν²/(root + z) so that no cancellation against z occurs, and the result is
// split. The value is then formed as exp(exponent)·(1 + exponent_low). Where long double is no
// wider than double the remainder is zero and the exponent as accurate as the double formula.
//
// Meant for Re z >= 0, as the kernel. For z tiny against the order (the kernel's special exit,
// |Re z|, |Im z| <= 1000·tiny·ν) the kernel's stand-in exponent −2·|ln(1000·tiny)| is returned;
// callers never form a value there.
#include <cmath>
#include <complex>

#include "uniform/uniform.hpp"

namespace quorvane::detail {

void debye_exponent(complex z, double order, complex shift, complex& exponent,
                    complex& exponent_low) {
    using extended = long double;
    using xcomplex = std::complex<extended>;
    const double test = 1000.0 * machine_real(1);
    const double a = test * order;
    if (std::fabs(z.real()) <= a && std::fabs(z.imag()) <= a) {
        exponent = complex(-2.0 * std::fabs(std::log(test)), 0.0) + shift;
        exponent_low = complex(0.0, 0.0);
        return;
    }
    const extended nu = order;
    const xcomplex w(z.real(), z.imag());
    const xcomplex root = std::sqrt(nu * nu + w * w);
    const xcomplex d = nu * (nu / (w + root)) - nu * std::log((nu + root) / w) +
                       xcomplex(shift.real(), shift.imag());
    exponent = complex(static_cast<double>(d.real()), static_cast<double>(d.imag()));
    exponent_low = complex(static_cast<double>(d.real() - exponent.real()),
                           static_cast<double>(d.imag() - exponent.imag()));
}

}  // namespace quorvane::detail
