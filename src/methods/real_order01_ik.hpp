// I and K of orders 0 and 1 at real x > 0 in real arithmetic, from the generated fits of
// real_order01_ik_tables.cpp (tools/gen_real_order01_ik.py). Conventions: see core/core.hpp.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// I(order, x), order 0 or 1, x > 0 finite; times e^(−x) when scaled. The caller keeps plain
// values to x <= 700 (e^x stays finite and the value is far below the largest double).
double real_order01_i(int order, double x, Scaling scaling);

// K(order, x), order 0 or 1, x > 0 finite, x >= 1e-300 (1/x of K1 finite); times e^x when
// scaled. Plain values below the normal range come back subnormal, or 0 below that range.
double real_order01_k(int order, double x, Scaling scaling);

namespace real_order01_ik_tables {
extern const double i0_small[8];
extern const double i1_small[7];
extern const double k0_small[8];
extern const double k1_small[7];
extern const double i0_table[20][13];
extern const double i0_tail[9];
extern const double i1_table[20][13];
extern const double i1_tail[9];
extern const double k0_table[20][14];
extern const double k0_tail[9];
extern const double k1_table[20][14];
extern const double k1_tail[9];
}  // namespace real_order01_ik_tables

}  // namespace quorvane::detail
