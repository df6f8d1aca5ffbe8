// k_evaluation_order: the order at which the K and Hankel drivers evaluate K. An order below
// 1e−150 is evaluated as order 0: K(ν) is even in ν, so the values differ by a relative amount
// of order ν², and the unit factors by ν, far below double precision, while the K routines
// divide by the order's fractional part (a subnormal one gives no value). Every other order
// (also a negative, NaN or infinite one, which the input check refuses) is returned as it is.
#include "select/select.hpp"

namespace quorvane::detail {

double k_evaluation_order(double order) { return (order > 0.0 && order < 1e-150) ? 0.0 : order; }

}  // namespace quorvane::detail
