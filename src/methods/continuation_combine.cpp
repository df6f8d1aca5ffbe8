// continuation_combine: brings the K part of a continuation formula to the scaling of the
// result and drops a pair of parts that both underflow.
//
// A continuation into the left half-plane forms each member from a K part evaluated at the
// reflected argument z' (Re z' >= 0) and an I part (DLMF 10.34.2). In the scaled form the K part
// arrives as K(z')·e^(z') and the result needs K(z')·e^(−z'), a further factor e^(−2z') that can
// underflow. The size is tested through logarithms, ln|K part| − 2 Re z', so that no intermediate
// value underflows: a K part below underflow_bound (limits.underflow_limit, 1000·smallest normal,
// 2.2e-305) becomes zero without forming the exponential; otherwise the factor is applied with its
// phase e^(−2i·Im z') from the exact argument. When the larger modulus of the two parts is then at
// or below underflow_bound, both become zero and both_underflow is set. So every member above that
// bound is kept.
//
// k_term_count counts consecutive members whose K part survived the factor (the callers start
// it at 0 for a sequence); it is reset to 0 when both parts are zeroed. No error is reported.
#include <cmath>

#include "methods/k_methods.hpp"

namespace quorvane::detail {

void continuation_combine(complex z, complex& k_term, complex& i_term, bool& both_underflow,
                          const Limits& limits, int& k_term_count) {
    const double underflow_bound = limits.underflow_limit;
    both_underflow = false;
    double k_abs = complex_abs(k_term);
    const double i_abs = complex_abs(i_term);

    if (k_term != complex(0.0, 0.0) && k_abs != 0.0) {
        // Logarithm of the modulus of K(z')·e^(−z'): the exponent test needs no exponential.
        const double log_modulus = -z.real() - z.real() + std::log(k_abs);
        const complex k_scaled = k_term;
        k_term = complex(0.0, 0.0);
        k_abs = 0.0;
        if (log_modulus >= std::log(underflow_bound)) {
            // K part times e^(−2z'), without logarithms: the test above bounds Re z' by
            // (ln|K part| − ln underflow_bound)/2 < 706 (|K part| is a double, the bound at
            // least 1000·smallest normal), so e^(−Re z') is a normal double, and the product
            // after the first factor lies between |K part| and the result: every intermediate
            // stays in range. The phase e^(−2i·Im z')
            // comes from the exact argument 2·Im z' (a rounded log(K part) − 2z' would carry
            // an error of about |Im z'|·1e-16 into it).
            const double y2 = 2.0 * z.imag();
            const double half = std::exp(-z.real());
            k_term = ((k_scaled * half) * half) * complex(std::cos(y2), -std::sin(y2));
            k_abs = complex_abs(k_term);
            ++k_term_count;
        }
    }

    // Strict test: a pair whose larger modulus equals the bound is zeroed. A NaN part is kept,
    // so that a failure upstream is not turned into an underflow.
    if (!(k_abs <= underflow_bound && i_abs <= underflow_bound)) return;
    k_term = complex(0.0, 0.0);
    i_term = complex(0.0, 0.0);
    both_underflow = true;
    k_term_count = 0;
}

}  // namespace quorvane::detail
