// airy_type_airy_values: the scaled Airy functions e^ζ·Ai(w) and e^ζ·Ai′(w), ζ = (2/3)·w^(3/2),
// at the point w where an Airy-type form of large order takes them (DLMF 10.20.4: w is ν^(2/3)
// times the form's ζ, or that times e^(−2πi/3)).
// Off the real axis with |w|³ >= 900 (|ζ| >= 20) and |w| at most airy_total_loss_bound, both
// come from the large-|ζ| expansions (airy_asymptotic, DLMF 9.7.5, 9.7.6), which share the
// root and ζ of w and are within 1e-17 of the value there (the region and measurement of the
// Airy drivers' own use of them, select/complex_airy_region.hpp); elsewhere each from the Airy
// kernel (scaled_airy_ai), as before. At large order w is mostly far from 0 (|w| grows like
// ν^(2/3) away from the turning point), where the kernel would form each function from K of
// order 1/3 or 2/3 at ζ.
#include <cmath>

#include "methods/airy_asymptotic.hpp"
#include "methods/airy_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void airy_type_airy_values(complex w, const Limits& limits, complex& ai, complex& aip) {
    const double a = complex_abs(w);
    if (w.imag() != 0.0 && a * a * a >= 900.0 && a <= limits.airy_total_loss_bound) {
        const complex root = std::sqrt(w);
        complex zeta, zeta_low;
        airy_zeta(w, zeta, zeta_low);
        if (std::isfinite(zeta.real()) && std::isfinite(zeta.imag())) {
            const double abs_zeta = complex_abs(zeta);
            ai = airy_asymptotic(w, root, zeta, zeta_low, abs_zeta, AiryFunction::ai, 0,
                                 Scaling::scaled);
            aip = airy_asymptotic(w, root, zeta, zeta_low, abs_zeta, AiryFunction::ai, 1,
                                  Scaling::scaled);
            return;
        }
    }
    ai = scaled_airy_ai(w, 0);
    aip = scaled_airy_ai(w, 1);
}

}  // namespace quorvane::detail
