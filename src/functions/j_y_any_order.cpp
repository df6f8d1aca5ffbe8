// j_any_order, y_any_order: J and Y at any real order (see functions/any_order.hpp). At a
// negative non-integer order the reflection needs both J(μ) and Y(μ), except at a half-odd
// order, where cos(μπ) = 0.
#include <cmath>
#include <limits>

#include "functions/any_order.hpp"
#include "functions/functions.hpp"

namespace quorvane::detail {

namespace {

constexpr complex minus_infinity(-std::numeric_limits<double>::infinity(), -0.0);

void j_or_y_any_order(bool is_j, complex z, double nu, Scaling scaling, int count, complex* r,
                      const OrderWork& work, int& flag) {
    int underflow_count = 0;
    const auto [zero_argument, negative, negative_integer, mu] = order_case(z, nu);
    complex* const a = work.first_term;
    complex* const b = work.second_term;
    complex* const s = work.scratch;

    // At a negative half-odd order cos(μπ) = 0: J(ν) = −sin(μπ)·Y(μ) and
    // Y(ν) = sin(μπ)·J(μ) need one evaluation only, whose flag is the element's. So Y(ν)
    // is finite at z = 0 (Y(−1/2, z) = √(2/(πz))·sin z → 0) and keeps its value where
    // Y(μ) would overflow while J(μ) underflows.
    double sn = 0.0;
    double cs = 0.0;
    if (negative && !negative_integer) sin_cos_pi(mu, sn, cs);
    const bool half_odd = negative && !negative_integer && cs == 0.0;
    if (!is_j && zero_argument && !half_odd) {
        fill(r, count, minus_infinity);
        flag = 0;
        return;
    }
    if (negative_integer) {
        if (is_j) {
            bessel_j(z, mu, scaling, count, r, underflow_count, flag);
        } else {
            bessel_y(z, mu, scaling, count, r, underflow_count, s, flag);
        }
        if (!failed(flag)) alternate_signs(r, count, mu);
        return;
    }
    if (negative) {
        if (zero_argument && is_j) {
            fill(r, count, minus_infinity);
            flag = 0;
            return;
        }
        if (is_j && series_is_first_term(z)) {
            j_i_negative_order_tiny_z(z, nu, r[0], flag);  // count is 1 here
            return;
        }
        if (half_odd) {
            if (is_j) {
                bessel_y(z, mu, scaling, count, r, underflow_count, s, flag);
            } else {
                bessel_j(z, mu, scaling, count, r, underflow_count, flag);
            }
            if (failed(flag)) {
                fill(r, count, failure_value(flag));
                return;
            }
            const double factor = is_j ? -sn : sn;
            for (int k = 0; k < count; ++k) r[k] = factor * r[k];
            return;
        }
        int flag_j = 0;
        bessel_j(z, mu, scaling, count, a, underflow_count, flag_j);
        int flag_y = 0;
        bessel_y(z, mu, scaling, count, b, underflow_count, s, flag_y);
        flag = combined_flag(flag_j, flag_y);
        if (failed(flag)) {
            fill(r, count, failure_value(flag));
            return;
        }
        for (int k = 0; k < count; ++k)
            r[k] = is_j ? cs * a[k] - sn * b[k] : cs * b[k] + sn * a[k];
        return;
    }
    if (is_j) {
        bessel_j(z, nu, scaling, count, r, underflow_count, flag);
    } else {
        bessel_y(z, nu, scaling, count, r, underflow_count, s, flag);
    }
}

}  // namespace

void j_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag) {
    j_or_y_any_order(true, z, nu, scaling, count, r, work, flag);
}

void y_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag) {
    j_or_y_any_order(false, z, nu, scaling, count, r, work, flag);
}

}  // namespace quorvane::detail
