// bessel_y: Y(ν + j − 1, z), j = 1..count, ν >= 0, z != 0, plain or times e^(−|Im z|), as
// Y = (H⁽¹⁾ − H⁽²⁾)/(2i) (DLMF 10.4.8) from two calls of hankel_h. In scaled form the Hankel
// values carry e^(−iz) and e^(iz); each is brought to e^(−|Im z|) by its own factor
// (e^(ix)·e^(−2y) and e^(−ix) for y >= 0, the roles swapped for y < 0), and a factor that
// underflows drops its term.
// error_flag: 1 input error; 2 or 5 from a Hankel evaluation (values then hold nothing usable);
// 3 or 4 (loss of significance) from the second evaluation, with Y formed all the same: a
// flag-4 element, too, holds Y (without significance), never the bare H⁽¹⁾ value.
// scratch: caller-owned sequence of at least count members (second Hankel function).
#include <algorithm>
#include <cmath>

#include "drivers/drivers.hpp"

namespace quorvane::detail {

namespace {
// (i/2)·w in the plain formula.
complex half_i_times(complex w) {
    return complex(w.real() * 0.0 - w.imag() * 0.5, w.real() * 0.5 + w.imag() * 0.0);
}
}  // namespace

void bessel_y(complex z, double order, int scaling, int count, complex* values,
              int& underflow_count, complex* scratch, int& error_flag) {
    const double nu = order;
    const int n = count;
    error_flag = 0;
    underflow_count = 0;
    const bool zero_argument = z.real() == 0.0 && z.imag() == 0.0;
    if (zero_argument || !(nu >= 0.0) || std::isinf(nu) || (scaling != 1 && scaling != 2) ||
        n < 1) {
        error_flag = 1;
        return;
    }

    int w1 = 0;
    hankel_h(z, nu, scaling, 1, n, values, w1, error_flag);
    if (error_flag != 0 && error_flag != 3 && error_flag != 4) {
        underflow_count = 0;
        return;
    }
    int w2 = 0;
    hankel_h(z, nu, scaling, 2, n, scratch, w2, error_flag);
    if (error_flag != 0 && error_flag != 3 && error_flag != 4) {
        underflow_count = 0;
        return;
    }
    underflow_count = std::min(w1, w2);

    if (scaling == 1) {
        for (int k = 0; k < n; ++k) values[k] = half_i_times(scratch[k] - values[k]);
        return;
    }

    const PrecisionParameters& pp = precision_parameters();
    const double x = z.real();
    const double y = z.imag();
    const double cx = std::cos(x);
    const double sx = std::sin(x);
    double ey = 0.0;
    const double tau = std::fabs(y + y);
    if (tau < pp.exp_limit) ey = std::exp(-tau);
    complex c1;
    complex c2;
    if (y < 0.0) {
        c1 = complex(cx, sx);
        c2 = complex(ey * cx, -ey * sx);
    } else {
        c1 = complex(ey * cx, ey * sx);
        c2 = complex(cx, -sx);
    }

    underflow_count = 0;
    const double q = 1.0 / pp.tolerance;
    const double t = machine_real(1) * q * 1000.0;
    for (int k = 0; k < n; ++k) {
        double a = scratch[k].real();
        double b = scratch[k].imag();
        double g2 = 1.0;
        if (std::fmax(std::fabs(a), std::fabs(b)) <= t) {
            a *= q;
            b *= q;
            g2 = pp.tolerance;
        }
        const complex s = c2 * complex(a, b);
        a = values[k].real();
        b = values[k].imag();
        double g1 = 1.0;
        if (std::fmax(std::fabs(a), std::fabs(b)) <= t) {
            a *= q;
            b *= q;
            g1 = pp.tolerance;
        }
        const complex r = c1 * complex(a, b);
        values[k] = g2 * half_i_times(s) - g1 * half_i_times(r);
        if (ey == 0.0 && values[k].real() == 0.0 && values[k].imag() == 0.0) ++underflow_count;
    }
}

}  // namespace quorvane::detail
