// airy_continuation: K(ν, ζ) for an argument ζ in the left half-plane, the form the Airy
// kernel needs (Ai and Ai' are K of order 1/3 and 2/3 at ζ = (2/3)·z^(3/2)).
//
// With ζ' = −ζ (Re ζ' >= 0) and m = −1 for Rotation::minus_pi, else +1
// (DLMF 10.34.2):
//     K(ν, ζ'·e^(imπ)) = e^(−imπν)·K(ν, ζ') − imπ·I(ν, ζ').
// I(ν, ζ') comes from the power series (|ζ'| <= 2 or |ζ'|²/4 <= ν + n), the large-argument
// expansion (|ζ'| >= large_z_bound) or the Miller recurrence (in between); K(ν, ζ') from
// k_evaluate. In the scaled form the result is multiplied by e^ζ: the K part goes through
// continuation_combine (factor e^(−2ζ')), the I part takes the phase e^(i·Im ζ).
//
// count is 1 or 2 (a larger count is treated as 2): values[0] receives the continued K(ν),
// and for count 2 values[1] the continued K(ν + 1), which the Airy kernel uses for the
// derivative in ζ. result: zeroed, the number of members whose two parts both underflowed in
// the scaled form (then zero); overflow; no_convergence when a method did not converge.
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/k_methods.hpp"
#include "methods/airy_methods.hpp"

namespace quorvane::detail {

void airy_continuation(complex z, double order, Scaling scaling, Rotation rotation, int count,
                       complex* values, SequenceResult& result, const Limits& limits) {
    result = SequenceResult{};
    const int n = count >= 2 ? 2 : 1;
    const complex zr = -z;
    const double a = complex_abs(z);
    const double top_order = order + (n - 1);

    // I(ν + j − 1, ζ'), j = 1..n, into values. The tests are those of i_evaluate's series and
    // large-|z| regions (select/regions.hpp) for these orders (ν + n − 1 <= 5/3, so μ² <= 2|ζ'|
    // at every |ζ'| >= large_z_bound), written here because this method lies below select/;
    // in between Miller's recurrence is taken without i_evaluate's pre-test (such members lie
    // far inside the double range).
    SequenceResult i_result;
    if (a <= 2.0 || a * a * 0.25 <= top_order + 1.0) {
        // Members that the series sets to zero are used as they are.
        i_power_series(zr, order, scaling, n, values, i_result, limits);
    } else if (a >= limits.large_z_bound) {
        i_asymptotic(zr, order, scaling, n, values, i_result, limits);
        if (!i_result.ok()) {
            result.outcome = i_result.outcome;
            return;
        }
    } else {
        i_miller(zr, order, scaling, n, values, i_result, limits);
        if (!i_result.ok()) {
            result.outcome = i_result.outcome;
            return;
        }
    }

    // K(ν + j − 1, ζ'), j = 1..n. A positive count arises only for plain values with
    // Re ζ' > exp_limit_reduced: the zeroed K members lie below the rescale threshold while the
    // I part is of the size of their reciprocal, so they are negligible in the sum and enter
    // as zero (reporting them as an overflow would refuse a representable value).
    complex k_values[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
    SequenceResult k_result;
    k_evaluate(zr, order, scaling, n, k_values, k_result, limits);
    if (!k_result.ok()) {
        result.outcome = k_result.outcome;
        return;
    }
    for (int j = 0; j < k_result.zeroed && j < n; ++j) k_values[j] = complex(0.0, 0.0);

    // Factors of the K part, e^(−imπν), and of the I part, −imπ (with the phase e^(i·Im ζ) of
    // the scaling).
    complex k_factor;
    complex i_factor;
    continuation_factors(z, order, scaling, rotation, k_factor, i_factor);

    int k_term_count = 0;
    for (int j = 0; j < n; ++j) {
        complex k_part = k_values[j];
        complex i_part = values[j];
        if (scaling != Scaling::plain) {
            bool both_zero = false;
            continuation_combine(zr, k_part, i_part, both_zero, limits, k_term_count);
            result.zeroed += both_zero ? 1 : 0;
        }
        values[j] = k_factor * k_part + i_factor * i_part;
        k_factor = -k_factor;  // e^(−imπ(ν + 1)) = −e^(−imπν)
    }
}

}  // namespace quorvane::detail
