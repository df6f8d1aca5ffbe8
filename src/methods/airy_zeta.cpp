// airy_zeta: the Airy exponent ζ = (2/3)·z^(3/2) (DLMF 9.7.1) in double-double form.
//
// ζ rounded to double carries an absolute error of about |ζ|·2^−53, and the Airy functions
// depend on it through e^(±ζ): at |z| = 200 (|ζ| ≈ 1900) that alone is a relative error of
// about 2e-13. The drivers therefore evaluate at the double nearest ζ and correct by the
// remainder zeta_low through the derivative in ζ. Both parts come from error-free
// transformations: the square root refined by one Newton step with an exact residual, the
// products split exactly with fused multiply-adds, and 2/3 taken as a double-double constant.
//
// On the cut: an imaginary part −0 is taken as +0 (the value from above). The second form takes
// √z from the caller (z with Im z = +0 on the cut, root = std::sqrt(z): the same result). Re ζ is made <= 0
// when Re z < 0 (it is so mathematically; the rounding may not show it), and exactly 0 when
// Im z = 0 and Re z <= 0. A non-finite ζ (|z| beyond about 1e205) is returned with
// zeta_low = 0.
#include <cmath>

#include "methods/airy_methods.hpp"

namespace quorvane::detail {

namespace {

// s + e = a + b exactly.
inline void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// p + e = a·b exactly (barring underflow).
inline void two_prod(double a, double b, double& p, double& e) {
    p = a * b;
    e = std::fma(a, b, -p);
}

}  // namespace

void airy_zeta(complex z, complex& zeta, complex& zeta_low) {
    if (z.imag() == 0.0) z = complex(z.real(), 0.0);
    airy_zeta(z, std::sqrt(z), zeta, zeta_low);
}

void airy_zeta(complex z, complex root, complex& zeta, complex& zeta_low) {
    const double x = z.real();
    const double y = z.imag();
    const complex c = root;
    const double cr = c.real();
    const double ci = c.imag();

    // Plain value, kept when the refinement cannot be carried out in range.
    const complex plain = math::two_thirds * (z * c);

    // Residual z − c² of the square root, exactly up to the last small terms.
    double p1, e1, p2, e2, p3, e3;
    two_prod(cr, cr, p1, e1);
    two_prod(ci, ci, p2, e2);
    two_prod(cr, ci, p3, e3);
    double s1, t1, s2, t2;
    two_sum(x, -p1, s1, t1);
    two_sum(s1, p2, s2, t2);
    const double residual_re = s2 + (((t1 + t2) - e1) + e2);
    double s3, t3;
    two_sum(y, -2.0 * p3, s3, t3);
    const double residual_im = s3 + (t3 - 2.0 * e3);
    // √z = c + e with e = (z − c²)/(2c) to first order.
    const complex e = complex(residual_re, residual_im) / (2.0 * c);

    // w = z·(c + e) = z·c + z·e, z·c in double-double.
    double a1, b1, a2, b2, a3, b3, a4, b4;
    two_prod(x, cr, a1, b1);
    two_prod(y, ci, a2, b2);
    two_prod(x, ci, a3, b3);
    two_prod(y, cr, a4, b4);
    const complex ze = z * e;
    double w_re, w_re_low, w_im, w_im_low;
    two_sum(a1, -a2, w_re, w_re_low);
    w_re_low += (b1 - b2) + ze.real();
    two_sum(a3, a4, w_im, w_im_low);
    w_im_low += (b3 + b4) + ze.imag();

    // ζ = (2/3)·w with 2/3 = t_high + t_low.
    constexpr double t_high = 0.6666666666666666;
    constexpr double t_low = 3.700743415417188e-17;
    double q_re, r_re, q_im, r_im;
    two_prod(t_high, w_re, q_re, r_re);
    two_prod(t_high, w_im, q_im, r_im);
    r_re += t_high * w_re_low + t_low * w_re;
    r_im += t_high * w_im_low + t_low * w_im;
    double z_re, l_re, z_im, l_im;
    two_sum(q_re, r_re, z_re, l_re);
    two_sum(q_im, r_im, z_im, l_im);

    if (std::isfinite(z_re) && std::isfinite(z_im) && std::isfinite(l_re) &&
        std::isfinite(l_im)) {
        zeta = complex(z_re, z_im);
        zeta_low = complex(l_re, l_im);
    } else {
        zeta = plain;
        zeta_low = complex(0.0, 0.0);
    }

    if (x < 0.0 && zeta.real() > 0.0) {
        zeta = complex(-zeta.real(), zeta.imag());
        zeta_low = complex(-zeta_low.real(), zeta_low.imag());
    }
    if (y == 0.0 && x <= 0.0) {
        zeta = complex(0.0, zeta.imag());
        zeta_low = complex(0.0, zeta_low.imag());
    }
}

}  // namespace quorvane::detail
