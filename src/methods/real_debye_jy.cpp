// real_debye_jy: J_ν(x), Y_ν(x) of large order from the Debye forms, x on either side of ν.
//  * x < ν, x = ν·sech α (DLMF 10.19.3): with s = √(ν² − x²) = ν·tanh α and p = coth α = ν/s,
//      J_ν(x) = e^η/√(2πs)·Σ u_k(p)/ν^k,  Y_ν(x) = −e^(−η)·√(2/(πs))·Σ (−1)^k u_k(p)/ν^k,
//    η = ν(tanh α − α) = s − ν·ln((ν + s)/x). η is formed in double-double (its absolute error
//    is the relative error of both values, and it reaches several hundred).
//  * x > ν, x = ν·sec β (DLMF 10.19.6): with w = √(x² − ν²) = ν·tan β and c = cot β = ν/w,
//    u_k(ic) = i^k·ũ_k(c) with ũ_k real (u_k has the parity of k), so that
//      J_ν(x) = √(2/(πw))·(A cos ξ + B sin ξ),  Y_ν(x) = √(2/(πw))·(A sin ξ − B cos ξ),
//      A = Σ (−1)^m ũ_2m(c)/ν^2m,  B = Σ (−1)^m ũ_2m+1(c)/ν^(2m+1),
//    ξ = w − ν·β − π/4 in double-double, β = atan(w/ν), reduced modulo π/2 with π/2 in three
//    parts. The phase's absolute error is the error against the envelope √(J² + Y²).
// The sums: u_k(p)/ν^k = (p/ν)^k·P_k(p²), P_k over the falling powers of the Debye polynomials
// u_0 .. u_24 (real_debye_jy_tables.cpp: ten more than the complex kernels'
// table, which widens the reach towards the turning point); ũ_k(c)/ν^k = (c/ν)^k·P_k(−c²). They
// stop at the first term below 2^−56 (the sums are about 1 away from the turning point) and
// decline when u_24 is reached first.
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/double_double.hpp"
#include "methods/real_debye_jy.hpp"

namespace quorvane::detail {

namespace {

// ln 2 = ln2_hi + ln2_lo + 5.7e-28, ln2_hi with 32 significant bits (k·ln2_hi exact for the
// binary exponents k of doubles).
constexpr double ln2_hi = 6.93147180369123816490e-01;
constexpr double ln2_lo = 1.90821492927058770002e-10;
constexpr double two_over_pi = 0.6366197723675814;
constexpr double one_over_two_pi = 0.15915494309189535;
// π/2 = half_pi_1 + half_pi_2 + half_pi_3 + half_pi_4, the first three with 33 significant bits
// (n·part exact for n < 2^20), and π/4 as a double-double.
constexpr double half_pi_1 = 1.57079632673412561417e+00;
constexpr double half_pi_2 = 6.07710050630396597660e-11;
constexpr double half_pi_3 = 2.02226624871116645580e-21;
constexpr double half_pi_4 = 8.47842766036889956997e-32;
constexpr dd::real quarter_pi{0.7853981633974483, 3.061616997868383e-17};
constexpr dd::real half_pi{1.5707963267948966, 6.123233995736766e-17};
// Terms below this end the sums (the sums are near 1).
constexpr double term_bound = 0x1p-56;
// v + round_shift − round_shift is v rounded to the nearest integer for |v| < 2^51 (the library's
// nearbyint is a call on the baseline target).
constexpr double round_shift = 6755399441055744.0;  // 1.5·2^52

double round_to_integer(double v) { return (v + round_shift) - round_shift; }

// a/b for double-doubles, the double quotient q1 and one correction q2 = (a − q1·b)/b: relative
// error about 2^−104 (the full division's third step is not needed by the callers).
dd::real quotient(dd::real a, dd::real b) {
    const double q1 = a.hi / b.hi;
    const dd::real p = dd::two_prod(q1, b.hi);
    const double r = (((a.hi - p.hi) - p.lo) + a.lo) - q1 * b.lo;
    return dd::quick_two_sum(q1, r / b.hi);
}

// √a for a double-double a > 0: the double root and one Newton step.
dd::real sqrt_dd(dd::real a) {
    const double r = std::sqrt(a.hi);
    const dd::real e = a - dd::two_prod(r, r);
    return dd::quick_two_sum(r, e.hi / (2.0 * r));
}

// ln a for a double-double 1 <= a < 1e300: a = 2^k·f, f in [1, 2), c = 1 + i/64 the nearest
// table point, ln f = ln c + 2·artanh(u), u = (f − c)/(f + c), |u| <= 1/256: 2u as a
// double-double and 2(u³/3 + … + u¹³/13) in double (relative 5e-6 of 2u; the first term left
// out is 2^−112 of 2u).
dd::real log_dd(dd::real a) {
    // k and 2^−k from the exponent bits (a is a normal double, 2^−k too: |k| < 1022 here).
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a.hi);
    const int k = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const double inverse = std::bit_cast<double>(static_cast<std::uint64_t>(1023 - k) << 52);
    const dd::real f{a.hi * inverse, a.lo * inverse};
    const double i = round_to_integer((f.hi - 1.0) * 64.0);
    const double c = 1.0 + i * 0x1p-6;
    const dd::real num = dd::two_sum(f.hi - c, f.lo);  // f.hi − c is exact (Sterbenz)
    const dd::real u = quotient(num, f + dd::real{c, 0.0});
    const double u2 = u.hi * u.hi;
    const double tail =
        2.0 * u.hi * u2 *
        (1.0 / 3.0 +
         u2 * (1.0 / 5.0 + u2 * (1.0 / 7.0 + u2 * (1.0 / 9.0 + u2 * (1.0 / 11.0 + u2 / 13.0)))));
    const int index = static_cast<int>(i);
    const dd::real table{real_debye::log_table[index][0], real_debye::log_table[index][1]};
    const double kd = static_cast<double>(k);
    const dd::real kln2 = dd::two_sum(kd * ln2_hi, kd * ln2_lo);
    return kln2 + (table + (dd::real{2.0 * u.hi, 2.0 * u.lo} + dd::real{tail, 0.0}));
}

// atan(a/b) for double-doubles 0 <= a <= b: c = i/64 the table point nearest a/b, atan(a/b) =
// atan c + atan d, d = (a − c·b)/(b + c·a), |d| <= 1/128 (c·b and c·a exact products, so that
// a/b itself is never formed): d as a double-double, −d³/3 + … − d¹⁵/15 in double (relative
// 2e-5 of d; the first term left out is 2^−112 of d).
dd::real atan_ratio(dd::real a, dd::real b) {
    const double i = round_to_integer(a.hi / b.hi * 64.0);
    const double c = i * 0x1p-6;
    const dd::real cb = dd::two_prod(c, b.hi);
    const dd::real ca = dd::two_prod(c, a.hi);
    const dd::real num = a - dd::real{cb.hi, cb.lo + c * b.lo};
    const dd::real den = b + dd::real{ca.hi, ca.lo + c * a.lo};
    const dd::real d = quotient(num, den);
    const double d2 = d.hi * d.hi;
    const double tail =
        -d.hi * d2 *
        (1.0 / 3.0 -
         d2 * (1.0 / 5.0 -
               d2 * (1.0 / 7.0 -
                     d2 * (1.0 / 9.0 - d2 * (1.0 / 11.0 - d2 * (1.0 / 13.0 - d2 / 15.0))))));
    const int index = static_cast<int>(i);
    const dd::real table{real_debye::atan_table[index][0], real_debye::atan_table[index][1]};
    return table + (d + dd::real{tail, 0.0});
}

// The Debye sums: T_k = r^k·P_k(q), k = 0 .. 24, split into even and odd k; with alternate,
// the pairs k = 2m, 2m + 1 take the sign (−1)^m. false when no term falls below term_bound.
// P_k(q) = Σ_i c_i·q^(k−i) as a sum over the powers of q kept beside it (two accumulators), not by
// Horner's scheme: the terms then do not wait on a chain of k multiply-adds each.
bool debye_sums(double r, double q, bool alternate, double& even, double& odd) {
    double powers[real_debye::debye_terms];
    powers[0] = 1.0;
    double e = 1.0;
    double o = 0.0;
    double power = 1.0;
    const double* c = real_debye::debye_polynomials + 1;
    for (int k = 1; k < real_debye::debye_terms; ++k) {
        powers[k] = powers[k - 1] * q;
        // c[0 .. k] are the coefficients of q^k … q^0.
        double s0 = 0.0;
        double s1 = 0.0;
        int i = 0;
        for (; i + 1 <= k; i += 2) {
            s0 += c[i] * powers[k - i];
            s1 += c[i + 1] * powers[k - i - 1];
        }
        if (i == k) s0 += c[k];
        c += k + 1;
        power *= r;
        double term = power * (s0 + s1);
        if (alternate && (k & 2) != 0) term = -term;
        if (k & 1) {
            o += term;
        } else {
            e += term;
        }
        if (std::fabs(term) < term_bound) {
            even = e;
            odd = o;
            return true;
        }
    }
    return false;
}

// e^a·m for a double-double exponent a and a factor m of moderate size, without overflowing on
// the way when the product is finite: e^a formed in two halves above 700.
double exp_times(dd::real a, double m) {
    const double scale = m * (1.0 + a.lo);
    if (a.hi > 700.0) {
        const double h = std::exp(0.5 * a.hi);
        return (h * scale) * h;
    }
    return std::exp(a.hi) * scale;
}

bool below_turning_point(double nu, double x, bool want_y, double& value) {
    const dd::real s2 = dd::two_sum(nu, -x) * dd::two_sum(nu, x);
    const dd::real s = sqrt_dd(s2);
    const double p = nu / s.hi;
    double even = 0.0, odd = 0.0;
    if (!debye_sums(p / nu, p * p, false, even, odd)) return false;
    const dd::real m = (dd::real{nu, 0.0} + s) / x;
    if (!(m.hi < 1e300)) return false;  // x below about 1e-298: the values are out of range
    const dd::real lg = log_dd(m);
    const dd::real eta = s - lg * nu;
    const double root = std::sqrt(one_over_two_pi / s.hi);  // 1/√(2πs)
    value = want_y ? -exp_times(-eta, 2.0 * root * (even - odd))
                   : exp_times(eta, root * (even + odd));
    return true;
}

bool above_turning_point(double nu, double x, bool want_y, double& value) {
    const dd::real w2 = dd::two_sum(x, -nu) * dd::two_sum(x, nu);
    const dd::real w = sqrt_dd(w2);
    const double c = nu / w.hi;
    double a = 0.0, b = 0.0;
    if (!debye_sums(c / nu, -(c * c), true, a, b)) return false;
    // β = atan(w/ν), or π/2 − atan(ν/w) where w > ν.
    const dd::real beta = (w.hi <= nu) ? atan_ratio(w, dd::real{nu, 0.0})
                                       : half_pi - atan_ratio(dd::real{nu, 0.0}, w);
    const dd::real xi = (w - beta * nu) - quarter_pi;
    // ξ = n·π/2 + r, n < 2^20 (ξ < x <= 1e6 in the callers' region).
    const double n = round_to_integer(xi.hi * two_over_pi);
    dd::real r = dd::two_sum(xi.hi - n * half_pi_1, -(n * half_pi_2));
    r.lo += xi.lo - (n * half_pi_3 + n * half_pi_4);
    r = dd::quick_two_sum(r.hi, r.lo);
    const double c0 = std::cos(r.hi);
    const double s0 = std::sin(r.hi);
    double cx = c0 - r.lo * s0;
    double sx = s0 + r.lo * c0;
    const int quarter = static_cast<int>(static_cast<std::int64_t>(n) & 3);
    switch (quarter) {
        case 0: break;
        case 1: { const double t = cx; cx = -sx; sx = t; break; }
        case 2: cx = -cx; sx = -sx; break;
        default: { const double t = cx; cx = sx; sx = -t; break; }
    }
    const double amplitude = std::sqrt(two_over_pi / w.hi);
    value = want_y ? amplitude * (a * sx - b * cx) : amplitude * (a * cx + b * sx);
    return true;
}

}  // namespace

bool real_debye_jy(double nu, double x, bool want_y, double& value) {
    if (x < nu) return below_turning_point(nu, x, want_y, value);
    if (x > nu) return above_turning_point(nu, x, want_y, value);
    return false;
}

}  // namespace quorvane::detail
