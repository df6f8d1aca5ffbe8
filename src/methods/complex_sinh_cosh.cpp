// complex_sinh_cosh: sinh z and cosh z from the real functions,
//   sinh(x + iy) = sinh x cos y + i cosh x sin y,  cosh(x + iy) = cosh x cos y + i sinh x sin y
// (DLMF 4.35.7, 4.35.8). Used by the small-|z| K series with z = μ·log(2/z), |μ| <= 1/2, where
// |Re z| stays far below the overflow of the real sinh and cosh. No result code.
#include <cmath>

#include "methods/k_methods.hpp"

namespace quorvane::detail {

void complex_sinh_cosh(complex z, complex& sinh_z, complex& cosh_z) {
    const double sh = std::sinh(z.real());
    const double ch = std::cosh(z.real());
    const double c = std::cos(z.imag());
    const double s = std::sin(z.imag());
    sinh_z = complex(sh * c, ch * s);
    cosh_z = complex(ch * c, sh * s);
}

}  // namespace quorvane::detail
