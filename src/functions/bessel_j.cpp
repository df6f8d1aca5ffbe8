// bessel_j: J(ν + k − 1, z), k = 1..count, for any complex z and ν >= 0, plain or times
// e^(−|Im z|). Rotates z by a quarter turn into the right half-plane and takes I from
// i_evaluate: J(ν, z) = e^(iνπ/2)·I(ν, −iz) for Im z >= 0 and e^(−iνπ/2)·I(ν, iz) for Im z < 0
// (DLMF 10.27.6); each further order multiplies the unit factor by ±i.
// error_flag: 1 bad input (nothing written), 3/4 loss of significance (values computed),
// 2 overflow, 5 a termination condition not met.
#include <cmath>

#include "functions/functions.hpp"
#include "select/half_integer_region.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_jy_region.hpp"
#include "select/real_order01_jy_region.hpp"
#include "select/real_reflection_region.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

namespace {

// e^(iνπ/2) with ν reduced modulo 4 first (fmod is exact), so that no order is converted to an
// integer it may not fit: m = trunc(ν mod 4), h = m div 2, r = m − 2h, θ = (ν − (m − r))·π/2
// in [0, π), and the sign flips when h is odd.
complex quarter_turn_factor(double order) {
    const double reduced = std::fmod(order, 4.0);
    if (!(reduced >= 0.0)) return complex(std::nan(""), std::nan(""));  // NaN or ∞
    const int m = static_cast<int>(reduced);  // 0..3
    const int h = m / 2;
    const int r = m - 2 * h;
    const double theta = (reduced - (m - r)) * math::half_pi;
    complex c(std::cos(theta), std::sin(theta));
    if (h % 2 != 0) c = -c;
    return c;
}

}  // namespace

void bessel_j(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, int& error_flag) {
    underflow_count = 0;
    error_flag = i_j_request_flag(z, order, scaling, count);
    if (error_flag == 1) return;
    if (error_flag == 0 && real_order01_j_region(z, order, count)) {
        values[0] = complex(real_order01_j(order, z.real()), 0.0);
        return;
    }
    if (half_order_region(HalfFamily::j, z, order, scaling, count, error_flag)) {
        values[0] = complex(half_order_closed_form(HalfFamily::j, z.real(), scaling), 0.0);
        return;
    }

    if (real_general_request(z, order, count, error_flag) &&
        real_general_members(RealFamily::j, order, z.real(), scaling, count, values)) {
        return;
    }
    // x < 0: the members at |x| times e^(iνπ)·(−1)^k, the factor of the general path.
    if (real_negative_axis_request(z, order, count, error_flag) &&
        real_general_members(RealFamily::j, order, -z.real(), scaling, count, values)) {
        apply_unit_factors(values, count, half_turn_factor(order), complex(-1.0, 0.0),
                           double_limits());
        return;
    }

    complex c = quarter_turn_factor(order);
    complex zeta;
    complex s;
    if (!(z.imag() < 0.0)) {  // Im z >= 0, also NaN
        zeta = complex(z.imag(), -z.real());
        s = complex(0.0, 1.0);
    } else {
        zeta = complex(-z.imag(), z.real());
        c = std::conj(c);
        s = complex(0.0, -1.0);
    }

    if (!i_evaluate_for_driver(zeta, order, scaling, count, values, underflow_count, error_flag)) {
        return;
    }

    const Limits& p = double_limits();
    apply_unit_factors(values, count - underflow_count, c, s, p);

    // Real axis, large order, J below the real paths' range: where this path gave flag 0 and a
    // nonzero value, the Debye form's value instead (real_large_order_jy_region.hpp).
    double v = 0.0;
    if (count == 1 && error_flag == 0 && underflow_count == 0 && z.imag() == 0.0 &&
        values[0] != complex(0.0, 0.0) && std::isfinite(values[0].real()) &&
        real_large_order_jy_beyond_range(false, order, z.real(), v)) {
        values[0] = complex(v, 0.0);
    }
}

}  // namespace quorvane::detail
