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

#include "drivers/drivers.hpp"
#include "kfunc/kfunc.hpp"
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void hankel_h(complex z, double order, int scaling, int kind, int count, complex* values,
              int& underflow_count, int& error_flag) {
    constexpr double half_pi = 1.5707963267948966;
    const double nu = k_evaluation_order(order);
    const int n = count;
    error_flag = 0;
    underflow_count = 0;
    if (!valid_k_h_y_request(z, nu, scaling, n) || (kind != 1 && kind != 2)) {
        error_flag = 1;
        return;
    }

    const PrecisionParameters& pp = precision_parameters();
    const double f = 3.0 - 2.0 * kind;
    complex zeta = z * complex(0.0, -f);
    const double a = complex_abs(z);
    const double top_order = nu + (n - 1);
    error_flag = significance_flag(a, top_order, pp.partial_loss_bound, pp.total_loss_bound);

    if (!(a >= pp.underflow_limit)) {
        error_flag = 2;
        return;
    }

    // ζ on the lower imaginary axis for the second kind: continue from −ζ (see the header).
    const bool lower_axis = zeta.real() == 0.0 && zeta.imag() < 0.0 && kind == 2;
    int nn = n;
    int w = 0;
    if (nu > pp.large_order_bound) {
        int rotation = 0;
        if (zeta.real() < 0.0 || lower_axis) {
            rotation = static_cast<int>(-f);
            if (lower_axis) zeta = -zeta;
        }
        k_uniform(zeta, nu, scaling, rotation, nn, values, w, pp.tolerance, pp.exp_limit,
                  pp.exp_limit_reduced);
        if (w < 0) {
            error_flag = evaluation_failure_flag(w);
            return;
        }
        underflow_count = w;
    } else {
        if (k_range_pretest(zeta, nu, a, scaling, n, values, nn, underflow_count, error_flag)) {
            return;
        }

        if (zeta.real() < 0.0 || lower_axis) {
            const int rotation = static_cast<int>(-f);
            k_continuation(zeta, nu, scaling, rotation, nn, values, w, pp.large_z_bound,
                           pp.large_order_bound, pp.tolerance, pp.exp_limit,
                           pp.exp_limit_reduced);
            if (w < 0) {
                error_flag = evaluation_failure_flag(w);
                underflow_count = 0;
                return;
            }
            underflow_count = w;
        } else {
            k_evaluate(zeta, nu, scaling, nn, values, w, pp.tolerance, pp.exp_limit,
                       pp.exp_limit_reduced);
            // A failed K evaluation leaves nothing to form H from: report it (flag 5 for no
            // convergence, 2 for overflow) rather than multiplying whatever values it left.
            if (w < 0) {
                error_flag = evaluation_failure_flag(w);
                underflow_count = 0;
                return;
            }
            underflow_count = w;
        }
    }

    // Unit factor of the lowest member: (2/(πi))·e^(−iνπ/2) (first kind) or
    // −(2/(πi))·e^(iνπ/2) (second kind), with ν reduced modulo 4 first. The integer part is
    // handled in floating point (exact), so that no order needs to fit an integer type.
    const double sigma = (kind == 1) ? -half_pi : half_pi;
    const double m = std::trunc(nu);
    const double hh = std::floor(m / 2.0);
    const double r = m - 2.0 * hh;
    const double theta = (nu - (m - r)) * sigma;
    const double rho = 1.0 / sigma;
    complex c(-rho * std::sin(theta), rho * std::cos(theta));
    if (std::fmod(hh, 2.0) != 0.0) c = -c;

    const double q = 1.0 / pp.tolerance;
    const double t = pp.underflow_limit * q;
    for (int k = 0; k < nn; ++k) {
        double re = values[k].real();
        double im = values[k].imag();
        double gscale = 1.0;
        // Members near the underflow limit are multiplied in rescaled form to keep their digits.
        if (std::fmax(std::fabs(re), std::fabs(im)) <= t) {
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
