// i_uniform: I(ν + j − 1, z), j = 1..count, for Re z >= 0 on the large-order path. Chooses the
// uniform form by the direction of z (the Airy-type form within 30° of the imaginary axis,
// |Im z| > airy_type_form_ratio·|Re z|, else the Debye form). Without an order shift the form
// computes the whole sequence. With one, the form gives the pair of orders g, g + 1 with
// g = ν + count − 1 + order_shift >= large_order_bound, and the backward recurrence
// I(μ − 1) = I(μ + 1) + (2μ/z)·I(μ) (DLMF 10.29.1) runs down through the wanted members,
// carried in one of three scaling ranges (times 1/tol, 1 or tol) as the values grow.
// result: zeroed highest members, or the overflow of a form; open: 0, or m > 0 when
// values[0..m-1] are left to the caller (all of them when a member of the raised pair
// underflows).
#include <algorithm>
#include <cmath>

#include "methods/i_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void i_uniform(complex z, double order, Scaling scaling, int count, complex* values,
               SequenceResult& result, int order_shift, const Limits& limits) {
    const double tolerance = limits.tolerance;
    result = SequenceResult{};
    if (count < 1) return;
    const bool airy_form = takes_airy_type_form(z);
    auto form = airy_form ? &i_uniform_skeleton<IAiryForm> : &i_uniform_skeleton<IDebyeForm>;

    if (order_shift <= 0) {
        form(z, order, scaling, count, values, result, limits);
        return;
    }

    // The pair at the raised order g (values in their true size, scaled when asked).
    const double top = order + (count - 1);
    const double g = top + order_shift;
    complex pair[2];
    SequenceResult w;
    form(z, g, scaling, 2, pair, w, limits);
    if (!w.ok()) {
        result.outcome = w.outcome;
        return;
    }
    if (w.zeroed > 0) {
        // The raised pair underflows: the whole sequence is left to another method.
        result.open = count;
        return;
    }

    // Starting range from the size of the member of order g.
    const double b1 = limits.rescale_threshold;
    const double b2 = 1.0 / b1;
    const double bounds[4] = {0.0, b1, b2, b2};
    const double a = complex_abs(pair[0]);
    int r;
    double carry;
    if (a <= b1) {
        r = 1;
        carry = 1.0 / tolerance;
    } else if (a < b2) {
        r = 2;
        carry = 1.0;
    } else {
        r = 3;
        carry = tolerance;
    }
    double bound = bounds[r];
    double back = 1.0 / carry;

    complex s1 = carry * pair[1];  // order g + 1
    complex s2 = carry * pair[0];  // order g
    const complex rz = 2.0 / z;

    // Moves the carried pair to the next range when the true value c outgrows the current one.
    auto range_test = [&](complex c) {
        if (r >= 3 || !(std::max(std::fabs(c.real()), std::fabs(c.imag())) > bound)) return;
        ++r;
        bound = bounds[r];
        s1 = s1 * back;
        s2 = c;
        carry = carry * tolerance;
        back = 1.0 / carry;
        s1 = s1 * carry;
        s2 = s2 * carry;
    };

    // Down to the highest wanted order.
    for (int k = order_shift; k >= 1; --k) {
        const complex t = s2;
        s2 = (top + k) * rz * t + s1;
        s1 = t;
        range_test(s2 * back);
    }
    values[count - 1] = s2 * back;
    if (count == 1) return;

    // Down through the wanted members.
    for (int j = count - 1; j >= 1; --j) {
        const complex t = s2;
        s2 = (order + j) * rz * t + s1;
        s1 = t;
        const complex c = s2 * back;
        values[j - 1] = c;
        range_test(c);
    }
}

}  // namespace quorvane::detail
