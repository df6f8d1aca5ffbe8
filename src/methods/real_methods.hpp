// Real-arithmetic methods for J, Y, I, K of real order ν >= 0 at a real argument x > 0 (the
// real axis, Im z = ±0): ascending series, the continued fractions for the ratio of
// neighbouring orders and for the Hankel-type ratio, Temme's series for Y and K at small x, the
// large-x expansions, and the three-term recurrences between them. Each method returns false
// when its own condition is not met (no convergence within its bound, too much cancellation,
// a value outside the range it can carry); the caller then takes another method. Values are
// plain doubles; nothing allocates, nothing keeps state. Conventions: see core/core.hpp.
#pragma once

namespace quorvane::detail {

// The pair of a function at orders μ and μ + 1.
struct RealPair {
    double low = 0.0;   // order μ
    double high = 0.0;  // order μ + 1
};

// J_ν(x) (modified false) or I_ν(x) (modified true) by the ascending series (DLMF 10.2.2,
// 10.25.2) with the leading coefficient (x/2)^ν/Γ(ν+1) from pow and tgamma. false when the
// coefficient leaves the normal range, the series does not settle within its term bound, or its
// terms cancel by more than `cancellation_bound` (sum of moduli over modulus of the sum).
bool real_power_series(double nu, double x, bool modified, double cancellation_bound,
                       double& value);

// J_ν+1(x)/J_ν(x) (modified false) or I_ν+1(x)/I_ν(x) (modified true) by the continued
// fraction of the backward recurrence (DLMF 10.10.1, 10.33.1), modified Lentz. sign: the sign
// of J_ν(x) relative to J_λ(x) for orders λ beyond x (the signs of the denominators), +1 for
// I. false when it has not converged within its step bound.
bool real_ratio_fraction(double nu, double x, bool modified, double& ratio, int& sign);

// Y_μ(x), Y_μ+1(x) by Temme's series, |μ| <= 1/2, 0 < x <= 3 (terms fall like (x²/4)^k/k!²).
bool real_temme_y(double mu, double x, RealPair& y);

// K_μ(x), K_μ+1(x) by Temme's series, |μ| <= 1/2, 0 < x <= 2 (used to 1.4); times e^x when scaled.
bool real_temme_k(double mu, double x, bool scaled, RealPair& k);

// p + iq = (J_μ' + iY_μ')/(J_μ + iY_μ) at x >= 2, |μ| <= 1/2, by Steed's continued
// fraction, evaluated by the recurrences of its numerators and denominators.
bool real_steed_jy(double mu, double x, double& p, double& q);

// e^x·K_μ(x), e^x·K_μ+1(x) at x >= 2, |μ| <= 1/2, by the continued fraction of Steed and
// Temme (the Thompson–Barnett form).
bool real_steed_k(double mu, double x, RealPair& k);

// e^x·K_μ(x), e^x·K_μ+1(x) at x >= 20, |μ| <= 1/2, by the large-x expansion DLMF 10.40.2.
bool real_k_asymptotic(double mu, double x, RealPair& k);
// e^x·K_ν(x) by the same expansion at the order ν itself (x >= 20).
bool real_k_asymptotic_order(double nu, double x, double& scaled_value);
// The factor √(π/(2x)) both take (rounded: a few units off) and its relative error δ,
// √(π/(2x)) = a·(1 + δ), for callers that carry the values further than a double.
double real_k_asymptotic_amplitude(double x);
double real_k_asymptotic_amplitude_error(double x);

// J_μ, J_μ+1, Y_μ, Y_μ+1 at large x by the Hankel expansions (DLMF 10.17.3, 10.17.4), with
// the phase x − (μ/2 + 1/4)π reduced in extra precision; |μ| <= 1/2, 20 <= x <= 1e6.
bool real_hankel_asymptotic(double mu, double x, RealPair& j, RealPair& y);

// e^(−x)·I_ν(x) (the scaled value) by the large-x expansion DLMF 10.40.1; false when it does
// not reach double precision or its terms cancel by more than a factor 2.
bool real_i_asymptotic(double nu, double x, double& scaled_value);

// cos φ and sin φ of φ = x − (2μ + 1)π/4 for |μ| <= 1/2, 0 < x <= 1e6, with x reduced modulo
// π/2 in three parts and the angle carried as a double-double.
void real_hankel_phase(double mu, double x, double& cos_phase, double& sin_phase);

// Backward recurrence C_λ−1 = (2λ/x)·C_λ − C_λ+1 (J; + for I, DLMF 10.6.1, 10.29.1) from
// pair = (C_ν, C_ν+1), ν = base + top (the sum kept exact), down `steps` orders to
// pair = (C_ν−steps, C_ν−steps+1). carried is
// rescaled with the values (by 2^-830 when they pass 2^830), so that a value of the start
// handed in as carried keeps its ratio to the pair. false when carried falls below 1e-290 by
// that (the ratio of the ends underflows).
bool real_backward_recurrence(double base, int top, double x, int steps, bool modified,
                              RealPair& pair, double& carried);

// Miller's backward recurrence for J (DLMF 10.6.1) from C_L = 1, C_L+1 = 0 at L = μ + n + m,
// |μ| <= 1/2 (or any ν >= −1/2 as μ with n = 0), down to ν = μ + n and μ: top = C_ν and
// pair = (C_μ, C_μ+1), proportional to J with one positive factor when L is far enough past
// the turning point (the caller's choice of m); cbrt_x = x^(1/3). false when the top falls
// below 1e-290 by the rescaling of the values (the ratio of the ends underflows).
bool real_j_miller(double mu, int n, int m, double x, double cbrt_x, RealPair& pair,
                   double& top);

// The three-term recurrences run forward: J and Y (C_λ+1 = (2λ/x)·C_λ − C_λ−1), K
// (C_λ+1 = (2λ/x)·C_λ + C_λ−1) and I (C_λ+1 = C_λ−1 − (2λ/x)·C_λ), DLMF 10.6.1, 10.29.1.
enum class RealRecurrence { bessel, k, i };

// Forward recurrence of `kind` from C_μ, C_μ+1 up `steps` orders (the orders μ + k kept exact):
// value = C_μ+steps. false when a value passes 1e290.
bool real_forward_recurrence(double mu, double x, int steps, RealPair pair, RealRecurrence kind,
                             double& value);

}  // namespace quorvane::detail
