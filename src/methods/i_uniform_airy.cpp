// i_uniform_airy: I(ν + j − 1, z), j = 1..count, for Re z >= 0 and orders at or above
// large_order_bound, from the Airy-type uniform expansion for large order (DLMF 10.20.4) of
// J at the rotated argument: I(μ, z) = e^(iμπ/2)·J(μ, −iz) for Im z > 0 (DLMF 10.27.6), and
// the mirror image for Im z <= 0, so that the kernel always sees Re zn >= 0, Im zn <= 0.
// The two highest members come from the kernel with the scaled Airy functions, the lower ones
// from the backward recurrence I(μ − 1) = I(μ + 1) + (2μ/z)·I(μ) at z itself. Overflow and
// underflow guards, scaling ranges, the restart after an underflow and the hand-back of the
// lowest members are those of i_uniform_debye.
// result: zeroed highest members, or overflow; open: 0, or m > 0 when values[0..m-1] are left
// to the caller (their orders lie below large_order_bound).
#include <algorithm>
#include <cmath>

#include "methods/airy_methods.hpp"
#include "methods/i_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void i_uniform_airy(complex z, double order, Scaling scaling, int count, complex* values,
                    SequenceResult& result, double large_order_bound, double tolerance,
                    double exp_limit, double exp_limit_reduced) {
    result = SequenceResult{};
    if (count < 1) return;
    int m = count;  // members still open: values[0..m-1]

    // Scaling ranges, indexed 1..3: near underflow, ordinary, near overflow.
    const ScaleRanges ranges = scale_ranges(tolerance);
    const double rescale_threshold = ranges.threshold;
    const double* up = ranges.up;
    const double* down = ranges.down;
    constexpr double log_two_sqrt_pi = 1.2655121234846454;  // ln(2√π), from Ai's leading term

    const bool lower = !(z.imag() > 0.0);  // Im z <= 0: the mirrored problem
    const complex zn(std::fabs(z.imag()), -z.real());
    const complex zb(z.real(), std::fabs(z.imag()));

    // The order split as ν = k0 + θ·2/π with k0 an integer: k0 mod 4 and the fraction come
    // from ν mod 4 (exact), so that no order is converted to an integer it may not fit.
    const double reduced = std::fmod(order, 4.0);
    const int k0_mod4 = reduced >= 0.0 ? static_cast<int>(reduced) : 0;
    const double theta = (reduced - k0_mod4) * 1.5707963267948966;
    const complex quarter_powers[4] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
    // e^(iπ(ν + m − 1)/2), conjugated for the mirrored problem.
    auto phase_of_highest = [&](int open) {
        complex c = complex(std::cos(theta), std::sin(theta)) *
                    quarter_powers[(k0_mod4 + (open - 1) % 4) % 4];
        return lower ? std::conj(c) : c;
    };
    const complex step = lower ? complex(0.0, 1.0) : complex(0.0, -1.0);

    complex prefactor, airy_argument, log_term, root_term, airy_term_sum, airy_slope_sum;

    // Exponent of the leading term at order mu, with the kernel outputs of that order. It is
    // root − log (plain) or root − log − Re zb (scaled), split as
    //   rest = −log + mu²/(zb + root)   (= root − zb − log, formed without cancellation)
    // plus zb (plain) or i·Im zb (scaled). The range decisions use its real part from the
    // kernel; the value takes the exponent from airy_type_exponent, in double-double
    // arithmetic and split in two, with the remainder of the Airy argument, so that it carries
    // no error of size (|mu| + |z|)·eps.
    const complex exact_shift =
        scaling == Scaling::plain ? complex(0.0, 0.0) : complex(-zb.real(), 0.0);
    auto exponent_rest = [&](double mu) { return -log_term + mu * (mu / (zb + root_term)); };
    auto exponent_real = [&](complex rest) {
        return scaling == Scaling::plain ? rest.real() + zb.real() : rest.real();
    };

    // Check of the whole sequence on its lowest member.
    {
        const double mu0 = std::max(order, 1.0);
        airy_type_expansion(zn, mu0, true, tolerance, prefactor, airy_argument, log_term, root_term,
                            airy_term_sum, airy_slope_sum);
        const double x = exponent_real(exponent_rest(mu0));
        if (i_sequence_out_of_range(x, count, values, result, exp_limit)) return;
    }

    for (int pass = 0; pass <= count; ++pass) {
        complex start[2];
        int r = 2;
        double failing_exponent = 0.0;
        bool failed = false;
        complex c = phase_of_highest(m);
        const int direct = std::min(2, m);
        for (int i = 1; i <= direct; ++i) {
            const int p = m - i + 1;
            const double mu = order + (m - i);
            airy_type_expansion(zn, mu, false, tolerance, prefactor, airy_argument, log_term,
                                root_term, airy_term_sum, airy_slope_sum);
            const complex rest = exponent_rest(mu);
            double x = exponent_real(rest);
            if (std::fabs(x) > exp_limit) {
                failing_exponent = x;
                failed = true;
                break;
            }
            if (i == 1) r = 2;
            if (std::fabs(x) >= exp_limit_reduced) {
                // Refined estimate of the size, with the prefactor and the leading size of the
                // scaled Airy function; it decides the range and the failure only.
                x += std::log(complex_abs(prefactor)) -
                     0.25 * std::log(complex_abs(airy_argument)) - log_two_sqrt_pi;
                if (std::fabs(x) > exp_limit) {
                    failing_exponent = x;
                    failed = true;
                    break;
                }
                if (i == 1) r = x < 0.0 ? 1 : 3;
            }
            complex s_high, s_low, point, point_low;
            airy_type_exponent(zn, mu, Family::i, exact_shift, airy_argument, s_high, s_low, point,
                               point_low);
            const complex ai = scaled_airy_ai(point, 0);
            const complex aip = scaled_airy_ai(point, 1);
            complex v = prefactor * (ai * (airy_term_sum + point * point_low * airy_slope_sum) +
                                     aip * (airy_slope_sum + point_low * airy_term_sum));
            const double e = std::exp(s_high.real()) * up[r];
            v = v * complex(e * std::cos(s_high.imag()), e * std::sin(s_high.imag())) *
                complex(1.0 + s_low.real(), s_low.imag());
            if (r == 1) {
                int flag = 0;
                underflow_check(v, flag, rescale_threshold, tolerance);
                if (flag != 0) {
                    failing_exponent = x;
                    failed = true;
                    break;
                }
            }
            if (lower) v = std::conj(v);
            v = v * c;
            start[i - 1] = v;
            values[p - 1] = v * down[r];
            c = c * step;
        }

        if (!failed) {
            if (m <= 2) return;
            i_backward_recurrence(z, order, m, start[0], start[1], r, values, tolerance);
            return;
        }

        // A directly computed member overflows or underflows.
        if (!i_uniform_restart(z, order, scaling, failing_exponent, m, values, result,
                               large_order_bound, tolerance, exp_limit, exp_limit_reduced))
            return;
    }
}

}  // namespace quorvane::detail
