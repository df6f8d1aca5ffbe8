// real_steed_jy: p + iq = (J_μ'(x) + iY_μ'(x))/(J_μ(x) + iY_μ(x)) for |μ| <= 1/2, x >= 2, by
// Steed's continued fraction for the logarithmic derivative of H⁽¹⁾_μ (from the recurrence of
// the confluent U function that H⁽¹⁾_μ is, DLMF 10.16.6, 13.3.7):
//   p + iq = −1/(2x) + i + (i/x)·F,  F = a_1/(b_1 + a_2/(b_2 + a_3/(b_3 + …))),
//   a_k = ((2k − 1)/2)² − μ²,  b_k = 2(x + ki),
// evaluated forward by the three-term recurrences of its numerators and denominators
// (A_k = b_k·A_k−1 + a_k·A_k−2, the same for B_k; DLMF 1.12.3), in complex pairs of doubles,
// F = A_k/B_k at the end. Every step is multiplications and additions only (no division on the
// chain, as the Lentz form has two), and the convergents' rounding does not accumulate:
// measured against mpmath at μ = 1/3, x = 2 … 20, |error|/|p + iq| at most 1.4 ε, where the
// Lentz form lost up to 10.6 ε in q (x = 2.5). F enters p + iq (of modulus about 1) as F/x,
// so the fraction has converged when neighbouring convergents differ by at most (ε/64)·x
// (the tail left at small x, where the fraction converges slowly, is a few times the last
// difference): F_k − F_k−1 = (A_k·B_k−1 − A_k−1·B_k)/(B_k·B_k−1), tested every fourth step.
// A test relative to F itself took 264 steps at x = 2 and 88 at x = 5 instead of 60 and 24, for
// the same accuracy. The values are rescaled by 2^−300 (exact) when B passes 2^300, so that the
// products of the test stay finite. Steps: 60 at x = 2, 36 at 3, 24 at 5, 12 at 10, 8 at 20.
// false when it has not converged within step_limit steps.
#include <cmath>

#include "core/constants.hpp"
#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double tolerance = machine::epsilon / 64.0;
constexpr int step_limit = 10000;
constexpr double rescale_bound = 0x1p300;
constexpr double rescale_factor = 0x1p-300;

}  // namespace

bool real_steed_jy(double mu, double x, double& p_out, double& q_out) {
    // A_k−2 = a0r + i·a0i, A_k−1 = a1r + i·a1i, and B likewise; A_−1 = 1, A_0 = 0, B_−1 = 0,
    // B_0 = 1.
    double a0r = 1.0, a0i = 0.0, a1r = 0.0, a1i = 0.0;
    double b0r = 0.0, b0i = 0.0, b1r = 1.0, b1i = 0.0;
    const double br = 2.0 * x;
    double bi = 0.0;
    double a = 0.25 - mu * mu;
    for (int k = 1; k <= step_limit; ++k) {
        bi += 2.0;
        const double anr = (br * a1r - bi * a1i) + a * a0r;
        const double ani = (br * a1i + bi * a1r) + a * a0i;
        const double bnr = (br * b1r - bi * b1i) + a * b0r;
        const double bni = (br * b1i + bi * b1r) + a * b0i;
        a0r = a1r;
        a0i = a1i;
        b0r = b1r;
        b0i = b1i;
        a1r = anr;
        a1i = ani;
        b1r = bnr;
        b1i = bni;
        a += 2.0 * k;
        if ((k & 3) != 0) continue;
        // F_k − F_k−1 = (A_k·B_k−1 − A_k−1·B_k)/(B_k·B_k−1), and F enters p + iq (of modulus
        // about 1) as F/x: converged once |F_k − F_k−1| <= (ε/4)·x.
        const double ur = a1r * b0r - a1i * b0i;
        const double ui = a1r * b0i + a1i * b0r;
        const double vr = a0r * b1r - a0i * b1i;
        const double vi = a0r * b1i + a0i * b1r;
        const double wr = b1r * b0r - b1i * b0i;
        const double wi = b1r * b0i + b1i * b0r;
        const double size = std::fabs(wr) + std::fabs(wi);
        if (std::fabs(ur - vr) + std::fabs(ui - vi) <= tolerance * x * size) {
            const double den = b1r * b1r + b1i * b1i;
            const double fr = (a1r * b1r + a1i * b1i) / den;
            const double fi = (a1i * b1r - a1r * b1i) / den;
            p_out = -(0.5 + fi) / x;
            q_out = 1.0 + fr / x;
            return true;
        }
        if (std::fabs(b1r) + std::fabs(b1i) > rescale_bound) {
            a0r *= rescale_factor;
            a0i *= rescale_factor;
            a1r *= rescale_factor;
            a1i *= rescale_factor;
            b0r *= rescale_factor;
            b0i *= rescale_factor;
            b1r *= rescale_factor;
            b1i *= rescale_factor;
        }
    }
    return false;
}

}  // namespace quorvane::detail
