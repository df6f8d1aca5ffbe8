// real_debye_ik: I_ν(x) and K_ν(x) of large order at real x > 0 by the uniform (Debye)
// expansions DLMF 10.41.3, 10.41.4 in real arithmetic,
//     I_ν(x) ~ e^(νη) / √(2π·s) · Σ u_k(t)/ν^k,      K_ν(x) ~ e^(−νη) · √(π/(2s)) · Σ (−1)^k u_k(t)/ν^k,
// s = √(ν² + x²), t = ν/s, νη = s − ν·asinh(ν/x) (so that (2πν)^(1/2)(1 + z²)^(1/4) = √(2π·s)
// and u_k(t)/ν^k = t^k·P_k(t²)/ν^k = P_k(t²)/s^k). The exponent is formed in double-double
// (an absolute error of it is the relative error of the value): s by a Newton step on the
// double root, ν·asinh(ν/x) = ν·ln w with w = (ν + s)/x, the logarithm from w = 2^k·m, a table
// of ln c at the centres c of 32 pieces of [1, 2) (real_debye_log_table.hpp) and
// 2·atanh((m − c)/(m + c)). The scaled exponents subtract x in double-double, so the
// cancellation of s − x far above the turning point costs nothing.
// Meant for ν >= 20 (the tabulated u_0 … u_14 reach double precision there) and any x > 0.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// value: I or K (family), plain or scaled (I·e^(−x), K·e^x); exponent: the exponent E of the
// factor e^E of that value (rounded to double), which the callers test against the range
// limits. Values near the bottom of the range come out subnormal or 0 as they round. false
// (result untouched) when e^E overflows (E > 708), or unless 20 <= ν < 1e150 and
// 0 < x < 1e150.
struct RealDebyeResult {
    double value = 0.0;
    double exponent = 0.0;
};
bool real_debye_ik(double nu, double x, Family family, Scaling scaling, RealDebyeResult& result);

// The number of terms u_0 … u_(n−1) that reach double precision at order ν and s = √(ν² + x²)
// (the first term left out below 2^−55 of the sum); 0 below the order where the tabulated
// terms are enough (ν < 20).
int real_debye_ik_terms(double nu, double s);

}  // namespace quorvane::detail
