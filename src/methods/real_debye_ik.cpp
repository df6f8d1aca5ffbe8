// real_debye_ik: I_ν(x), K_ν(x) of large order by the real uniform expansions (see
// real_debye_ik.hpp for the forms and the exponent), and the number of terms by order.
#include "methods/real_debye_ik.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/double_double.hpp"
#include "methods/real_debye_log_table.hpp"
#include "methods/real_debye_terms.hpp"

namespace quorvane::detail {

namespace {

// Orders from which n terms u_0 … u_(n−1) reach double precision for all t in (0, 1]: the
// first term left out, at most B_n/ν^n with B_n = max |u_n(t)|, is below 2^−55 from
// ν_n = (B_n·2^55)^(1/n) on; and, since u_n(t)/ν^n = P_n(t²)/s^n, from s_n = (C_n·2^55)^(1/n)
// on with C_n = max |P_n(t²)| (fewer terms far above the turning point, s >> ν). Both from
// tools/real_debye_term_bounds.py, rounded up; the count is the smaller of the two.
struct TermThreshold {
    int terms;
    double from;
};
constexpr TermThreshold order_thresholds[] = {
    {7, 157.1}, {8, 94.1}, {9, 62.2}, {10, 46.3}, {11, 36.0},
    {12, 29.9}, {13, 25.3}, {14, 22.4}, {15, 20.0},
};
constexpr TermThreshold root_thresholds[] = {
    {3, 138188.1}, {4, 7972.9}, {5, 1522.6}, {6, 523.7}, {7, 250.8}, {8, 147.1},
    {9, 98.6}, {10, 72.5}, {11, 56.9}, {12, 46.8}, {13, 40.0}, {14, 35.1}, {15, 31.6},
};

int count_from(const TermThreshold* table, int size, double v, int below) {
    for (int i = 0; i < size; ++i) {
        if (v >= table[i].from) return table[i].terms;
    }
    return below;
}

// 2^k for an integer k in the normal exponent range, exactly.
double power_of_two(int k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + k) << 52);
}

// ln w for a double-double w >= 1 with w.hi a normal double: w.hi = 2^k·m, m in [1, 2)
// (exact), c the centre of m's piece of width 1/32 (real_debye_log_table.hpp),
// ln w = k·ln 2 + ln c + 2·atanh(r), r = (m − c)/(m + c) with m carrying w.lo, |r| <= 1/128:
// 2·atanh(r) = 2r + 2r³·(1/3 + r²/5 + r⁴/7 + r⁶/9), the part after 2r in double (below 7e-7,
// the first term left out below 2e-24). The sum is kept as a double-double to about 1e-25
// absolute (k·ln2_hi exact, ln 2 to 85 bits).
dd::real log_of(dd::real w) {
    using namespace real_debye_log;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(w.hi);
    const int k = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const int j = static_cast<int>((bits >> 47) & 31);
    const double scale = power_of_two(-k);
    const double m = w.hi * scale;  // exact
    const double m_lo = w.lo * scale;
    const double c = 1.0 + (2 * j + 1) / 64.0;
    // r = (m − c + m_lo)/(m + c + m_lo) as q1 + q2: m − c is exact (same binade), the
    // denominator carried as d + d_lo, and the remainder of q1 exact up to the low parts.
    const double n = m - c;
    const dd::real d = dd::two_sum(m, c);
    const double d_lo = d.lo + m_lo;
    const double reciprocal = 1.0 / d.hi;
    const double q1 = (n + m_lo) * reciprocal;
    const dd::real p = dd::two_prod(d.hi, q1);
    const double q2 = ((((n - p.hi) - p.lo) + m_lo) - d_lo * q1) * reciprocal;
    const double r2 = q1 * q1;
    const double tail = 2.0 * (q1 * r2) * (1.0 / 3.0 + r2 * (1.0 / 5.0 + r2 * (1.0 / 7.0 + r2 * (1.0 / 9.0))));
    // k·ln 2 + ln c + 2r + the rest: the three large parts summed without error.
    const double kd = static_cast<double>(k);
    const dd::real s1 = dd::two_sum(kd * ln2_hi, log_centre[j][0]);
    const dd::real s2 = dd::two_sum(s1.hi, 2.0 * q1);
    const double rest = ((s1.lo + s2.lo) + 2.0 * q2) + (tail + (log_centre[j][1] + kd * ln2_lo));
    return dd::quick_two_sum(s2.hi, rest);
}

}  // namespace

int real_debye_ik_terms(double nu, double s) {
    const int by_order = count_from(order_thresholds, std::size(order_thresholds), nu, 0);
    const int by_root = count_from(root_thresholds, std::size(root_thresholds), s, 15);
    return by_order < by_root ? by_order : by_root;
}

bool real_debye_ik(double nu, double x, Family family, Scaling scaling, RealDebyeResult& result) {
    if (!(nu >= 20.0 && x > 0.0 && nu < 1e150 && x < 1e150)) return false;

    // s = √(ν² + x²): the double root and one Newton step on the exact square sum.
    const dd::real q = dd::two_prod(nu, nu) + dd::two_prod(x, x);
    const double root = std::sqrt(q.hi);
    const dd::real r2 = dd::two_prod(root, root);
    const dd::real s = dd::quick_two_sum(root, (((q.hi - r2.hi) - r2.lo) + q.lo) / (2.0 * root));

    // w = (ν + s)/x (the remainder of the first quotient exact), L = ln w = asinh(ν/x).
    const dd::real a = dd::two_sum(nu, s.hi) + dd::real{s.lo, 0.0};
    const double rx = 1.0 / x;
    const double q1 = a.hi * rx;
    const dd::real p = dd::two_prod(q1, x);
    const dd::real w = dd::quick_two_sum(q1, (((a.hi - p.hi) - p.lo) + a.lo) * rx);
    if (!(w.hi >= 1.0 && w.hi < 0x1p1000)) return false;  // e^(±νη) far outside the range beyond
    const dd::real nu_l = log_of(w) * nu;

    // νη = s − ν·L; scaled I: νη − x; K the opposites.
    dd::real e = s - nu_l;
    if (scaling == Scaling::scaled) e = e - dd::real{x, 0.0};
    if (family == Family::k) e = -e;
    if (!(e.hi <= 708.0)) return false;

    const int terms = real_debye_ik_terms(nu, s.hi);
    const double inv_s = 1.0 / s.hi;
    const double t = nu * inv_s;
    const RealDebyeParts parts = real_debye_parts(t * t, inv_s * inv_s, terms);

    // The prefactor goes into the exponent: ln(1/√(2π·s)) = −ln(q)/4 − ln(2π)/2 for I,
    // ln √(π/(2s)) = −ln(q)/4 + ln(π/2)/2 for K (q = s² = ν² + x², exact as a double-double),
    // and the exponent's low part into the sum, so that the value is e^F·(sum + F.lo) with
    // one exponential and one product.
    using namespace real_debye_log;
    const dd::real ln_q = log_of(q);
    const dd::real quarter_ln_q{0.25 * ln_q.hi, 0.25 * ln_q.lo};  // exact
    double sum = 0.0;
    dd::real f;
    if (family == Family::k) {
        sum = parts.even - inv_s * parts.odd;
        f = (e - quarter_ln_q) + dd::real{half_ln_half_pi_hi, half_ln_half_pi_lo};
    } else {
        sum = parts.even + inv_s * parts.odd;
        f = (e - quarter_ln_q) - dd::real{half_ln_two_pi_hi, half_ln_two_pi_lo};
    }
    if (f.hi >= -700.0) {
        result.value = std::exp(f.hi) * (sum + sum * f.lo);
    } else {
        // Near and below the bottom of the range: e^(F + 128·ln 2)·2^−128, so that the value
        // is rounded once more only at the last product (subnormal, or 0 below half the
        // smallest subnormal).
        const dd::real shifted = f + dd::real{128.0 * ln2_hi, 128.0 * ln2_lo};
        result.value = std::exp(shifted.hi) * (sum + sum * shifted.lo) * 0x1p-128;
    }
    result.exponent = e.hi;
    return true;
}

}  // namespace quorvane::detail
