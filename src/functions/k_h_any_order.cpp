// k_any_order, h1_any_order, h2_any_order: K and the Hankel functions at any real order (see
// functions/any_order.hpp). K is even in the order; H⁽¹⁾ and H⁽²⁾ at a negative order are the
// driver's value at −ν times e^(±iμπ), or (−1)^m at a negative integer −m.
#include <cmath>
#include <limits>

#include "functions/any_order.hpp"
#include "functions/functions.hpp"

namespace quorvane::detail {

namespace {

constexpr complex plus_infinity(std::numeric_limits<double>::infinity(), 0.0);

void hankel_any_order(int kind, complex z, double nu, Scaling scaling, int count, complex* r,
                      int& flag) {
    int underflow_count = 0;
    if (z.real() == 0.0 && z.imag() == 0.0) {
        fill(r, count, plus_infinity);
        flag = 2;
        return;
    }
    const bool negative = nu < 0.0;
    const double mu = -nu;
    hankel_h(z, negative ? mu : nu, scaling, kind, count, r, underflow_count, flag);
    if (!negative || failed(flag)) return;
    if (std::trunc(nu) == nu) {
        alternate_signs(r, count, mu);
        return;
    }
    double sn = 0.0;
    double cs = 0.0;
    sin_cos_pi(nu, sn, cs);
    const complex e = (kind == 1) ? complex(cs, -sn) : complex(cs, sn);
    for (int k = 0; k < count; ++k) r[k] = e * r[k];
}

}  // namespace

void k_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork&, int& flag) {
    if (z.real() == 0.0 && z.imag() == 0.0) {
        fill(r, count, plus_infinity);
        flag = 0;
        return;
    }
    int underflow_count = 0;
    bessel_k(z, std::fabs(nu), scaling, count, r, underflow_count, flag);
}

void h1_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                  const OrderWork&, int& flag) {
    hankel_any_order(1, z, nu, scaling, count, r, flag);
}

void h2_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                  const OrderWork&, int& flag) {
    hankel_any_order(2, z, nu, scaling, count, r, flag);
}

}  // namespace quorvane::detail
