// order_dispatch: one element of the Bessel and Hankel codes at any real order. It answers z = 0
// with the fixed special values, obtains negative orders from the drivers (which take ν >= 0)
// by the reflection formulas (DLMF 10.4.1, 10.4.2, 10.4.6, 10.27.2, 10.27.3), and in a table
// whose first order is negative forms each member for its own order with its own flag.
//   J(−μ) = cos(μπ)·J(μ) − sin(μπ)·Y(μ),   Y(−μ) = cos(μπ)·Y(μ) + sin(μπ)·J(μ),
//   I(−μ) = I(μ) + (2/π)·sin(μπ)·K(μ),      K(−μ) = K(μ),
//   H⁽¹⁾(−μ) = e^(iμπ)·H⁽¹⁾(μ),             H⁽²⁾(−μ) = e^(−iμπ)·H⁽²⁾(μ),
// and for a negative integer −m: J, Y, H⁽¹⁾, H⁽²⁾ change sign with odd m, I(−m) = I(m).
// A sequence of orders >= 0 goes to the drivers together (evaluate_sequence gives each member
// the flag of its own order); members of negative order are formed one by one.
// z = 0: J and I of negative non-integer order are −∞ − 0i (a pole), Y is −∞ − 0i (a pole)
// except at a negative half-odd order, where Y(ν) = ±J(−ν) vanishes at 0; K is +∞ + 0i and the
// Hankel functions overflow (+∞ + 0i with flag 2, as at every |z| below the smallest usable
// argument); the others have flag 0.
// member_flags: each member's own flag; error_flag: the largest of them, so that any failure
// shows.
#include <cmath>
#include <limits>

#include "functions/functions.hpp"
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

namespace {

constexpr double two_over_pi = 0.6366197723675814;

const complex nan_value(std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::quiet_NaN());
const complex minus_infinity(-std::numeric_limits<double>::infinity(), -0.0);
const complex plus_infinity(std::numeric_limits<double>::infinity(), 0.0);

// sin(πx) and cos(πx) with the argument reduced exactly first (x − 2·round(x/2) is exact in
// floating point), so that a large order keeps the factor's accuracy and half-integers give
// exact zeros: H(−1/2, z) = ±i·H(1/2, z) exactly.
void sin_cos_pi(double x, double& s, double& c) {
    constexpr double pi = 3.141592653589793;
    double r = std::fmod(x, 2.0);  // exact, in (−2, 2)
    if (r > 1.0) r -= 2.0;
    if (r < -1.0) r += 2.0;  // r in [−1, 1]
    double sign = 1.0;
    if (r > 0.5) {
        r = 1.0 - r;  // sin(π(1 − r)) = sin(πr), cos(π(1 − r)) = −cos(πr)
        sign = -1.0;
    } else if (r < -0.5) {
        r = -1.0 - r;
        sign = -1.0;
    }
    if (r == 0.5 || r == -0.5) {
        s = (r > 0.0) ? 1.0 : -1.0;
        c = 0.0;
        return;
    }
    // Near ±1/2 cos(πr) is small and cos of a rounded πr would be right only absolutely
    // (1e-16), a relative error 3e-17/d at r = ±(1/2 − d): both are formed from the exact
    // complement h = 1/2 − |r| instead (Sterbenz: exact for |r| >= 1/4), cos(πr) = sin(πh) and
    // sin(πr) = ±cos(πh), so that each keeps its relative accuracy.
    const double h = 0.5 - std::fabs(r);
    if (h < 0.25) {
        s = std::copysign(std::cos(pi * h), r);
        c = sign * std::sin(pi * h);
        return;
    }
    s = std::sin(pi * r);
    c = sign * std::cos(pi * r);
}

// |z| at most the square root of the underflow limit (4.7e-153): the series of J and I of a
// negative order is its first term there, taken directly (j_i_negative_order_tiny_z), so that
// the refusals of K and Y at such |z| (flag 2 below the underflow limit, and the overflow
// pre-tests' margin) do not reach a representable J or I.
bool series_is_first_term(complex z) {
    return complex_abs(z) <= std::sqrt(precision_parameters().underflow_limit);
}

// e^(−x) for x >= 0 as e^(−r)·2^(−m), r = x − m·ln 2 in [0, ln 2) with ln 2 split in two
// (the high part has trailing zero bits, so m·ln2_high is exact for m < 2^20): returns e^(−r)
// and sets m.
double reduced_exp_minus(double x, int& m) {
    constexpr double ln2_high = 6.93147180369123816490e-01;
    constexpr double ln2_low = 1.90821492927058770002e-10;
    m = 0;
    if (!(x > 700.0)) return std::exp(-x);
    const double q = std::floor(x / 0.6931471805599453);
    if (!(q < 1e6)) return 0.0;  // e^(−x) below 2^(−1e6): nothing survives
    m = static_cast<int>(q);
    return std::exp(-((x - q * ln2_high) - q * ln2_low));
}

bool is_odd(double integer_value) { return std::fmod(integer_value, 2.0) != 0.0; }

// A flag that leaves nothing usable to combine: input error, overflow, no convergence.
bool failed(int flag) { return flag == 1 || flag == 2 || flag == 5; }

// Flag of a two-evaluation element. The second evaluation decides; but when the first failed
// while the second did not, the combination would be formed from a failed value and reported as
// sound, so the first evaluation's failure stands instead.
int combined_flag(int first, int second) {
    if (failed(first) && !failed(second)) return first;
    return second;
}

// What a failed element holds where no combination could be formed: +∞ for overflow, NaN for an
// input error or no convergence (as the gateway shows them).
complex failure_value(int flag) { return flag == 2 ? plus_infinity : nan_value; }

void fill(complex* r, int count, complex v) {
    for (int k = 0; k < count; ++k) r[k] = v;
}

// Members k of a sequence evaluated at the reflected orders: apply (−1)^(m) for J, Y and H at
// negative integer orders −m (m = μ + k − 1).
void alternate_signs(complex* r, int count, double first_order) {
    for (int k = 0; k < count; ++k)
        if (is_odd(first_order + k)) r[k] = -r[k];
}

// One element of `count` members that all fall in the same case: order >= 0 (any count), or a
// negative order with count 1.
void dispatch_uniform(int code, complex z, double nu, Scaling scaling, int count, complex* r,
                      complex* a, complex* b, complex* s, int& flag) {
    int underflow_count = 0;
    const bool zero_argument = z.real() == 0.0 && z.imag() == 0.0;
    const bool negative = nu < 0.0;
    const bool negative_integer = negative && std::trunc(nu) == nu;
    const double mu = -nu;

    switch (code) {
        case code_bessel_j:
        case code_bessel_y: {
            const bool is_j = code == code_bessel_j;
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
            return;
        }
        case code_bessel_i: {
            if (negative_integer) {
                bessel_i(z, mu, scaling, count, r, underflow_count, flag);
                return;
            }
            if (negative) {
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
                bessel_k(z, mu, scaled_k ? Scaling::scaled : Scaling::plain, count, b,
                         underflow_count, flag_k);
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
                        const complex i_pi(0.0, m * 3.141592653589793);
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
                const double factor = -two_over_pi * sn;  // (2/π)·sin(νπ), ν = −μ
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
                return;
            }
            bessel_i(z, nu, scaling, count, r, underflow_count, flag);
            return;
        }
        case code_bessel_k: {
            if (zero_argument) {
                fill(r, count, plus_infinity);
                flag = 0;
                return;
            }
            bessel_k(z, std::fabs(nu), scaling, count, r, underflow_count, flag);
            return;
        }
        case code_hankel_1:
        case code_hankel_2: {
            if (zero_argument) {
                fill(r, count, plus_infinity);
                flag = 2;
                return;
            }
            const int kind = code / 72;
            hankel_h(z, negative ? mu : nu, scaling, kind, count, r, underflow_count, flag);
            if (!negative || failed(flag)) return;
            if (negative_integer) {
                alternate_signs(r, count, mu);
                return;
            }
            double sn = 0.0;
            double cs = 0.0;
            sin_cos_pi(nu, sn, cs);
            const complex e = (kind == 1) ? complex(cs, -sn) : complex(cs, sn);
            for (int k = 0; k < count; ++k) r[k] = e * r[k];
            return;
        }
        default:
            return;
    }
}

// Ranges of a sequence whose first order is >= 0: members first .. first + members − 1 have
// the orders order + first, ...; each range is one call of dispatch_uniform.
class NonnegativeRanges final : public MemberRanges {
public:
    NonnegativeRanges(int code, complex z, double order, Scaling scaling, complex* r, complex* a,
                      complex* b, complex* s)
        : code_(code), z_(z), order_(order), scaling_(scaling), r_(r), a_(a), b_(b), s_(s) {}
    int evaluate(int first, int members) const override {
        int flag = 0;
        dispatch_uniform(code_, z_, order_ + first, scaling_, members, r_ + first, a_ + first,
                         b_ + first, s_ + first, flag);
        return flag;
    }

private:
    int code_;
    complex z_;
    double order_;
    Scaling scaling_;
    complex* r_;
    complex* a_;
    complex* b_;
    complex* s_;
};

bool is_bessel_code(int code) {
    return code == code_bessel_j || code == code_bessel_y || code == code_bessel_i ||
           code == code_bessel_k || code == code_hankel_1 || code == code_hankel_2;
}

}  // namespace

void order_dispatch(int code, complex z, double order, Scaling scaling, int count, complex* result,
                    complex* first_term, complex* second_term, complex* scratch, int& error_flag,
                    int* member_flags) {
    error_flag = 0;
    if (count < 1) return;
    if (!is_bessel_code(code)) {
        for (int k = 0; k < count; ++k) member_flags[k] = 0;
        return;
    }
    // A NaN or infinite order, and a NaN argument, compute nothing: NaN with flag 1 (input
    // error) for the order, flag 5 for the argument as the gateway shows it.
    if (std::isnan(z.real()) || std::isnan(z.imag())) {
        fill(result, count, nan_value);
        error_flag = 5;
        for (int k = 0; k < count; ++k) member_flags[k] = error_flag;
        return;
    }
    if (!std::isfinite(order)) {
        fill(result, count, nan_value);
        error_flag = 1;
        for (int k = 0; k < count; ++k) member_flags[k] = error_flag;
        return;
    }

    if (count == 1) {
        dispatch_uniform(code, z, order, scaling, 1, result, first_term, second_term, scratch,
                         error_flag);
        member_flags[0] = error_flag;
        return;
    }

    // A sequence whose first order is negative: members of negative order one by one, each by
    // the rules of its own order; the members of order >= 0 (if any) together.
    int first_nonnegative = count;
    for (int k = 0; k < count; ++k) {
        const double nu_k = order + k;
        if (nu_k >= 0.0) {
            first_nonnegative = k;
            break;
        }
        int flag = 0;
        dispatch_uniform(code, z, nu_k, scaling, 1, result + k, first_term + k,
                         second_term + k, scratch + k, flag);
        member_flags[k] = flag;
    }
    if (first_nonnegative < count) {
        const int f = first_nonnegative;
        const NonnegativeRanges ranges(code, z, order + f, scaling, result + f, first_term + f,
                                       second_term + f, scratch + f);
        evaluate_sequence(ranges, count - f, member_flags + f);
    }
    for (int k = 0; k < count; ++k)
        if (member_flags[k] > error_flag) error_flag = member_flags[k];
}

}  // namespace quorvane::detail
