// real_airy_ai, real_airy_bi: Ai, Ai', Bi, Bi' of real x in real arithmetic (pieces and
// identities in methods/real_airy.hpp).
//
// Accuracy: the fits are within 2^−60 (values, moduli) and 2^−62 absolute (phases) of the
// functions; what remains is rounding. On x < 0 the value is modulus × cos or sin of a phase
// kept in double-double (ξ exact to about 1e-30 relative, the fitted correction to a few
// 1e-18, π/2 in three parts), and sin, cos of the reduced angle r = r_hi + r_lo, |r| <= π/4,
// by their Taylor series at r_hi with the first-order term in r_lo. So the absolute error of
// the phase stays about 1e-17 out to |x| = 1000 (ξ ≈ 21000): where Ai(x) is small beside its
// modulus its error stays at that fraction of the modulus.
#include "methods/real_airy.hpp"

#include <cmath>

#include "core/double_double.hpp"

namespace quorvane::detail {

namespace {

namespace t = real_airy_tables;
using dd::real;

// Σ c[k]·w^k, k = 0 … 15, by Estrin's scheme (four levels of independent products instead of
// fifteen dependent ones).
inline double polynomial(const double* c, double w) {
    const double w2 = w * w;
    const double w4 = w2 * w2;
    const double w8 = w4 * w4;
    const double a0 = c[0] + c[1] * w, a1 = c[2] + c[3] * w, a2 = c[4] + c[5] * w,
                 a3 = c[6] + c[7] * w, a4 = c[8] + c[9] * w, a5 = c[10] + c[11] * w,
                 a6 = c[12] + c[13] * w, a7 = c[14] + c[15] * w;
    const double b0 = a0 + a1 * w2, b1 = a2 + a3 * w2, b2 = a4 + a5 * w2, b3 = a6 + a7 * w2;
    return (b0 + b1 * w4) + (b2 + b3 * w4) * w8;
}
static_assert(t::degree == 15, "polynomial() is written for degree 15");

// A fitted value of piece k at v.
inline double fitted(const t::Piece* pieces, const double* coeffs, int k, double v) {
    return polynomial(coeffs + k * (t::degree + 1), v - pieces[k].origin);
}

// A fitted phase of piece k at v, in double-double: hi + (lo + c1·w + … + c15·w^15), the
// block being hi, lo, c1, …, c15 (so the sum from lo on is one polynomial()).
inline real fitted_phase(const t::Piece* pieces, const double* coeffs, int k, double v) {
    const double* c = coeffs + k * (t::degree + 2);
    const double tail = polynomial(c + 1, v - pieces[k].origin);
    const real s = dd::two_sum(c[0], tail);
    return dd::quick_two_sum(s.hi, s.lo);
}

// The asymptotic piece of s in (0, 2^(−3/2)] (s from the grid table; a rounding above the
// last end stays in the last piece).
inline int asymptotic_piece(double s) {
    const int g = static_cast<int>(s * t::s_grid_scale);
    return t::s_piece[g < t::s_grid ? g : t::s_grid];
}

// ξ = (2/3)·u^(3/2) in double-double, with r = √u: √u = r + e, e = (u − r²)/(2r) to first
// order with the residual exact, then u·(r + e)·(2/3) with the products split exactly.
inline real xi_of(double u, double r) {
    const real rr = dd::two_prod(r, r);
    const double e = ((u - rr.hi) - rr.lo) / (2.0 * r);
    real w = dd::two_prod(u, r);
    w.lo += u * e;
    real x = dd::two_prod(t::two_thirds[0], w.hi);
    x.lo += t::two_thirds[0] * w.lo + t::two_thirds[1] * w.hi;
    return dd::quick_two_sum(x.hi, x.lo);
}

// sin and cos of a double-double angle a (|a| below about 2^20·π/2): a = n·π/2 + r with
// |r| <= π/4 (plus rounding), r from π/2 in three parts (n times each of the first two is
// exact), then the Taylor series at r.hi and the first-order term in r.lo.
struct SinCos {
    double sin;
    double cos;
};
inline SinCos sin_cos(real a) {
    const double n = std::nearbyint(a.hi * t::two_over_pi);
    const double t1 = a.hi - n * t::half_pi_parts[0];  // exact
    real r = dd::two_sum(t1, -n * t::half_pi_parts[1]);
    r.lo += a.lo - n * t::half_pi_parts[2];
    r = dd::quick_two_sum(r.hi, r.lo);
    const double x = r.hi;
    const double x2 = x * x;
    const double* sc = t::sin_taylor;
    const double* cc = t::cos_taylor;
    const double ps =
        sc[0] + x2 * (sc[1] + x2 * (sc[2] + x2 * (sc[3] + x2 * (sc[4] + x2 * (sc[5] + x2 * (sc[6] + x2 * sc[7]))))));
    const double pc =
        cc[1] + x2 * (cc[2] + x2 * (cc[3] + x2 * (cc[4] + x2 * (cc[5] + x2 * (cc[6] + x2 * cc[7])))));
    // sin x = x + x³·ps; cos x = 1 − x²/2 + x⁴·pc (the −x²/2 added last, exactly halved).
    const double s = x + (x * x2) * ps;
    const double c = 1.0 + (x2 * x2 * pc - 0.5 * x2);
    const double sin_r = s + c * r.lo;
    const double cos_r = c - s * r.lo;
    switch (static_cast<long long>(n) & 3) {
        case 0: return {sin_r, cos_r};
        case 1: return {cos_r, -sin_r};
        case 2: return {-sin_r, -cos_r};
        default: return {-cos_r, sin_r};
    }
}

// The pair (A, B) of x < 0 in modulus/phase form: A = modulus·cos(phase), B = modulus·sin(phase)
// for (Ai, Bi) (derivative 0) or (Ai', Bi') (derivative 1), u = −x > 0. With xi_out the
// double-double ξ (needed by the scaled Ai).
struct Pair {
    double a;
    double b;
};
inline Pair negative_pair(double u, int derivative, real* xi_out) {
    double modulus;
    real phase;  // θ or φ
    if (u < 2.0) {
        const int k = static_cast<int>(u * 4.0);
        if (derivative == 0) {
            modulus = fitted(t::M_pieces, t::M_coefficients, k, u);
            phase = fitted_phase(t::theta_pieces, t::theta_coefficients, k, u);
        } else {
            modulus = fitted(t::N_pieces, t::N_coefficients, k, u);
            phase = fitted_phase(t::phi_pieces, t::phi_coefficients, k, u);
        }
        if (xi_out != nullptr) *xi_out = xi_of(u, std::sqrt(u));
    } else {
        const double r = std::sqrt(u);
        const double q = std::sqrt(r);  // u^(1/4)
        const double s = 1.0 / (u * r);
        const real xi = xi_of(u, r);
        if (xi_out != nullptr) *xi_out = xi;
        const int k = asymptotic_piece(s);
        real h;
        const double* lead;
        if (derivative == 0) {
            modulus = fitted(t::m_pieces, t::m_coefficients, k, s) / q;
            h = fitted_phase(t::htheta_pieces, t::htheta_coefficients, k, s);
            lead = t::quarter_pi;
        } else {
            modulus = fitted(t::n_pieces, t::n_coefficients, k, s) * q;
            h = fitted_phase(t::hphi_pieces, t::hphi_coefficients, k, s);
            lead = t::three_quarter_pi;
        }
        // phase = lead − ξ + h.
        phase = (real{lead[0], lead[1]} - xi) + h;
    }
    const SinCos sc = sin_cos(phase);
    return {modulus * sc.cos, modulus * sc.sin};
}

// e^(±ξ) for ξ = xi.hi + xi.lo (sign +1 or −1): e^(±xi.hi)·(1 ± xi.lo).
inline double exp_of(real xi, double sign) {
    const double e = std::exp(sign * xi.hi);
    return e + e * (sign * xi.lo);
}

// f(x) for x >= 0 of one of the four functions: the direct pieces below 2, the asymptotic
// ones above, with the exponential of the plain value.
inline double positive_value(double x, bool bi, int derivative, Scaling scaling) {
    if (x < 2.0) {
        const int k = static_cast<int>(x * 4.0);
        double v;
        if (!bi) {
            v = derivative == 0 ? fitted(t::Ai_pieces, t::Ai_coefficients, k, x)
                                : fitted(t::Aip_pieces, t::Aip_coefficients, k, x);
        } else {
            v = derivative == 0 ? fitted(t::Bi_pieces, t::Bi_coefficients, k, x)
                                : fitted(t::Bip_pieces, t::Bip_coefficients, k, x);
        }
        if (scaling == Scaling::scaled && x > 0.0) v *= exp_of(xi_of(x, std::sqrt(x)), bi ? -1.0 : 1.0);
        return v;
    }
    const double r = std::sqrt(x);
    const double q = std::sqrt(r);  // x^(1/4)
    const double s = 1.0 / (x * r);
    const int k = asymptotic_piece(s);
    double g;
    if (!bi) {
        g = derivative == 0 ? fitted(t::GAi_pieces, t::GAi_coefficients, k, s) / q
                            : fitted(t::GAip_pieces, t::GAip_coefficients, k, s) * q;
    } else {
        g = derivative == 0 ? fitted(t::GBi_pieces, t::GBi_coefficients, k, s) / q
                            : fitted(t::GBip_pieces, t::GBip_coefficients, k, s) * q;
    }
    if (scaling == Scaling::scaled) return g;
    return g * exp_of(xi_of(x, r), bi ? 1.0 : -1.0);
}

}  // namespace

complex real_airy_ai(double x, int derivative, Scaling scaling) {
    if (x >= 0.0) return complex(positive_value(x, false, derivative, scaling), 0.0);
    real xi;
    const Pair p = negative_pair(-x, derivative, scaling == Scaling::scaled ? &xi : nullptr);
    if (scaling == Scaling::plain) return complex(p.a, 0.0);
    // e^ζ with ζ = −iξ: Ai·(cos ξ − i sin ξ).
    const SinCos e = sin_cos(xi);
    return complex(p.a * e.cos, -(p.a * e.sin));
}

complex real_airy_bi(double x, int derivative, Scaling scaling) {
    if (x >= 0.0) return complex(positive_value(x, true, derivative, scaling), 0.0);
    // Re ζ = 0 on x < 0: the scaled value is the plain one.
    return complex(negative_pair(-x, derivative, nullptr).b, 0.0);
}

}  // namespace quorvane::detail
