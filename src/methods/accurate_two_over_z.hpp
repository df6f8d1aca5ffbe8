// 2/z to about half an ulp per component, for the recurrence coefficients 2λ/z of K and I.
// Every coefficient of a recurrence is λ·(2/z), so the rounding error of 2/z is the same in all
// of them and adds up over the steps: with the plain complex quotient (up to ~1.5 ulp) 80
// forward steps of the K recurrence lose about 9e-15, with this quotient about 2.5e-15.
#pragma once

#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

// 2·conj(z)/|z|² with |z|² = s + lo in double-double (exact squares by fma) and each quotient
// corrected by its exact residual. Outside 1e-150 < max(|Re z|, |Im z|) < 1e150, where the
// squares could overflow or lose bits to underflow, the plain quotient. With low given, also
// the remainder 2/z − result to a few percent (the corrected quotients' residuals once more),
// zero outside that range.
inline complex accurate_two_over_z(complex z, complex* low = nullptr) {
    const double x = z.real();
    const double y = z.imag();
    const double m = max_ignoring_nan(std::fabs(x), std::fabs(y));
    if (!(m > 1e-150 && m < 1e150)) {
        if (low != nullptr) *low = complex(0.0, 0.0);
        return complex(2.0, 0.0) / z;
    }
    const double xx = x * x;
    const double xx_err = std::fma(x, x, -xx);
    const double yy = y * y;
    const double yy_err = std::fma(y, y, -yy);
    const double s = xx + yy;
    const double bv = s - xx;
    const double s_err = (xx - (s - bv)) + (yy - bv);
    const double lo = s_err + xx_err + yy_err;
    const double nre = 2.0 * x;
    const double nim = -2.0 * y;
    double qre = nre / s;
    double qim = nim / s;
    qre += (std::fma(-qre, s, nre) - qre * lo) / s;
    qim += (std::fma(-qim, s, nim) - qim * lo) / s;
    if (low != nullptr) {
        *low = complex((std::fma(-qre, s, nre) - qre * lo) / s,
                       (std::fma(-qim, s, nim) - qim * lo) / s);
    }
    return complex(qre, qim);
}

}  // namespace quorvane::detail
