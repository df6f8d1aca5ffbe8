// The real-axis region of J and Y of large order away from the turning point, where the Debye
// forms (methods/real_debye_jy.cpp: DLMF 10.19.3 below x = ν, 10.19.6 above it) answer before
// the series, fractions and recurrences of real_j_value / real_y_value. Asked at the top of
// those compositions, inside the real-axis region of general order (real_general_region.hpp:
// one member, ν <= 150, x <= 1e6, the request flag already settled), so that the flags stay
// those of the general path. With t = (x − ν)/ν^(1/3):
//  * Reach of the sums (u_0 .. u_24, terms to 2^−56): measured over ν = 20 … 150 in steps of 5
//    and t in steps of 0.05, the forms answer everywhere beyond t = −5.35 (ν = 20) … −7.05
//    (ν = 150) below the turning point and t = 10.0 (ν = 20) … 8.3 (ν = 150) above it; the
//    region starts beyond both, at t <= −7.25 and t >= 10.25, so that the forms do not decline
//    inside it (they would then cost their full 25 terms before the older methods run).
//  * Accuracy: against mpmath (40 + ν/3 digits) at 3000 random points ν in [20, 150], t in
//    [−12, 12] and x up to 1000ν, max 3.1 ε for J and 3.2 ε for Y (relative below the turning
//    point, of the envelope above it) where the forms answer.
//  * Orders from 20 on (below that the band the forms leave out covers most of the axis).
//  * Speed: the forms cost about the same at every order (a few double-double operations, up to
//    25 terms), where the methods they replace take N = round(ν) recurrence steps: bench/real_axis
//    (3 runs, medians; best peer's time / ours, before → after): Y 50 at x 0.1–1 0.27 → 0.65,
//    1–5 0.18 → 0.65, 5–30 0.21 → 0.45; J 50 at 5–30 0.38 → 0.53; J 50 and Y 50 at 100–1000
//    0.34 and 0.33 → 0.66. Half or more of that time is the Debye sums.
// The turning band between stays with the older methods (accurate to 4 ε there, but N = round(ν)
// recurrence steps long).
#pragma once

#include <cmath>

#include "methods/real_debye_jy.hpp"
#include "select/real_general_region.hpp"

namespace quorvane::detail {

inline constexpr double real_debye_jy_min_order = 20.0;

// x <= ν − 7.25·ν^(1/3), i.e. (ν − x)³ >= 7.25³·ν (381.078…; no cube root on the way).
inline bool real_debye_jy_below_region(double nu, double x) {
    const double d = nu - x;
    return d > 0.0 && d * d * d >= 381.08 * nu;
}

// x >= ν + 10.25·ν^(1/3), i.e. (x − ν)³ >= 10.25³·ν (1076.89…).
inline bool real_debye_jy_above_region(double nu, double x) {
    const double d = x - nu;
    return d > 0.0 && d * d * d >= 1076.9 * nu;
}

inline bool real_large_order_jy_region(double nu, double x) {
    return nu >= real_debye_jy_min_order &&
           (real_debye_jy_below_region(nu, x) || real_debye_jy_above_region(nu, x));
}

// J leaves the ascending series its region (real_j_series_region, small x beside the order):
// there the series is the faster and the more accurate (bench/real_axis J 50, medians of 4 runs:
// x 0.1–1 91 ns by the series against 253 ns by the Debye form, x 1–5 117 against 282; the series'
// rows of the real-axis tables come out correctly rounded, the Debye form's within 2 ε).
inline bool real_large_order_j_region(double nu, double x) {
    return real_large_order_jy_region(nu, x) && !real_j_series_region(nu, x);
}

// Values beyond the real paths' range [1e-280, 1e280] (Y above it, J below it, at x below the
// turning point): there the general path decides the flag (overflow, underflow to 0), and the
// drivers keep that decision: where it gave flag 0 and a finite, nonzero value they take this
// value instead (bessel_j, bessel_y), so that the flags stay exactly the general path's. The
// general path lost up to 31 ε there (Y_65.72(0.00174484), Y_85(0.0196762) 10.8 ε). Orders as
// the real-axis region of general order (up to 150); true with the Debye value when it is a
// normal double outside [1e-280, 1e280].
inline bool real_large_order_jy_beyond_range(bool want_y, double nu, double x, double& value) {
    if (!(nu >= real_debye_jy_min_order && nu <= 150.0 && x > 0.0 &&
          real_debye_jy_below_region(nu, x)))
        return false;
    double v = 0.0;
    if (!real_debye_jy(nu, x, want_y, v)) return false;
    const double a = std::fabs(v);
    if (!(a >= 0x1p-1022 && a <= 1.7976931348623157e308)) return false;  // normal and finite
    if (a >= 1e-280 && a <= 1e280) return false;
    value = v;
    return true;
}

}  // namespace quorvane::detail
