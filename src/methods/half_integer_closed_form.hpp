// J, Y, I, K of order 1/2, and K of order n + 1/2, at real x > 0 in real arithmetic, by their
// closed forms. Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// Family j (J), y (Y), i (I) or k (K) of order 1/2 at x > 0 finite, x >= 1e-300; scaled as the
// drivers scale (J, Y: factor 1 on the real axis; I: e^(−x); K: e^x). The caller keeps plain I
// to x <= 700.
enum class HalfFamily : int { j, y, i, k };
double half_order_closed_form(HalfFamily family, double x, Scaling scaling);

// K(n + 1/2, x), 0 <= n <= half_integer_k_largest_n, x >= 1e-300 (the caller keeps the value
// finite); times e^x when scaled.
constexpr int half_integer_k_largest_n = 12;
double half_integer_k(int n, double x, Scaling scaling);

}  // namespace quorvane::detail
