// hankel_h: H⁽ᵏ⁾(ν + j − 1, z), j = 1..count, k = kind (1 or 2), ν >= 0, z != 0, plain or times
// e^(∓iz) (e^(−iz) for the first kind, e^(iz) for the second). Through K of the rotated argument
// ζ = −i·f·z, f = 3 − 2·kind (DLMF 10.27.8):
//     H⁽¹⁾(ν, z) = (2/(πi))·e^(−iνπ/2)·K(ν, −iz),  H⁽²⁾(ν, z) = −(2/(πi))·e^(iνπ/2)·K(ν, iz),
// K by the same chain as bessel_k: large order by the uniform expansions, otherwise pre-test,
// then k_evaluate for Re ζ >= 0 or k_continuation for Re ζ < 0. For the second kind on the
// negative real axis ζ = −0 − i|z| lies on the imaginary axis but arg(iz) must be 3π/2 (upper
// side of the cut of H): that case is continued as well. Each further order multiplies the unit
// factor by −i·f. error_flag as for bessel_k.
#include <cmath>

#include "functions/functions.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void hankel_h(complex z, double order, Scaling scaling, int kind, int count, complex* values,
              int& underflow_count, int& error_flag, const KPair* known, KPair* pair_out) {
    if (pair_out != nullptr) pair_out->members = 0;
    const double nu = k_evaluation_order(order);
    underflow_count = 0;
    if (kind != 1 && kind != 2) {
        error_flag = 1;
        return;
    }
    error_flag = k_h_request_flag(z, nu, scaling, count);
    if (error_flag == 1 || error_flag == 2) return;

    const Limits& pp = double_limits();
    const double f = 3.0 - 2.0 * kind;
    complex zeta = z * complex(0.0, -f);

    // ζ on the lower imaginary axis for the second kind: continue from −ζ (see the header).
    const bool lower_axis = zeta.real() == 0.0 && zeta.imag() < 0.0 && kind == 2;
    // ζ = −i·f·z continued from −ζ: K of the first kind (f = 1) from below the cut, of the
    // second kind (f = −1) from above it.
    const Rotation rotation = !(zeta.real() < 0.0 || lower_axis) ? Rotation::none
                              : kind == 1                        ? Rotation::minus_pi
                                                                 : Rotation::plus_pi;
    int nn = count;
    if (in_k_large_order_region(nu, pp)) {
        if (lower_axis) zeta = -zeta;
    } else if (k_range_pretest(zeta, nu, complex_abs(z), scaling, count, values, nn,
                               underflow_count, error_flag)) {
        return;
    }
    // A failed K evaluation leaves nothing to form H from: it is reported (flag 5 for no
    // convergence, 2 for overflow) rather than multiplying whatever values it left.
    if (!k_evaluate_for_driver(zeta, nu, scaling, rotation, nn, values, underflow_count,
                               error_flag, known, pair_out)) {
        return;
    }

    // Unit factor of the lowest member: (2/(πi))·e^(−iνπ/2) (first kind) or
    // −(2/(πi))·e^(iνπ/2) (second kind), with ν reduced modulo 4 first. The integer part is
    // handled in floating point (exact), so that no order needs to fit an integer type.
    const double sigma = (kind == 1) ? -math::half_pi : math::half_pi;
    const double m = std::trunc(nu);
    const double hh = std::floor(m / 2.0);
    const double r = m - 2.0 * hh;
    const double theta = (nu - (m - r)) * sigma;
    const double rho = 1.0 / sigma;
    complex c(-rho * std::sin(theta), rho * std::cos(theta));
    if (std::fmod(hh, 2.0) != 0.0) c = -c;

    const double q = 1.0 / pp.tolerance;
    const double t = pp.rescale_threshold;
    for (int k = 0; k < nn; ++k) {
        double re = values[k].real();
        double im = values[k].imag();
        double gscale = 1.0;
        // Members near the underflow limit are multiplied in rescaled form to keep their digits.
        if (max_ignoring_nan(std::fabs(re), std::fabs(im)) <= t) {
            re *= q;
            im *= q;
            gscale = pp.tolerance;
        }
        values[k] = complex(gscale * (re * c.real() - im * c.imag()),
                            gscale * (re * c.imag() + im * c.real()));
        c = complex(f * c.imag(), -f * c.real());
    }
}

}  // namespace quorvane::detail
