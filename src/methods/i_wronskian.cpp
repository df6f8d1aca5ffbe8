// i_wronskian: I(ν + j − 1, z), j = 1..count, for Re z >= 0 from the Wronskian
// I(ν)·K(ν+1) + I(ν+1)·K(ν) = 1/z (DLMF 10.28.2): with the ratio r₁ = I(ν+1)/I(ν) from
// i_ratios, I(ν) = 1/(z·(r₁·K(ν) + K(ν+1))), and the higher members by the ratios. K(ν) and
// K(ν+1) come from k_evaluate. Meant for |z| above large_z_bound at orders too large for the
// large-|z| expansion. The scaled form gives I·e^(−|Re z|) from the e^z-scaled K.
// result: ok; overflow when k_evaluate reported an overflow or an underflow (zeroed members);
// no_convergence when it did not converge. values are not written unless the result is ok.
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/k_methods.hpp"

namespace quorvane::detail {

void i_wronskian(complex z, double order, Scaling scaling, int count, complex* values,
                 SequenceResult& result, complex* k_pair, const Limits& limits) {
    result = SequenceResult{};
    if (count < 1) return;
    const double tol = limits.tolerance;
    SequenceResult k_result;
    k_evaluate(z, order, scaling, 2, k_pair, k_result, limits);
    if (!k_result.ok()) {
        result.outcome = k_result.outcome;
        return;
    }
    if (k_result.zeroed > 0) {
        // K underflows, so I overflows.
        result.outcome = Outcome::overflow;
        return;
    }
    i_ratios(z, order, count, values, limits);

    // e^z-scaled K gives e^(−z)-scaled I; the phase e^(i Im z) turns it into e^(−Re z).
    complex c(1.0, 0.0);
    if (scaling == Scaling::scaled) c = complex(std::cos(z.imag()), std::sin(z.imag()));

    // K near the ends of the double range is rescaled before the product; s cancels.
    const double b = limits.rescale_threshold;
    const double ak = complex_abs(k_pair[1]);
    double s = 1.0;
    if (ak <= b) {
        s = 1.0 / tol;
    } else if (ak >= 1.0 / b) {
        s = tol;
    }
    const complex c1 = s * k_pair[0];
    const complex c2 = s * k_pair[1];
    complex ratio = values[0];
    const complex w = z * (ratio * c1 + c2);
    const double e = 1.0 / complex_abs(w);
    c = c * e;
    c = c * (e * std::conj(w));  // c/w without forming |w|²
    values[0] = s * c;
    for (int j = 2; j <= count; ++j) {
        const complex next_ratio = values[j - 1];
        c = c * ratio;
        values[j - 1] = s * c;
        ratio = next_ratio;
    }
}

}  // namespace quorvane::detail
