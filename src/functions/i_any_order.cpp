// i_any_order: I at any real order (see functions/any_order.hpp). A negative integer order is
// I(m) itself; a negative non-integer order adds (2/π)·sin(μπ)·K(μ) to I(μ), with the K term
// formed so that neither e^(−Re z) nor the plain K overflows or underflows where the scaled
// result is representable.
#include <cmath>
#include <limits>

#include "functions/any_order.hpp"
#include "functions/functions.hpp"

namespace quorvane::detail {

namespace {

constexpr complex minus_infinity(-std::numeric_limits<double>::infinity(), -0.0);

// e^(−x) for x >= 0 as e^(−r)·2^(−m), r = x − m·ln 2 in [0, ln 2) with ln 2 split in two
// (the high part has trailing zero bits, so m·ln2_high is exact for m < 2^20): returns e^(−r)
// and sets m.
double reduced_exp_minus(double x, int& m) {
    constexpr double ln2_high = 6.93147180369123816490e-01;
    constexpr double ln2_low = 1.90821492927058770002e-10;
    m = 0;
    if (!(x > 700.0)) return std::exp(-x);
    const double q = std::floor(x / math::ln2);
    if (!(q < 1e6)) return 0.0;  // e^(−x) below 2^(−1e6): nothing survives
    m = static_cast<int>(q);
    return std::exp(-((x - q * ln2_high) - q * ln2_low));
}

}  // namespace

void i_any_order(complex z, double nu, Scaling scaling, int count, complex* r,
                 const OrderWork& work, int& flag) {
    int underflow_count = 0;
    const auto [zero_argument, negative, negative_integer, mu] = order_case(z, nu);
    complex* const a = work.first_term;
    complex* const b = work.second_term;

    if (negative_integer) {
        bessel_i(z, mu, scaling, count, r, underflow_count, flag);
        return;
    }
    if (!negative) {
        bessel_i(z, nu, scaling, count, r, underflow_count, flag);
        return;
    }
    if (zero_argument) {
        fill(r, count, minus_infinity);
        flag = 0;
        return;
    }
    if (series_is_first_term(z)) {
        j_i_negative_order_tiny_z(z, nu, r[0], flag);  // count is 1 here
        return;
    }
    int flag_i = 0;
    bessel_i(z, mu, scaling, count, a, underflow_count, flag_i);
    // The K term: plain, and multiplied by e^(−|Re z|) for a scaled result. For
    // Re z < 0 the scaled K (K·e^z) times e^(−i·Im z) is used instead: the same
    // product, but without the spurious overflow of the plain K, which grows like
    // e^|Re z| there while the scaled result stays representable.
    const bool scaled_k = scaling == Scaling::scaled && z.real() < 0.0;
    int flag_k = 0;
    bessel_k(z, mu, scaled_k ? Scaling::scaled : Scaling::plain, count, b, underflow_count,
             flag_k);
    // Scaled, Re z >= 0, and the plain K overflows while K·e^(−Re z) need not
    // (I(−2500.25, 1000)·e^(−1000) ≈ 1e183): K·e^(−Re z) from the scaled K at −z,
    // by K(μ, z) = e^(imπμ)·(K(μ, −z) + imπ·I(μ, z)) (DLMF 10.34.2; m = 1 when −z
    // is taken on the upper side, arg(−z) = arg z + π, else −1):
    //     K(μ, z)·e^(−Re z) = e^(imπμ)·(e^(i·Im z)·[K(μ, −z)·e^(−z)] + imπ·a),
    // a = I(μ, z)·e^(−Re z). Where K overflows, |I| < 1e-300: nothing cancels.
    const bool k_from_minus_z =
        scaling == Scaling::scaled && !scaled_k && flag_k == 2 && flag_i != 2;
    if (k_from_minus_z) {
        const complex w = -z;
        bessel_k(w, mu, Scaling::scaled, count, b, underflow_count, flag_k);
        if (!failed(flag_k)) {
            double sm = 0.0;
            double cm = 0.0;
            sin_cos_pi(mu, sm, cm);
            const double m = (w.imag() < 0.0) ? -1.0 : 1.0;
            const complex rot(cm, m * sm);
            const complex turn(std::cos(z.imag()), std::sin(z.imag()));
            const complex i_pi(0.0, m * math::pi);
            for (int k = 0; k < count; ++k) {
                b[k] = rot * (turn * b[k] + i_pi * a[k]);
                if (z.imag() == 0.0) b[k].imag(0.0);  // real on the positive axis
            }
        }
    }
    // A bad scaling selector fails the I evaluation (flag 1), while the K evaluation
    // (plain) would succeed: the element is an input error, shown as NaN.
    flag = combined_flag(flag_i, flag_k);
    if (failed(flag)) {
        fill(r, count, failure_value(flag));
        return;
    }
    double sn = 0.0;
    double cs = 0.0;
    sin_cos_pi(mu, sn, cs);
    const double factor = -math::two_over_pi * sn;  // (2/π)·sin(νπ), ν = −μ
    complex gk(factor, 0.0);
    int binary_shift = 0;
    if (scaling == Scaling::scaled && !k_from_minus_z) {
        if (scaled_k) {
            gk = factor * complex(std::cos(z.imag()), -std::sin(z.imag()));
        } else {
            // e^(−Re z) underflows beyond Re z ≈ 745 while K·e^(−Re z) need not:
            // e^(−x) = 2^(−m)·e^(−(x − m·ln 2)), the power of two applied last.
            gk = complex(factor * reduced_exp_minus(z.real(), binary_shift), 0.0);
        }
    }
    for (int k = 0; k < count; ++k) {
        const complex t = gk * b[k];
        r[k] = a[k] - complex(std::ldexp(t.real(), -binary_shift),
                              std::ldexp(t.imag(), -binary_shift));
    }
}

}  // namespace quorvane::detail
