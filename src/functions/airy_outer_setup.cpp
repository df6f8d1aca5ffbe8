// airy_outer_setup: the common start of the Airy drivers for |z| > 1, where Ai and Bi are
// formed from K or I of order 1/3 or 2/3 at ζ = (2/3)·z^(3/2) (DLMF 9.6.1-9.6.4).
// error_flag receives the loss-of-significance flag of |z| against the Airy bounds (3 or 4,
// else 0); root = √z (principal); zeta and zeta_low are ζ in double-double form (airy_zeta).
// Returns false, with value NaN and error_flag 4, when |z| or ζ is not finite (no value has any
// significance there); abs_z = |z|.
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "methods/airy_methods.hpp"

namespace quorvane::detail {

bool airy_outer_setup(complex z, double abs_z, complex& root, complex& zeta, complex& zeta_low,
                      complex& value, int& error_flag) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const Limits& p = double_limits();
    error_flag =
        significance_flag(abs_z, 0.0, p.airy_partial_loss_bound, p.airy_total_loss_bound);
    if (!std::isfinite(abs_z)) {
        value = complex(nan, nan);
        error_flag = 4;
        return false;
    }
    root = std::sqrt(z);
    airy_zeta(z, root, zeta, zeta_low);
    if (!std::isfinite(zeta.real()) || !std::isfinite(zeta.imag())) {
        value = complex(nan, nan);
        error_flag = 4;
        return false;
    }
    return true;
}

}  // namespace quorvane::detail
