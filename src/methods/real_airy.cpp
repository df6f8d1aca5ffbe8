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

// A double-double angle a (|a| below about 2^20·π/2) as a = n·π/2 + r, |r| <= π/4 (plus
// rounding): r from π/2 in three parts (n times each of the first two is exact), n mod 4.
struct Reduced {
    real r;
    int quadrant;
};
inline Reduced reduce(real a) {
    // n = a.hi·(2/π) rounded to the nearest integer: adding and subtracting 1.5·2^52 rounds
    // any |v| < 2^51 so in double arithmetic (the build keeps SSE doubles and does not
    // reassociate); a library call for nearbyint otherwise.
    constexpr double round_shift = 6755399441055744.0;
    const double n = (a.hi * t::two_over_pi + round_shift) - round_shift;
    const double t1 = a.hi - n * t::half_pi_parts[0];  // exact
    real r = dd::two_sum(t1, -n * t::half_pi_parts[1]);
    r.lo += a.lo - n * t::half_pi_parts[2];
    return {dd::quick_two_sum(r.hi, r.lo), static_cast<int>(static_cast<long long>(n) & 3)};
}

// sin r and cos r for r = r.hi + r.lo, |r| <= π/4: the Taylor series at r.hi (to r^17 and
// r^16, 1e-19 relative; Estrin's scheme in r²) and the first-order term in r.lo, whose factor
// needs only two terms (r.lo is below 1e-16·|r.hi|).
inline double sin_reduced(real r) {
    const double x = r.hi;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double* c = t::sin_taylor;
    const double p = ((c[0] + c[1] * x2) + (c[2] + c[3] * x2) * x4) +
                     ((c[4] + c[5] * x2) + (c[6] + c[7] * x2) * x4) * (x4 * x4);
    return x + ((x * x2) * p + (1.0 - 0.5 * x2) * r.lo);
}
inline double cos_reduced(real r) {
    const double x = r.hi;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double* c = t::cos_taylor;
    // cos x = 1 − x²/2 + x⁴·(c[1] + c[2]·x² + …), the −x²/2 added last (exactly halved).
    const double p = ((c[1] + c[2] * x2) + (c[3] + c[4] * x2) * x4) +
                     ((c[5] + c[6] * x2) + c[7] * x4) * (x4 * x4);
    return 1.0 + ((x4 * p - 0.5 * x2) - x * r.lo);
}
inline double cos_of(real a) {
    const Reduced d = reduce(a);
    switch (d.quadrant) {
        case 0: return cos_reduced(d.r);
        case 1: return -sin_reduced(d.r);
        case 2: return -cos_reduced(d.r);
        default: return sin_reduced(d.r);
    }
}
inline double sin_of(real a) {
    const Reduced d = reduce(a);
    switch (d.quadrant) {
        case 0: return sin_reduced(d.r);
        case 1: return cos_reduced(d.r);
        case 2: return -sin_reduced(d.r);
        default: return -cos_reduced(d.r);
    }
}

// One of the pair of x < 0 in modulus/phase form, u = −x > 0: (Ai, Bi) for derivative 0 as
// (M cos θ, M sin θ), (Ai', Bi') for derivative 1 as (N cos φ, N sin φ); `second` picks Bi
// or Bi'. With xi_out the double-double ξ (needed by the scaled Ai).
inline double negative_value(double u, int derivative, bool second, real* xi_out) {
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
        // s = u^(−3/2) from 1/u, which runs beside the square root (the rounding of s only
        // moves the smooth fits' argument).
        const double inv = 1.0 / u;
        const double s = (r * inv) * inv;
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
    return modulus * (second ? sin_of(phase) : cos_of(phase));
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
    const double inv = 1.0 / x;
    const double s = (r * inv) * inv;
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
    if (scaling == Scaling::plain) return complex(negative_value(-x, derivative, false, nullptr), 0.0);
    // e^ζ with ζ = −iξ: Ai·(cos ξ − i sin ξ).
    real xi;
    const double v = negative_value(-x, derivative, false, &xi);
    return complex(v * cos_of(xi), -(v * sin_of(xi)));
}

complex real_airy_bi(double x, int derivative, Scaling scaling) {
    if (x >= 0.0) return complex(positive_value(x, true, derivative, scaling), 0.0);
    // Re ζ = 0 on x < 0: the scaled value is the plain one.
    return complex(negative_value(-x, derivative, true, nullptr), 0.0);
}

}  // namespace quorvane::detail
