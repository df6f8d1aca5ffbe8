// double_limits: the limits every driver passes down, derived from the machine constants of
// IEEE double once per process (function-local static: thread-safe initialisation). They depend
// on nothing else, so computing them once gives the same values as computing them per call.
// With D = log10(2)·(53 − 1) ≈ 15.65 the decimal digits of the 52-bit fraction:
//  * tolerance = max(ε, 1e-18), ε = 2^−52 the spacing at 1: the relative accuracy aimed at (the
//    floor 1e-18 would matter only for a wider significand);
//  * exp_limit = 2.303·(k·log10 2 − 3), k = min(|min_exponent|, max exponent) = 1021: the
//    natural exponent (2.303 ≈ ln 10) of the narrower end of the double range, the underflow
//    end 10^(−307.4), less 3 decimal orders of headroom, so that e^(±exp_limit) times a factor
//    up to 1000 stays normal: ≈ 700.92;
//  * exp_limit_reduced = exp_limit − 2.303·D (at most 41.45, i.e. D = 18): a value e^x with |x|
//    beyond it would leave the range once multiplied by 1/tolerance or tolerance, so the
//    routines carry such values rescaled or decide overflow/underflow from the exponent:
//    ≈ 664.87;
//  * large_z_bound = 1.2·D + 3 ≈ 21.78: from this |z| on the terms of the large-|z| expansion
//    fall below 10^−D before they start to grow, so it is accurate to full precision;
//  * large_order_bound = 10 + 6·(D − 3) ≈ 85.92: from this order on the uniform (Debye and
//    Airy-type) expansions reach D digits with their tabulated terms;
//  * total_loss_bound = min(0.5/tolerance, 0.5·(2^31 − 1)) = 1073741823.5: |z| or an order
//    beyond it leaves no correct digit after the reduction of the argument (and would not fit
//    the 32-bit integers of the host's callers); partial_loss_bound, its square root, is where
//    half the digits are lost. The Airy functions see |z|^(3/2) in ζ: their bounds are the
//    (2/3)-th powers;
//  * underflow_limit = 1000·smallest normal: below it a value counts as underflowing (three
//    decimal orders above the subnormal range); rescale_threshold = underflow_limit/tolerance
//    (formed as smallest normal·(1/tolerance)·1000, exact: powers of two times 1000): values
//    below it are carried times 1/tolerance so that they keep their digits.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/core.hpp"

namespace quorvane::detail {

namespace {
Limits derive() {
    Limits p{};
    p.tolerance = std::max(machine::epsilon, 1.0e-18);
    const double r1m5 = math::log10_2;
    const int k = std::min(std::abs(machine::min_exponent), std::abs(machine::max_binary_exponent));
    p.exp_limit = 2.303 * (k * r1m5 - 3.0);
    const double a = r1m5 * (machine::significand_digits - 1);
    p.digits = std::min(a, 18.0);
    p.exp_limit_reduced = p.exp_limit + std::max(-2.303 * a, -41.45);
    p.large_z_bound = 1.2 * p.digits + 3.0;
    p.large_order_bound = 10.0 + 6.0 * (p.digits - 3.0);
    p.total_loss_bound = std::min(0.5 / p.tolerance, 0.5 * machine::largest_int32);
    p.partial_loss_bound = std::sqrt(p.total_loss_bound);
    p.underflow_limit = 1000.0 * machine::smallest_normal;
    p.rescale_threshold = machine::smallest_normal * (1.0 / p.tolerance) * 1000.0;
    p.airy_total_loss_bound = std::pow(p.total_loss_bound, math::two_thirds);
    p.airy_partial_loss_bound = std::sqrt(p.airy_total_loss_bound);
    return p;
}
}  // namespace

const Limits& double_limits() {
    static const Limits limits = derive();
    return limits;
}

}  // namespace quorvane::detail
