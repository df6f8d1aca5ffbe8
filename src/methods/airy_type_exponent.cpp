// airy_type_exponent: companion of airy_type_expansion for the value of the Airy-type form,
// which multiplies scaled Airy functions Âi(w) = Ai(w)·e^(ζ(w)), ζ(w) = (2/3)·w^(3/2), by
// exp(±(root_term − log_term)) with
//   root_term − log_term = √(ν² − z²) − ν·ln((ν + √(ν² − z²))/z) = −ζ(a),
// a = ν^(2/3)·ζ the Airy argument (DLMF 10.20.2, 10.20.4). Both terms are of size up to about
// |ν| + |z| and largely cancel, and the rounding of a costs about |ζ(a)|·ε through Ai′/Ai; in
// double arithmetic each is a relative error of a few ε·(|ν| + |z|), 1e-12 at ν = 1000.
//
// Family::i (I, and the I terms of K): the Airy functions are taken at point = a and
// exponent = root_term − log_term + shift. Family::k: point = a·e^(−2πi/3), rounded as
// airy_argument·(−0.5, −0.8660254037844386), and exponent = log_term − root_term + shift.
// shift is the caller's exact addend (0, ±z, −Re z). The exponent is formed in double-double
// arithmetic (core/double_double.hpp) and split into exponent + exponent_low. point_low is
// the remainder of the Airy point: the true a follows from the accurate a^(3/2) =
// (3/2)·(log − root) and the rounded one, a·√a, whose ratio is 1 to within rounding, as
// a·(1 + (2/3)·(ratio − 1)). Then, with Âi, Âi′ taken at point,
//   Ai(w)·P + Ai′(w)·Q ≈ e^(exponent)·(1 + exponent_low)·(Âi·(P + point·point_low·Q)
//                                                          + Âi′·(Q + point_low·P))
// is right to about ε: exponent_low includes √point·point_low, the change of ζ between the
// rounded and the true point, and Ai″ = w·Ai gives the other terms.
// For an argument tiny against the order (the kernel's special exit), beyond |z|, ν = 1e100
// (in double arithmetic; beyond 1e150 the root at the arguments divided by the largest of them),
// or for a rounded argument that does not match the accurate one (a rounding across a
// branch), point_low is zero (and so exponent_low in the first two cases).
#include <cmath>

#include "core/double_double.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

AiryTypeExponent airy_type_exponent_parts(complex z, double order, complex airy_argument) {
    AiryTypeExponent e;
    const double test = 1000.0 * machine::smallest_normal;
    const double a = test * order;
    if (std::fabs(z.real()) <= a && std::fabs(z.imag()) <= a) {
        e.kind = AiryTypeExponent::Kind::tiny;
        e.tiny = -2.0 * std::fabs(std::log(test));
        return e;
    }
    const double nu = order;
    if (!(std::fabs(z.real()) < 1e100 && std::fabs(z.imag()) < 1e100 && nu < 1e100)) {
        // Beyond 1e150 the squares would overflow: the root is formed at z/m, ν/m (m the
        // largest of |Re z|, |Im z|, ν; a positive factor leaves the branch as it is).
        const double m = max_ignoring_nan(larger_magnitude(z), nu);
        const double f = m > 1e150 ? m : 1.0;
        complex q2 = (nu / f) * (nu / f) - (z / f) * (z / f);
        e.kind = AiryTypeExponent::Kind::plain;
        e.plain_root = f * std::sqrt(complex(q2.real(), q2.imag() + 0.0));
        e.plain_log = nu * std::log((nu + e.plain_root) / z);
        return e;
    }

    const dd::real nu2 = dd::two_prod(nu, nu);
    const dd::cplx w = dd::make(z);
    // √(ν² − z²) in the first quadrant (an imaginary part −0 of the square is taken as +0).
    e.root = dd::sqrt(dd::cplx{nu2, {}} - w * w);
    e.log_part = dd::log((dd::cplx{{nu, 0.0}, {}} + e.root) / w) * dd::real{nu, 0.0};

    const complex ah(airy_argument.real(), airy_argument.imag() + 0.0);
    if (ah != complex(0.0, 0.0)) {
        const dd::cplx accurate = (e.log_part - e.root) * dd::real{1.5, 0.0};
        const dd::cplx rounded = dd::make(ah) * dd::sqrt(dd::make(ah));
        e.ratio_minus_one = dd::high(accurate - rounded) / dd::high(rounded);
        e.has_point_low = std::abs(e.ratio_minus_one) <= 1e-8;
    }
    return e;
}

void airy_type_exponent_finish(const AiryTypeExponent& parts, Family family, complex shift,
                               complex airy_argument, complex& exponent, complex& exponent_low,
                               complex& point, complex& point_low) {
    const bool k_form = family == Family::k;
    const complex omega(-0.5, -math::half_sqrt3);
    point = k_form ? airy_argument * omega : airy_argument;
    point_low = complex(0.0, 0.0);
    exponent_low = complex(0.0, 0.0);

    if (parts.kind == AiryTypeExponent::Kind::tiny) {
        const double e = parts.tiny;
        exponent = complex(k_form ? -e : e, 0.0) + shift;
        return;
    }
    if (parts.kind == AiryTypeExponent::Kind::plain) {
        exponent = (k_form ? parts.plain_log - parts.plain_root : parts.plain_root - parts.plain_log) +
                   shift;
        return;
    }

    const dd::cplx difference = k_form ? parts.log_part - parts.root : parts.root - parts.log_part;
    const dd::cplx x = difference + dd::make(shift);
    exponent = dd::high(x);
    complex low = dd::low(x);

    if (parts.has_point_low) {
        const complex ah(airy_argument.real(), airy_argument.imag() + 0.0);
        const complex a_low = ah * ((2.0 / 3.0) * parts.ratio_minus_one);
        point_low = a_low;
        if (k_form) {
            // a·ω with ω = e^(−2πi/3) in double-double, less the rounded point.
            const dd::cplx om{{-0.5, 0.0}, {-0.8660254037844386, -5.0175421109034514e-17}};
            point_low = dd::high(dd::make(ah) * om - dd::make(point)) + a_low * omega;
        }
        // e^(−ζ(point)) = e^(−ζ(point + point_low))·(1 + √point·point_low).
        low += std::sqrt(complex(point.real(), point.imag() + 0.0)) * point_low;
    }
    exponent_low = low;
}

void airy_type_exponent(complex z, double order, Family family, complex shift,
                        complex airy_argument, complex& exponent, complex& exponent_low,
                        complex& point, complex& point_low) {
    airy_type_exponent_finish(airy_type_exponent_parts(z, order, airy_argument), family, shift,
                              airy_argument, exponent, exponent_low, point, point_low);
}

}  // namespace quorvane::detail
