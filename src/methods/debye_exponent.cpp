// debye_exponent: the exponent of the Debye-type expansion for large order (DLMF 10.41.3),
//   D = √(ν² + z²) − z − ν·ln((ν + √(ν² + z²))/z)      (= root_term − z − log_term),
// plus a caller's shift (z, 2z, i·Im z or 0, each exact), as exponent + exponent_low: the
// nearest double and the remainder. I(ν, z) ∝ exp(D + z) and K(ν, z) ∝ exp(−(D + z)).
//
// The two terms of the exponent are each of size up to about |ν| + |z| and largely cancel; in
// double arithmetic their rounding (and that of s = z/ν inside the kernel) costs the value a
// relative error of a few ε·(|ν| + |z|), 1e-12 at ν = 1000. Here they are formed in
// double-double arithmetic (core/double_double.hpp), with root − z = ν²/(root + z) so that
// no cancellation against z occurs, and the sum is split; the value is then formed as
// exp(exponent)·(1 + exponent_low).
//
// Meant for Re z >= 0, as the kernel. For z tiny against the order (the kernel's special exit,
// |Re z|, |Im z| <= 1000·tiny·ν) the kernel's stand-in exponent −2·|ln(1000·tiny)| is returned;
// callers never form a value there. Beyond |z|, ν = 1e100 (squares near the double range) the
// exponent comes from double arithmetic, with exponent_low = 0 (beyond 1e150 the square root at
// the arguments divided by the largest of them).
#include <cmath>

#include "core/double_double.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

DebyeExponent debye_exponent_unshifted(complex z, double order) {
    const double test = 1000.0 * machine::smallest_normal;
    const double a = test * order;
    DebyeExponent e;
    if (std::fabs(z.real()) <= a && std::fabs(z.imag()) <= a) {
        e.plain = complex(-2.0 * std::fabs(std::log(test)), 0.0);
        return e;
    }
    const double nu = order;
    if (!(std::fabs(z.real()) < 1e100 && std::fabs(z.imag()) < 1e100 && nu < 1e100)) {
        // Beyond 1e150 the squares would overflow: the root is formed at z/m, ν/m (m the
        // largest of |Re z|, |Im z|, ν; a positive factor leaves the branch as it is).
        const double m = max_ignoring_nan(larger_magnitude(z), nu);
        const complex root = m > 1e150 ? m * std::sqrt((nu / m) * (nu / m) + (z / m) * (z / m))
                                       : std::sqrt(nu * nu + z * z);
        e.plain = nu * (nu / (z + root)) - nu * std::log((nu + root) / z);
        return e;
    }
    const dd::real nu2 = dd::two_prod(nu, nu);
    const dd::cplx w = dd::make(z);
    const dd::cplx root = dd::sqrt(dd::cplx{nu2, {}} + w * w);
    const dd::cplx nu_plus_root = dd::cplx{{nu, 0.0}, {}} + root;
    e.extended = true;
    e.value = dd::cplx{nu2, {}} / (w + root) - dd::log(nu_plus_root / w) * dd::real{nu, 0.0};
    return e;
}

void debye_exponent_shift(const DebyeExponent& unshifted, complex shift, complex& exponent,
                          complex& exponent_low) {
    exponent_low = complex(0.0, 0.0);
    if (!unshifted.extended) {
        exponent = unshifted.plain + shift;
        return;
    }
    const dd::cplx d = unshifted.value + dd::make(shift);
    exponent = dd::high(d);
    exponent_low = dd::low(d);
}

void debye_exponent(complex z, double order, complex shift, complex& exponent,
                    complex& exponent_low) {
    debye_exponent_shift(debye_exponent_unshifted(z, order), shift, exponent, exponent_low);
}

}  // namespace quorvane::detail
