// Double-double arithmetic for the exponents of the uniform expansions: a value is an unevaluated
// sum hi + lo of two doubles with |lo| <= ulp(hi)/2, about 106 bits. Built from the error-free
// transformations (two_sum, and two_prod by fused multiply-add or Dekker's splitting), so it
// needs nothing beyond IEEE double arithmetic (and no contraction of a·b + c, which the build
// turns off). Real and complex +, −, ·, /, √, and the complex logarithm (one Newton
// step on the double logarithm, with exp, cos and sin in double-double from a generated table
// at a nearby point and the Taylor series of the small remainder). Relative accuracy about
// 1e-29; no
// special values: the callers keep to finite arguments away from 0.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/core.hpp"
#include "core/double_double_tables.hpp"

namespace quorvane::detail::dd {

struct real {
    double hi = 0.0;
    double lo = 0.0;
};

inline real two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
inline real quick_two_sum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}
// a = hi + lo with hi holding the upper 26 bits (Veltkamp's splitting; |a| below 1e300).
inline real split(double a) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}
// p + e = a·b exactly (barring underflow). A fused multiply-add where the target has one in
// hardware; elsewhere Dekker's product of the split halves (std::fma in software is slow).
inline real two_prod(double a, double b) {
    const double p = a * b;
#ifdef __FMA__
    return {p, std::fma(a, b, -p)};
#else
    const real x = split(a);
    const real y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
#endif
}

// The short form of the sum: its error is about 2^−104·(|a| + |b|), absolute, which is what the
// exponents need (their terms are of size |ν| + |z|, the sum may be much smaller).
inline real operator+(real a, real b) {
    real s = two_sum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return quick_two_sum(s.hi, s.lo);
}
inline real operator-(real a) { return {-a.hi, -a.lo}; }
inline real operator-(real a, real b) { return a + (-b); }
inline real operator*(real a, real b) {
    real p = two_prod(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_two_sum(p.hi, p.lo);
}
inline real operator*(real a, double b) {
    real p = two_prod(a.hi, b);
    p.lo += a.lo * b;
    return quick_two_sum(p.hi, p.lo);
}
inline real operator/(real a, real b) {
    const double q1 = a.hi / b.hi;
    real r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return quick_two_sum(q1, q2) + real{q3, 0.0};
}
inline real operator/(real a, double b) {
    const double q1 = a.hi / b;
    const real p = two_prod(q1, b);
    return quick_two_sum(q1, (((a.hi - p.hi) - p.lo) + a.lo) / b);
}
// 2^k as a double for k in [−1022, 1023], from its bits.
inline double power_of_two(int k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}
// 2^k·a, exact barring underflow of lo. Inside the normal range of 2^k one multiplication per
// part, which rounds as ldexp does (once, and only where the part underflows).
inline real scale(real a, int k) {
    if (k >= -1022 && k <= 1023) {
        const double f = power_of_two(k);
        return {a.hi * f, a.lo * f};
    }
    return {std::ldexp(a.hi, k), std::ldexp(a.lo, k)};
}

// e^x for a double x: x = k·ln 2 + j/64 + r with |r| <= 1/128, e^x = 2^k·e^(j/64)·e^r with
// e^(j/64) from the generated table (core/double_double_tables.hpp) and e^r − 1 by its Taylor
// series. Full accuracy for |x| up to about 600; nearer the ends of the double range the low
// part becomes subnormal, and from |x| = 700 on the double e^x is returned.
// The series is taken through r^11/11! (the first neglected term is below 1e-34), the terms
// through r^6/6! by Horner's scheme in double-double on the constants 1/n! and the rest, below
// 4e-19, in double (its rounding is below 1e-34).
inline real exp(double x) {
    if (!(std::fabs(x) < 700.0)) return {std::exp(x), 0.0};
    constexpr real ln2{0.6931471805599453, 2.3190468138462996e-17};
    constexpr real sixth{0.16666666666666666, 9.25185853854297e-18};
    constexpr real one_24th{0.041666666666666664, 2.3129646346357427e-18};
    constexpr real one_120th{0.008333333333333333, 1.1564823173178714e-19};
    constexpr real one_720th{0.001388888888888889, -5.300543954373577e-20};
    const double k = std::nearbyint(x / ln2.hi);
    const real reduced = real{x, 0.0} - ln2 * k;             // |reduced| <= 0.35
    const double j = std::nearbyint(reduced.hi * 64.0);      // |j| <= 23
    const real r = reduced - real{j * (1.0 / 64.0), 0.0};     // |r| <= 1/128
    const double t = r.hi;
    const double tail =
        t * (1.0 / 5040.0 +
             t * (1.0 / 40320.0 +
                  t * (1.0 / 362880.0 + t * (1.0 / 3628800.0 + t * (1.0 / 39916800.0)))));
    real u = r * (one_720th + real{tail, 0.0}) + one_120th;
    u = r * u + one_24th;
    u = r * u + sixth;
    u = r * u + real{0.5, 0.0};
    u = r * u + real{1.0, 0.0};
    u = r * u;  // e^r − 1
    const double* e = exp_table[static_cast<int>(j) + 32];
    const real ej{e[0], e[1]};
    return scale(ej + ej * u, static_cast<int>(k));  // |k| <= 1010
}

// cos θ and sin θ for a double |θ| <= 4: θ = j/32 + x with |x| <= 1/64 (exact), cos and sin of
// j/32 from the generated tables (core/double_double_tables.hpp), of x from their Taylor series,
// and the sums of angles
//   sin θ = S + (S·c1 + C·s),   cos θ = C + (C·c1 − S·s),   c1 = cos x − 1, s = sin x.
// The series are taken through x^15/15! and x^14/14! (the first neglected terms are below
// 1e-42), the terms through x^6 in double-double and the others, below 1e-20, in double (their
// rounding is below 1e-36).
inline void cos_sin(double theta, real& c, real& s) {
    constexpr real sixth{0.16666666666666666, 9.25185853854297e-18};
    constexpr real one_24th{0.041666666666666664, 2.3129646346357427e-18};
    constexpr real one_120th{0.008333333333333333, 1.1564823173178714e-19};
    constexpr real one_720th{0.001388888888888889, -5.300543954373577e-20};
    constexpr real one_5040th{0.0001984126984126984, 1.7209558293420705e-22};
    const double j = std::nearbyint(theta * 32.0);  // |j| <= 128
    const double xd = theta - j * (1.0 / 32.0);     // exact: both are multiples of ulp(θ)
    const real x{xd, 0.0};
    const real x2 = two_prod(xd, xd);
    const double y = x2.hi;
    // sin x / x − 1 = −x²/3! + x⁴/5! − x⁶/7! + x⁸/9! − x^10/11! + x^12/13! − x^14/15!.
    const real sp_tail{
        y * (1.0 / 362880.0 -
             y * (1.0 / 39916800.0 - y * (1.0 / 6227020800.0 - y * (1.0 / 1307674368000.0)))),
        0.0};
    real sp = x2 * (sp_tail - one_5040th) + one_120th;
    sp = x2 * sp - sixth;
    sp = x2 * sp;
    // cos x − 1 = −x²/2 + x⁴/4! − x⁶/6! + x⁸/8! − x^10/10! + x^12/12! − x^14/14!.
    const real cp_tail{
        y * (1.0 / 40320.0 -
             y * (1.0 / 3628800.0 - y * (1.0 / 479001600.0 - y * (1.0 / 87178291200.0)))),
        0.0};
    real cp = x2 * (cp_tail - one_720th) + one_24th;
    cp = x2 * cp - real{0.5, 0.0};
    const real c1 = x2 * cp;
    const real sx = x + x * sp;
    const int index = static_cast<int>(std::fabs(j));
    const real big_c{cos_table[index][0], cos_table[index][1]};
    real big_s{sin_table[index][0], sin_table[index][1]};
    if (j < 0.0) big_s = -big_s;
    s = big_s + (big_s * c1 + big_c * sx);
    c = big_c + (big_c * c1 - big_s * sx);
}

struct cplx {
    real re;
    real im;
};

inline cplx make(complex z) { return {{z.real(), 0.0}, {z.imag(), 0.0}}; }
inline complex high(cplx a) { return complex(a.re.hi, a.im.hi); }
inline complex low(cplx a) { return complex(a.re.lo, a.im.lo); }

inline cplx operator+(cplx a, cplx b) { return {a.re + b.re, a.im + b.im}; }
inline cplx operator-(cplx a, cplx b) { return {a.re - b.re, a.im - b.im}; }
inline cplx operator-(cplx a) { return {-a.re, -a.im}; }
inline cplx operator*(cplx a, cplx b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline cplx operator*(cplx a, real b) { return {a.re * b, a.im * b}; }
inline cplx operator/(cplx a, cplx b) {
    const real n = b.re * b.re + b.im * b.im;
    const cplx t = a * cplx{b.re, -b.im};
    return {t.re / n, t.im / n};
}

// Principal square root: the double root refined by one Newton step, r + (a − r²)/(2r).
inline cplx sqrt(cplx a) {
    const complex r = std::sqrt(complex(a.re.hi, a.im.hi + 0.0));
    if (r == complex(0.0, 0.0)) return {};
    const cplx rr = make(r);
    const complex e = high(a - rr * rr) / (2.0 * r);
    return {two_sum(r.real(), e.real()), two_sum(r.imag(), e.imag())};
}

// Principal logarithm: a = 2^k·b with |b| about 1 (exact), y0 = ln(b) in double, then
// ln a = k·ln 2 + y0 + (b·e^(−y0) − 1), the Newton step (the neglected term is of the order of
// the square of the double error). A zero or non-finite a gives the double logarithm.
inline cplx log(cplx a) {
    const double size = max_ignoring_nan(std::fabs(a.re.hi), std::fabs(a.im.hi));
    if (!(size > 0.0) || !std::isfinite(size)) {
        const complex y = std::log(complex(a.re.hi, a.im.hi + 0.0));
        return {{y.real(), 0.0}, {y.imag(), 0.0}};
    }
    constexpr real ln2{0.6931471805599453, 2.3190468138462996e-17};
    const int k = std::ilogb(size);
    a = cplx{scale(a.re, -k), scale(a.im, -k)};
    const complex y0 = std::log(complex(a.re.hi, a.im.hi + 0.0));
    if (a.im.hi == 0.0 && a.im.lo == 0.0 && a.re.hi > 0.0) {
        // Positive real a: the real Newton step, without the cosine and sine.
        const real t = a.re * exp(-y0.real()) - real{1.0, 0.0};
        return {two_sum(y0.real(), t.hi) + ln2 * static_cast<double>(k), {y0.imag(), 0.0}};
    }
    real c, s;
    cos_sin(y0.imag(), c, s);
    const real m = exp(-y0.real());
    const cplx t = a * cplx{m * c, -(m * s)} - cplx{{1.0, 0.0}, {0.0, 0.0}};
    return {two_sum(y0.real(), t.re.hi) + ln2 * static_cast<double>(k),
            two_sum(y0.imag(), t.im.hi)};
}

}  // namespace quorvane::detail::dd
