// The real-axis region of J, Y, I, K of general real order: which requests the real-arithmetic
// compositions (real_j_value … real_k_value, below) take, and, inside them, which method serves
// which part of the (ν, x) plane. Each predicate states its reason or the measurement behind it.
// A request outside the region, or one whose composition declines (returns false: a method did
// not converge, or the value is near the ends of the double range), goes to the general
// complex path, which also keeps every flag other than the request's significance flag.
#pragma once

#include <cmath>

#include "core/core.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

// The request as a whole: z on the positive real axis (Im z = +0 or −0: both are the same point
// for these functions at x > 0, and the general path treats them alike), up to
// real_general_members_max members whose orders reach at most 150 (the recurrences take
// N = round(ν) steps of about 5 ns; above that the general path's large-order forms are as
// fast, and the real-axis tables that measure these paths reach order 100), x up to 1e6 (the
// phase reduction of the Hankel expansions), and a request flag (significance) of 0 or 3, so
// that the flag is already settled: the general path computes values with the same flag there.
// Single values of order 0 or 1 have generated approximations of their own (their regions,
// asked first); sequences from order 0 or 1 take those for their first members (see
// real_general_members). Sequences of Y are taken as those of J, I and K:
// measured by tools/real_sequence_accuracy.py (150 random sequences of 5 members, orders 0 … 44,
// x 0.1 … 316, against mpmath) max 4.9 ε / mean 0.70 ε member by member, against 20.8 ε /
// 2.67 ε from one Hankel evaluation.
inline constexpr int real_general_members_max = 16;
inline bool real_general_request(complex z, double order, int count, int request_flag) {
    return (request_flag == 0 || request_flag == 3) && count >= 1 &&
           count <= real_general_members_max && z.imag() == 0.0 && z.real() > 0.0 &&
           z.real() <= 1e6 && order >= 0.0 && order + (count - 1) <= 150.0 &&
           (count > 1 || (order != 0.0 && order != 1.0));
}

// Values the compositions hand back: finite and inside [1e-280, 1e280], so that nothing near
// underflow or overflow (where the general path zeroes members or flags them) is answered here.
// Plain K in real_k_plain_from_scaled_region is the exception: its scaled value is checked
// instead, and the plain one goes down into the subnormal range (and to 0) with flag 0, as the
// general path answers there (its members zeroed as underflowing are formed again from the
// scaled values, k_real_underflow_region); e^(−x) is applied in two halves in double-double
// above real_k_split_exponent_above (where plain K reaches 1e-280: the general path's range
// until now), since e^(−x) alone leaves the normal range at x > 708.4.
inline bool real_value_in_range(double v) {
    const double a = v < 0.0 ? -v : v;
    return a >= 1e-280 && a <= 1e280;
}
inline constexpr double real_k_split_exponent_above = 640.0;

// Where plain K is formed from the scaled value without a bound of its own: x >= 20 (the
// large-x expansions) and ν < 20. Plain K falls below 1e-280 from x ≈ 640 on, and the
// general path was taken there (bench/real_axis K 1/3 and K 10.3 at 100–1000: about 40 % of
// the points, 320–410 ns against 110–120 at 30–100). Measured on the real-axis table near
// underflow (K at x ≈ 640 … 705, orders 4 … 99): at ν < 20 the errors are 0–2.5 ε either way;
// at larger orders the scaled real path moves them both ways (K 52.84 (684.47) 0.95 -> 2.9 ε),
// and those orders are left to the general path and the large-order forms.
inline constexpr double real_k_plain_from_scaled_order_below = 20.0;
inline bool real_k_plain_from_scaled_region(double nu, double x) {
    return x >= 20.0 && nu < real_k_plain_from_scaled_order_below;
}
// Inside that region plain K is 0 from x = 750 on: K_ν(x) <= √(π/(2x))·e^(−√(ν² + x²) +
// ν·asinh(ν/x)) (the uniform expansion's leading term, DLMF 10.41.4, which bounds K from above
// at ν >= 1/2; below, K_ν <= K_1/2 = √(π/(2x))·e^(−x)) is at most about 7e-328 at ν < 20 and
// x >= 750, below half the smallest subnormal (2.5e-324), so the value rounds to 0 there.
inline constexpr double real_k_plain_zero_from = 750.0;

// Temme's series against Steed's fractions for the pair at the reduced order (|μ| <= 1/2),
// measured over μ = −1/2 … 1/2 in steps of 1/16 (max error in ε, for Y of the envelope
// √(J² + Y²), for K relative, scaled):
//   Y_μ, Y_μ+1, Temme / Steed (the fraction by its numerators and denominators, with Miller's
//     pair for J): x = 0.75: 1.9 / 6.7; 1: 2.1 / 2.6; 1.25: 1.4 / 3.0; 1.5: 2.3 / 1.4;
//     1.75: 1.5 / 1.3; 2: 2.0 / 1.8; 2.25: 2.5 / 0.9; 2.5: 4.1 / 1.0; 3: 4.6 / 0.8;
//     3.5: 4.8 / 1.3; 4: 9.9 / 0.9; 5: 27 / 0.6 (the alternating series cancels as x grows,
//     the fraction converges faster; below x = 2 it takes over 45 steps). The fraction in its
//     Lentz form, before: 1.5: 16; 2: 12.7; 2.5: 6.9; 3: 6.2; 4: 4.5; 5: 2.3.
//   K_μ, K_μ+1, Temme / Steed (its sums compensated): x = 1: 2.9 / 4.9; 1.25: 4.5 / 4.3;
//     1.4: – / 3.7; 1.5: 7.6 / 3.6; 2: 12 / 2.6; 3: 168 / 2.5 (the series' f_k change sign
//     once ln(2/x) does). Steed's sums in double, before: 1: 10; 1.25: 6.6; 1.5: 5.5; 2: 5.7;
//     3: 6.0.
inline bool real_temme_y_region(double x) { return x <= 2.0; }
inline bool real_temme_k_region(double x) { return x <= 1.4; }

// The large-x expansion of K at μ, μ + 1 (real_k_asymptotic) instead of Steed's fraction:
// x >= 20, where it reaches double precision in at most 15 terms without a division on its
// chain (Steed's fraction takes 13 steps at x = 30, 9 at 100, each with a division on it).
inline bool real_k_asymptotic_region(double x) { return x >= 20.0; }

// K of larger order at large x from the expansion at ν itself, without the N steps of the
// forward recurrence: ν >= 8 and ν² <= 8x (the terms then peak at a modest size and number
// about ν; measured K_50 at x 100 … 1000: the recurrence route 660 ns, the general path 500).
inline bool real_k_order_asymptotic_region(double nu, double x) {
    return x >= 20.0 && nu >= 8.0 && nu * nu <= 8.0 * x;
}

// Half-integer orders ν = n + 1/2 (the reduced order ±1/2) of Y: the pair at −1/2, 1/2 from
// the closed forms Y_−1/2 = J_1/2, Y_1/2 (methods/half_integer_closed_form, right to about an
// ulp: J 1.0, Y 1.5 ε against mpmath) instead of Temme's series, Steed's fraction or the
// Hankel expansions, then forward recurrence: Y_2.5 at x 1 … 5 237 → 53 ns, Y_5.5 at 5 … 20
// 346 → 74 ns. (For J the pair would only replace the normalisation of Miller's recurrence,
// which stays: measured no faster.)
inline bool real_half_integer_pair(double mu) { return mu == 0.5 || mu == -0.5; }

// The Hankel expansions for J and Y at the reduced orders μ, μ + 1 (|μ| <= 1/2): x >= 20, where
// their smallest term is below 1e-17 (real_hankel_asymptotic).
inline bool real_hankel_region(double x) { return x >= 20.0; }

// Forward recurrence of J from the reduced orders (x >= 20), against the ratio fraction at ν
// with backward recurrence: measured over the real-axis tables (J rows at x >= 20, t = (x −
// ν)/x^(1/3)), max error in ε forward / backward: t < −3: 1e84 / 6.2; −2…−1: 774 / 6.7;
// −1…0: 35 / 13.8; 0…1: 5.6 / 15.8; 1…2: 17 / 72; 2…7: 6.4 / 99; beyond: 8.2 / 1e16.
// Forward up to the turning point, ν <= x.
inline bool real_j_forward_region(double nu, double x) { return nu <= x; }

// The ascending series of J where its cancellation check (sum of moduli at most 4 times the
// sum, which the series makes itself) can pass: measured over ν = 0 … 150 in steps of 1/16 and
// x in steps of 0.0005 up to 4·√(ν + 1), the check passes only up to x = 1.6651·√(ν + 1)
// (x²/4 = 0.693·(ν + 1): the moduli sum to about e^(x²/(2(ν+1))) times the sum), so the
// series is not tried beyond x²/4 = 0.7·(ν + 1), where it ran all its terms only to decline.
inline bool real_j_series_region(double nu, double x) { return 0.25 * x * x <= 0.7 * (nu + 1.0); }
inline constexpr double real_j_series_cancellation = 4.0;

// The ascending series of I (positive terms, no cancellation): where it needs few terms,
// x²/4 <= 4(ν + 1) or x <= 2.
inline bool real_i_series_region(double nu, double x) {
    return x <= 2.0 || 0.25 * x * x <= 4.0 * (nu + 1.0);
}

// The ratio fraction with backward recurrence for I: the fraction needs about x − ν steps
// before it converges, each about 8 ns (a division on its chain); the general path's large-order
// forms take about 750 ns (I_50 at x 100 … 1000, 1600 ns by the fraction) but lose up to 32 ε
// at x well above ν. Taken while x <= ν + 100.
inline bool real_i_fraction_region(double nu, double x) { return x <= nu + 100.0; }

// Forward recurrence of I from the large-x expansions at μ, μ + 1 (x >= 20): the recurrence
// runs against I's decay in the order, and an error δ of the start grows into a part
// (−1)^n·K of relative size about δ·e^(ν²/x)/2 at ν (I_ν ≈ e^x·e^(−ν²/(2x))/√(2πx),
// K_ν ≈ √(π/(2x))·e^(−x)·e^(ν²/(2x))). Measured with ν² <= x·(ln(4x) − 2): up to 248 ε (I_67.18
// at 803.563), with ν² <= 2x: 8.0 ε (I_26.34 at 423.285); taken for ν² <= x, an amplification
// below 1.4.
inline bool real_i_forward_region(double nu, double x) { return x >= 20.0 && nu * nu <= x; }

// The large-x expansion of I: x >= 20 (its e^(−2x) part below 1e-17), and the expansion itself
// declines when its terms grow or cancel (orders above about √x).
inline bool real_i_asymptotic_region(double x) { return x >= 20.0; }

// The start L = ν + M of Miller's recurrence for J (real_j_miller), M = real_j_miller_steps:
// L >= max(ν, x) + 8·x^(1/3) + 2. The pair it yields at an order s carries a part
// (J_L+1/Y_L+1)·Y_s of Y beside J_s; measured with mpmath over x = 0.2 … 150 and ν = 0 … 150
// (tools/j_miller_start.py), the smallest L with
// |J_L+1/Y_L+1| <= 2^−57·|J_s/Y_s|, s = max(ν, x), lies at max(ν, x) + d with d <= 7.8·x^(1/3)
// for x >= 1 (6.5 at x = 0.5; less where ν > x), so this start keeps that part below 2^−57 of
// J, with a margin of at least one order. (The ratio fraction at an order past x + 2·x^(1/3) + 2,
// carried down, served before: the fraction's Lentz steps cost two divisions each, and it was
// 1-3 ε off where Miller's start is within 0.6 ε, J_11.3/J_10.3 at x = 1.5 … 4.5.)
inline int real_j_miller_steps(double nu, double x, double cbrt_x) {
    const double start = (nu > x ? nu : x) + 8.0 * cbrt_x + 2.0;
    return static_cast<int>(std::ceil(start - nu));
}

// The compositions (select/real_general_evaluate.cpp): J_ν(x), Y_ν(x), I_ν(x), K_ν(x) for
// ν >= 0, x > 0, K and I plain or scaled (J and Y are the same scaled on the real axis). false:
// the request is left to the general path.
bool real_j_value(double nu, double x, double& value);
bool real_y_value(double nu, double x, double& value);
bool real_i_value(double nu, double x, Scaling scaling, double& value);
bool real_k_value(double nu, double x, Scaling scaling, double& value);

// The members family(ν + j, x), j = 0..count−1 (count <= real_general_members_max), each from
// the composition above (members of order 0 and 1 from the generated approximations of those
// orders, as their single values), into values (imaginary parts 0); false, with values untouched, when
// any member declines (the request then goes to the general path whole).
enum class RealFamily { j, y, i, k };
bool real_general_members(RealFamily family, double order, double x, Scaling scaling, int count,
                          complex* values);

}  // namespace quorvane::detail
