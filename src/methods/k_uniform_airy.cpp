// k_uniform_airy: K(ν + j − 1, z), j = 1..count, for large order ν by the Airy-type uniform
// expansion (DLMF 10.20.4 with 10.27.8, K written through a Hankel function of the rotated
// argument), plain or times e^z, for |Im z| > 1.7321·|Re z|, where the Debye form nears its
// turning point. The plan is that of k_uniform_debye: K at zr = z (or −z when Re z < 0) for the
// first two consecutive members in range, forward recurrence above them; with a rotation the
// continuation K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr) from the top member down and
// the backward recurrence on the I terms below the first two in range. The expansion is formed
// at zb = zr, or at conj(zr) when Im zr <= 0 (each value is then conjugated back), through
// zn = −i·zb, so that the kernel sees Re zn >= 0 and Im zn <= 0. Ai and Ai′ come from the Airy
// kernel in scaled form (scaled_airy_ai). In the scaled form with a continuation
// the K parts are formed at once as K(zr)·e^(−zr), as in k_uniform_debye.
// result: zeroed, the members set to zero; or overflow.
#include <cmath>

#include "methods/airy_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

namespace {

// Outputs of airy_type_expansion for one order; they serve K and I alike.
struct AirySlot {
    complex prefactor;
    complex airy_argument;
    complex log_term;
    complex root_term;
    complex term_sum;
    complex slope_sum;
};

void expand(AirySlot& slot, complex z, double order, bool exponent_only, double tolerance) {
    airy_type_expansion(z, order, exponent_only, tolerance, slot.prefactor, slot.airy_argument,
                        slot.log_term, slot.root_term, slot.term_sum, slot.slope_sum);
}

constexpr double aic = 1.2655121234846454;  // ln(2√π)

// Exponent refined by the leading factors of Ai: ln|prefactor| − ln|argument|/4 − ln(2√π).
double refine(double x, const AirySlot& s) {
    return x + std::log(complex_abs(s.prefactor)) - 0.25 * std::log(complex_abs(s.airy_argument)) -
           aic;
}

// Level choice as in k_uniform_debye, with the refinement of the Airy form.
bool choose_level(double x, const AirySlot& s, bool choose, int& level, double& x_side,
                  double exp_limit, double exp_limit_reduced) {
    x_side = x;
    if (std::fabs(x) > exp_limit) return false;
    if (choose) level = 2;
    if (std::fabs(x) >= exp_limit_reduced) {
        const double refined = refine(x, s);
        x_side = refined;
        if (std::fabs(refined) > exp_limit) return false;
        if (choose) level = (refined >= 0.0) ? 3 : 1;
    }
    return true;
}

// (−i)^m for an integer-valued m >= 0.
complex minus_i_power(double m) {
    const double r = std::fmod(m, 4.0);
    if (r == 1.0) return complex(0.0, -1.0);
    if (r == 2.0) return complex(-1.0, 0.0);
    if (r == 3.0) return complex(0.0, 1.0);
    return complex(1.0, 0.0);
}

complex times_minus_i(complex v) { return complex(v.imag(), -v.real()); }

}  // namespace

void k_uniform_airy(complex z, double order, Scaling scaling, Rotation rotation, int count,
                    complex* values, SequenceResult& result, double tolerance, double exp_limit,
                    double exp_limit_reduced) {
    constexpr double pi = 3.141592653589793;
    constexpr double h = 1.5707963267948966;
    const complex cr1(1.0, 1.7320508075688772);
    const complex cr2(-0.5, -0.8660254037844386);
    const double nu = order;
    const int n = count;
    const double tol = tolerance;
    const ScaleRanges ranges = scale_ranges(tol);
    const double b1 = ranges.threshold;
    const double* f = ranges.up;
    const double* g = ranges.down;

    result = SequenceResult{};
    const bool left = z.real() < 0.0;
    const complex zr = left ? -z : z;
    const double y0 = zr.imag();
    const bool conjugate = y0 <= 0.0;
    const complex zb = conjugate ? std::conj(zr) : zr;
    const complex zn(zb.imag(), -zb.real());  // −i·zb

    const double nu0 = std::trunc(nu);
    const double phi = nu - nu0;
    const double a = -h * phi;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    // Coefficient of the K term of the lowest member; it turns by −i with each order.
    complex cs = cr1 * complex(h * sa, -h * ca) * minus_i_power(nu0);

    // Scaled form with a continuation: the K parts are formed directly as they enter the result,
    // K(zr)·e^(−zr), instead of as K(zr)·e^(zr) brought down by e^(−2zr) afterwards. The
    // intermediate K(zr)·e^(zr) overflows for large orders where the result is representable
    // (K(1000, −500)·e^(−500) ≈ 1e−77), and a K part that underflows only drops out of the sum.
    const bool direct = rotation != Rotation::none && scaling == Scaling::scaled;
    auto k_exponent = [&](const AirySlot& s, double mu) {
        if (scaling == Scaling::plain) return s.log_term - s.root_term;
        if (direct) return s.log_term - (s.root_term + zb);
        return s.log_term - mu * (mu / (zb + s.root_term));
    };
    // The same exponents from airy_type_exponent, in double-double arithmetic and split in
    // two, with the remainder of the Airy point; the range decisions keep the kernel's exponent.
    const complex k_shift = scaling == Scaling::plain ? complex(0.0, 0.0) : (direct ? -zb : zb);
    const complex i_shift = scaling == Scaling::plain ? complex(0.0, 0.0) : -zb;

    AirySlot slot[3];
    complex c[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
    int level = 2;
    int p = 1;
    int i = 1;
    for (; i <= n; ++i) {
        const double mu = nu + (i - 1);
        AirySlot& s = slot[(i - 1) % 2];
        expand(s, zn, mu, false, tol);
        const complex e = k_exponent(s, mu);
        double x_side = 0.0;
        bool in_range = choose_level(e.real(), s, p == 1, level, x_side, exp_limit,
                                     exp_limit_reduced);
        complex v(0.0, 0.0);
        if (in_range) {
            complex high, low, w, w_low;
            airy_type_exponent(zn, mu, Family::k, k_shift, s.airy_argument, high, low, w, w_low);
            const complex ai = scaled_airy_ai(w, 0);
            const complex aip = scaled_airy_ai(w, 1);
            const complex slope = cr2 * s.slope_sum;
            v = (aip * (slope + w_low * s.term_sum) + ai * (s.term_sum + w * w_low * slope)) *
                (cs * s.prefactor) * split_exponential(high, low, f[level]);
            if (level == 1) {
                int flag = 0;
                underflow_check(v, flag, b1, tol);
                if (flag != 0) in_range = false;
            }
        }
        if (in_range) {
            if (conjugate) v = std::conj(v);
            c[p - 1] = v;
            values[i - 1] = v * g[level];
            cs = times_minus_i(cs);
            if (p == 2) break;
            p = 2;
        } else {
            // On the left a K member below range means that I overflows, except in the direct
            // scaled form, where that K part merely vanishes beside the I part.
            if (x_side > 0.0 || (left && !direct)) {
                result.outcome = Outcome::overflow;
                return;
            }
            p = 1;
            zero_underflowing_member(values, i, result.zeroed);
            if (direct) {
                // Below the range, the K part still counts beside an I part that is itself
                // near the underflow limit: it is kept as the true value (subnormal or 0, its
                // absolute error about the smallest subnormal), though it starts no recurrence.
                complex high, low, w, w_low;
                airy_type_exponent(zn, mu, Family::k, k_shift, s.airy_argument, high, low, w,
                                   w_low);
                const complex slope = cr2 * s.slope_sum;
                complex t = (scaled_airy_ai(w, 1) * (slope + w_low * s.term_sum) +
                             scaled_airy_ai(w, 0) * (s.term_sum + w * w_low * slope)) *
                            (cs * s.prefactor) * split_exponential(high, low, 1.0);
                values[i - 1] = conjugate ? std::conj(t) : t;
            }
            cs = times_minus_i(cs);
        }
    }
    if (i > n) i = n;
    int newest_slot = (i - 1) % 2;

    const complex rho = complex(2.0, 0.0) / zr;
    const complex k = (nu + (i - 1)) * rho;

    if (i < n) {
        const double mu = nu + (n - 1);
        AirySlot& s = slot[2];
        expand(s, zn, mu, rotation == Rotation::none, tol);
        const double x = k_exponent(s, mu).real();
        if (std::fabs(x) > exp_limit ||
            (std::fabs(x) >= exp_limit_reduced && std::fabs(refine(x, s)) >= exp_limit)) {
            if (k_sequence_out_of_range(x, left, direct, n, values, result)) return;
            // Direct scaled form: every K part vanishes; the I parts below make the result.
        } else {
            k_forward_recurrence(rho, k, c[0], c[1], i, n, level, values, tol);
        }
    }

    if (rotation == Rotation::none) return;

    // Continuation to z, from the top member down.
    result = SequenceResult{};
    const double sgn = (rotation == Rotation::plus_pi) ? -pi : pi;
    const double gs = conjugate ? -sgn : sgn;
    complex cspn = continuation_phase(sgn, nu0, phi, n);
    // Coefficient of the I term of the top member; it turns by −i with each order downward.
    complex cs_i = complex(gs * sa, gs * ca) * std::conj(minus_i_power(nu0 + (n - 1)));
    p = 1;
    int kk = n;
    const int ib = i;
    const int ic = i - 1;
    int level_i = 2;
    int q = 1;
    for (; q <= n; ++q) {
        const double mu = nu + (kk - 1);
        AirySlot* s = nullptr;
        if (n <= 2) {
            s = &slot[newest_slot];
            newest_slot = 1 - newest_slot;
        } else if (kk == n && ib < n) {
            s = &slot[2];
        } else if (kk == ib || kk == ic) {
            s = &slot[newest_slot];
            newest_slot = 1 - newest_slot;
        } else {
            s = &slot[2];
            expand(*s, zn, mu, false, tol);
        }
        const complex e = (scaling == Scaling::plain)
                              ? -s->log_term + s->root_term
                              : -s->log_term + mu * (mu / (zb + s->root_term));
        double x_side = 0.0;
        const bool in_range = choose_level(e.real(), *s, p == 1, level_i, x_side, exp_limit,
                                           exp_limit_reduced);
        complex v(0.0, 0.0);
        // The I part as it enters the member. In the direct scaled form an I part below the
        // range still counts beside a K part that is itself near the underflow limit: it is
        // kept as the true value (subnormal or 0), though it starts no recurrence.
        complex addend(0.0, 0.0);
        auto i_part = [&](double scale) {
            complex high, low, w, w_low;
            airy_type_exponent(zn, mu, Family::i, i_shift, s->airy_argument, high, low, w, w_low);
            const complex ai = scaled_airy_ai(w, 0);
            const complex aip = scaled_airy_ai(w, 1);
            return (ai * (s->term_sum + w * w_low * s->slope_sum) +
                    aip * (s->slope_sum + w_low * s->term_sum)) *
                   (s->prefactor * cs_i) * split_exponential(high, low, scale);
        };
        if (!in_range) {
            if (x_side > 0.0) {
                result.outcome = Outcome::overflow;
                return;
            }
            if (direct) addend = i_part(1.0);
        } else {
            v = i_part(f[level_i]);
            addend = v * g[level_i];
            if (level_i == 1) {
                int flag = 0;
                underflow_check(v, flag, b1, tol);
                if (flag != 0) {
                    v = complex(0.0, 0.0);
                    if (!direct) addend = v;
                }
            }
        }
        if (conjugate) {
            v = std::conj(v);
            addend = std::conj(addend);
        }
        c[p - 1] = v;
        add_continuation_term(addend, cspn, scaling, b1 * tol, values[kk - 1],
                              result.zeroed);
        --kk;
        cspn = -cspn;
        cs_i = times_minus_i(cs_i);
        if (v == complex(0.0, 0.0)) {
            p = 1;
        } else if (p == 2) {
            break;
        } else {
            p = 2;
        }
    }
    if (q > n) q = n;

    const int r = n - q;
    if (r == 0) return;
    continuation_backward_recurrence(rho, nu0, phi, r, c[0], c[1], level_i, cspn, scaling, values,
                                     result.zeroed, tol);
}

}  // namespace quorvane::detail
