// series_exponent: the exponent of the leading coefficient of the ascending series of I
// (DLMF 10.25.2), E = μ·ln(z/2) − ln Γ(μ + 1) (− Re z when scaled), in double-double arithmetic
// and split into exponent + exponent_low, for the value (z/2)^μ/Γ(μ+1) =
// exp(exponent)·(1 + exponent_low).
//
// At large order both terms are of size μ·ln μ (ln Γ(133) ≈ 516) and in double arithmetic their
// rounding costs the value a relative error of about ε·(μ·|ln(z/2)| + ln Γ(μ+1)), 1e-13 at
// μ = 130. Here ln(z/2) comes from the double-double logarithm and, for μ + 1 >= 20, ln Γ from
// Stirling's series (DLMF 5.11.1): (x − ½)·ln x − x + ½·ln(2π) in double-double, the correction
// Σ B_2k/(2k(2k − 1)·x^(2k−1)), k <= 8, in double (it is below 1/(12x) and its truncation below
// 1e-21 for x >= 20). x = μ + 1 is taken exactly, as a double-double (in double it rounds where
// it passes a power of 2, μ in [31, 32) or [63, 64), which cost 55 ε and 133 ε). Below 20, ln Γ is
// log_gamma_of_order (of size at most 40; its rounding is a few ε). half_z = z/2 must be nonzero
// and finite.
#include <cmath>

#include "methods/i_methods.hpp"
#include "core/double_double.hpp"

namespace quorvane::detail {

void series_exponent(complex half_z, double mu, double shift, complex& exponent,
                     complex& exponent_low) {
    const dd::real x = dd::two_sum(mu, 1.0);
    dd::real lg;
    if (x.hi >= 20.0) {
        constexpr dd::real half_log_two_pi{0.9189385332046728, -3.8782941580672414e-17};
        const dd::real log_x = dd::log(dd::cplx{x, {}}).re;
        const dd::real main = (x - dd::real{0.5, 0.0}) * log_x - x + half_log_two_pi;
        constexpr double coefficients[8] = {1.0 / 12.0,    -1.0 / 360.0,       1.0 / 1260.0,
                                            -1.0 / 1680.0, 1.0 / 1188.0,       -691.0 / 360360.0,
                                            1.0 / 156.0,   -3617.0 / 122400.0};
        const double r = 1.0 / x.hi;
        const double r2 = r * r;
        double sum = 0.0;
        for (int k = 7; k >= 0; --k) sum = sum * r2 + coefficients[k];
        lg = main + dd::real{sum * r, 0.0};
    } else {
        int flag = 0;
        lg = dd::real{log_gamma_of_order(mu, flag), 0.0};
    }
    const dd::cplx log_h = dd::log(dd::make(half_z));
    const dd::cplx e{log_h.re * dd::real{mu, 0.0} - lg + dd::real{shift, 0.0},
                     log_h.im * dd::real{mu, 0.0}};
    exponent = dd::high(e);
    exponent_low = dd::low(e);
}

}  // namespace quorvane::detail
