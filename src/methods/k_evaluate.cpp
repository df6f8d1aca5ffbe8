// k_evaluate: K(ν + j − 1, z), j = 1..count, for Re z >= 0, z != 0 and real ν >= 0, plain or
// times e^z. The order is reduced to μ = ν − N, N = trunc(ν + 1/2), −1/2 <= μ < 1/2; the pair
// K(μ, z), K(μ+1, z) comes from
//  * |z| <= 2: Temme's series in z²/4 with the coefficients f_k, p_k, q_k (Temme 1975; the
//    factors 1/Γ(1 ± μ) from the Maclaurin series of 1/Γ(1+x), DLMF 5.7.1, generated table);
//  * |z| > 2: Temme's backward recurrence for the coefficients of the expansion of K in
//    confluent hypergeometric functions U(μ + 1/2 + k, 2μ + 1, 2z) (DLMF 13.2.42, 10.39.6),
//    normalised by their sum, with an estimate of the number of steps;
//  * μ = −1/2: the closed form K(±1/2, z) = √(π/(2z))·e^(−z) (DLMF 10.39.2).
// The requested orders follow from the forward recurrence K(λ+1) = K(λ−1) + (2λ/z)·K(λ)
// (DLMF 10.29.1), stable for K, carried in three scale sets (values times 1/tol, 1, tol).
// For plain values with Re z > exp_limit_reduced the factor e^(−z) would underflow: the pair is
// then carried times e^z and the factor removed member by member once a logarithmic test shows
// that the member is representable (k_scaled_start), the lowest members that underflow being
// set to zero and counted.
//
// result: zeroed, the lowest members that were set to zero (deferred mode only);
// no_convergence when the step estimate of the backward recurrence did not converge, or the
// input cannot be evaluated (z or ν not finite, z = 0, ν < 0 or too large to reduce), values
// not set. There is no overflow outcome: callers test for overflow before calling.
#include <cmath>

#include "methods/accurate_two_over_z.hpp"
#include "methods/deferred_unscale.hpp"
#include "methods/k_methods.hpp"
#include "methods/reciprocal_gamma_coefficients.hpp"

namespace quorvane::detail {

namespace {

constexpr int series_pass_limit = 60;       // |z| <= 2 needs at most 18 passes
constexpr int estimate_pass_limit = 30;     // forward estimate of the backward step count
constexpr int backward_step_limit = 100000; // far above any estimate for finite input
// Orders whose reduction N = trunc(ν + 1/2) does not fit an int are refused.
constexpr double largest_order = 2147483000.0;

// The three scale sets, index 1..3 (entry 0 unused): carried value = true value × scale.
struct ScaleSets {
    double scale[4];
    double unscale[4];
    double bound[4];
};

ScaleSets make_scale_sets(const Limits& limits) {
    const double tol = limits.tolerance;
    const double rescale_threshold = limits.rescale_threshold;
    ScaleSets sc{};
    sc.scale[1] = 1.0 / tol;
    sc.unscale[1] = tol;
    sc.bound[1] = rescale_threshold;
    sc.scale[2] = 1.0;
    sc.unscale[2] = 1.0;
    sc.bound[2] = 1.0 / rescale_threshold;
    sc.scale[3] = tol;
    sc.unscale[3] = 1.0 / tol;
    sc.bound[3] = machine::largest_finite;
    return sc;
}

// The start of the pair K(μ), K(μ+1): Temme's series for |z| <= 2 (at most 18 passes there,
// series_pass_limit), unless μ = ±1/2, where the closed form serves; otherwise the backward
// recurrence, whose number of steps (backward_step_count: 0.12125·A²/|z| + 1.5 below
// |z| ≈ 28.7, a forward estimate above) grows as |z| falls. The choice stays inside k_evaluate
// rather than in select/: both starts feed the one forward recurrence with its scale sets and
// deferred mode below, and k_evaluate is itself called by methods (the Wronskian, the Airy
// kernel and its continuation) that must not reach up into select/.
bool takes_temme_series(double abs_z, bool half_order) { return !half_order && !(abs_z > 2.0); }

// From |z| = 30 on the pair comes from the large-argument expansion (k_large_argument_sum):
// both sums together take at most about 18 terms there, each a complex product, in two
// independent chains, against the step estimate and about 15–20 dependent steps of the
// backward recurrence; the expansion's rounding is about one ulp, the recurrence's
// normalisation a few.
bool takes_large_argument_sum(double abs_z) { return abs_z >= 30.0; }

// The working state of the forward recurrence: s1, s2 carry K(λ−1), K(λ) at scale index s.
// The coefficient 2λ/z of the next step is formed from the order λ at every step rather than
// accumulated by adding 2/z: the accumulated rounding would otherwise grow with the number of
// steps (about 30 times the error of the direct product after 80 steps).
struct Recurrence {
    complex s1;
    complex s2;
    double lambda;
    int s;
};

// One forward step; moves to the next scale set when the new true value leaves the current
// one. Returns the new member's true value.
// Inline: it is the inner loop of every K (and, through K, Y and H) of order above 1.
[[gnu::always_inline]] inline complex forward_step(Recurrence& r, complex rz, const ScaleSets& sc) {
    const complex t = r.s2;
    r.s2 = (r.lambda * rz) * r.s2 + r.s1;
    r.s1 = t;
    r.lambda += 1.0;
    const complex v = r.s2 * sc.unscale[r.s];
    if (r.s < 3 && larger_magnitude(v) > sc.bound[r.s]) {
        r.s += 1;
        r.s1 = r.s1 * sc.unscale[r.s - 1] * sc.scale[r.s];
        r.s2 = v * sc.scale[r.s];
    }
    return v;
}

// Members first..count (1-based) by forward steps from the pair; member first−1 is in s2.
void output_tail(Recurrence& r, int first, int count, complex* values, complex rz,
                 const ScaleSets& sc) {
    for (int j = first; j <= count; ++j) values[j - 1] = forward_step(r, rz, sc);
}

// Members 1 and 2 from the pair, the rest by forward steps.
void output_stage(Recurrence& r, int count, complex* values, complex rz, const ScaleSets& sc) {
    values[0] = r.s1 * sc.unscale[r.s];
    if (count == 1) return;
    values[1] = r.s2 * sc.unscale[r.s];
    output_tail(r, 3, count, values, rz, sc);
}

// Deferred mode, end: the pair (true values times e^zd) goes through k_scaled_start, which
// zeroes and counts the lowest members that underflow; the sequence continues from the first
// two members on scale at scale index 1.
void underflow_start(Recurrence& r, complex zd, double order, int count, complex* values,
                     int& underflow_count, complex rz, const Limits& limits,
                     const ScaleSets& sc) {
    const double tol = limits.tolerance;
    values[0] = r.s1;
    if (count >= 2) values[1] = r.s2;
    k_scaled_start(zd, order, count, values, underflow_count, rz, limits);
    const int m = count - underflow_count;
    if (m <= 0) return;
    const int p = underflow_count + 1;
    r.s1 = values[p - 1];
    values[p - 1] = r.s1 * tol;
    if (m == 1) return;
    r.s2 = values[p];
    values[p] = r.s2 * tol;
    if (m == 2) return;
    r.lambda = order + p;
    r.s = 1;
    output_tail(r, p + 2, count, values, rz, sc);
}

// The step count of the backward recurrence. Its number of binary digits, t1 = 52, is formed
// from the decimal digits (digits − 1)·log10 2 times log2 10 (to ten figures, so t1 comes out a
// few 1e-9 below 52), kept in [12, 60]. From |z| = t2 = (2/3)·t1 − 6 ≈ 28.67 on, a forward run of
// the coefficient recurrence (at most estimate_pass_limit passes) finds the count, which is small
// there (the fit below gives 15 to 18 steps at t2). Below t2 the count grows like (ln of the
// accuracy)²/|z|, to 80–160 steps at |z| = 2, as the coefficients fall off like e^(−c·√(k|z|))
// in k, beyond what a run of estimate_pass_limit passes reaches; there a fitted formula gives it:
//     count = fit_coefficient·A²/|z| + 1.5,   θ = |arg z| <= π/2,
//     A = (ln γ + |z|·cos(3θ/(1 + |z|))/(1 + fit_damping·|z|))
//         / cos(fit_angle·θ/(fit_offset + |z|)),
//     γ = fit_scale·|cos πμ| / (tol·|z|^(1/4)).
// ln γ is the logarithm of the accuracy asked (1/tol, times the size |cos πμ| of the
// coefficients' sum and |z|^(−1/4)); the |z| term is the further decay the normalisation by the
// sum needs, damped as |z| grows; the angle enters as the phase of √z's decay, cos(θ/2) at
// small |z| (fit_angle/fit_offset = 0.525), fading toward t2. The constants are those of the fit;
// measured (tools/k_step_count.py) over 2 < |z| < t2, |arg z| <= π/2 and −1/2 < μ < 1/2 the count
// exceeds the steps that give p_0/Σp_k and p_1/p_0 to 4 ulp by 12 % to 50 %.
constexpr double log2_of_ten = 3.321928094;
constexpr double fit_scale = 1.8976999933151775;
constexpr double fit_damping = 0.008;
constexpr double fit_angle = 14.7;
constexpr double fit_offset = 28.0;
constexpr double fit_coefficient = 0.12125;  // ≈ 0.97/8

// Number of steps of the backward recurrence for |z| = a > 2 (c = |cos πμ|, h = |1/4 − μ²|).
// Returns false when the forward estimate does not reach its test.
bool backward_step_count(double a, double x, double y, double c, double h, double tol,
                         int& steps) {
    double t1 = (machine::significand_digits - 1) * math::log10_2 * log2_of_ten;
    if (t1 < 12.0) t1 = 12.0;
    if (t1 > 60.0) t1 = 60.0;
    const double t2 = t1 * math::two_thirds - 6.0;
    const double theta = (x == 0.0) ? math::half_pi : std::fabs(std::atan(y / x));
    double f = 1.0;
    if (a >= t2) {
        // Forward run of the coefficient recurrence until it exceeds the accuracy bound.
        const double e = c / (math::pi * a * tol);
        if (e >= 1.0) {
            double rho1 = 0.0;
            double rho2 = 1.0;
            double kk = 2.0;
            double g = a + a + 2.0;
            double hh = h;
            bool reached = false;
            for (int pass = 0; pass < estimate_pass_limit; ++pass) {
                const double r = hh / kk;
                const double beta = g / (f + 1.0);
                const double t = rho2;
                rho2 = beta * t - rho1 * r;
                rho1 = t;
                g += 2.0;
                kk += f + f + 2.0;
                hh += f + f;
                f += 1.0;
                if (std::fabs(rho2) * f > e) {
                    reached = true;
                    break;
                }
            }
            if (!reached) return false;
            f += math::six_over_pi * theta * std::sqrt(t2 / a);
        }
    } else {
        // The fitted count (see above).
        const double gamma = fit_scale * c / (tol * std::sqrt(std::sqrt(a)));
        const double big_a =
            (std::log(gamma) + a * std::cos(3.0 * theta / (1.0 + a)) / (1.0 + fit_damping * a)) /
            std::cos(fit_angle * theta / (fit_offset + a));
        f = fit_coefficient * big_a * big_a / a + 1.5;
    }
    // f >= 1 for finite input; the guards keep the conversion defined in any case.
    if (!(f >= 1.0)) {
        steps = 1;
    } else if (f > backward_step_limit) {
        steps = backward_step_limit;
    } else {
        steps = static_cast<int>(f);
    }
    return true;
}

}  // namespace

void k_evaluate(complex z, double order, Scaling scaling, int count, complex* values,
                SequenceResult& result, const Limits& limits) {
    result = SequenceResult{};
    if (count < 1) return;
    const double tol = limits.tolerance;
    const double exp_limit = limits.exp_limit;
    const double exp_limit_reduced = limits.exp_limit_reduced;
    const int n = count;
    const double x = z.real();
    const double y = z.imag();
    const double nu = order;
    if (!std::isfinite(x) || !std::isfinite(y) || !(nu >= 0.0) || !(nu <= largest_order)) {
        result.outcome = Outcome::no_convergence;
        return;
    }
    const double a = complex_abs(z);
    if (a == 0.0) {
        result.outcome = Outcome::no_convergence;
        return;
    }
    const bool scaled = (scaling == Scaling::scaled);
    const complex rz = accurate_two_over_z(z);
    int big_n = static_cast<int>(nu + 0.5);
    const double mu = nu - big_n;
    const double mu2 = (std::fabs(mu) > tol) ? mu * mu : 0.0;
    const ScaleSets sc = make_scale_sets(limits);
    bool deferred = false;
    Recurrence r{};
    r.s = 2;
    const bool half = (std::fabs(mu) == 0.5);

    if (takes_temme_series(a, half)) {
        // Small |z|: Temme's series for K(μ) and K(μ+1).
        const complex log_rz = std::log(rz);
        const complex sigma = mu * log_rz;
        complex sh;
        complex ch;
        complex_sinh_cosh(sigma, sh, ch);
        double fc = 1.0;
        complex big_m = log_rz;  // sinh(μ·log(2/z))/μ, log(2/z) at μ = 0
        // Below the tolerance both are their μ = 0 limits to double precision (the terms in μ²
        // are under 1e-26 for |z| >= 1e-300); for a subnormal μ, 1/μ would overflow and
        // sh·(1/μ) give NaN.
        if (std::fabs(mu) > tol) {
            fc = math::pi * mu / std::sin(math::pi * mu);
            big_m = sh * (1.0 / mu);
        }
        // 1/Γ(1 ± μ) = E ± μ·O from the even and odd parts of the Maclaurin series of
        // 1/Γ(1+x). Then (1/Γ(1−μ) + 1/Γ(1+μ))/2 = E and (1/Γ(1−μ) − 1/Γ(1+μ))/(2μ) = −O
        // come without cancellation and to full precision for every |μ| <= 1/2, where
        // exp(−ln Γ(1+μ)) and the difference quotient would carry the error of ln Γ
        // (about 1e-15) amplified by 1/(2μ) and by the cancellation of the series at |z| ~ 2.
        double even = 0.0;
        double odd = 0.0;
        for (int m = reciprocal_gamma_count - 2; m >= 0; m -= 2) {
            even = even * mu2 + reciprocal_gamma_coefficients[m];
            odd = odd * mu2 + reciprocal_gamma_coefficients[m + 1];
        }
        const double t2 = even + mu * odd;  // 1/Γ(1+μ)
        const double t1 = even - mu * odd;  // 1/Γ(1−μ)
        double g1 = -odd;
        const double g2 = even * fc;
        g1 *= fc;
        complex f = g1 * ch + g2 * big_m;
        const complex e_sigma = std::exp(sigma);
        complex p = (0.5 / t2) * e_sigma;
        complex q = complex(0.5 / t1, 0.0) / e_sigma;

        complex sum1 = f;
        complex sum2 = p;
        complex kappa(1.0, 0.0);
        double k = 1.0;
        double d = 1.0 - mu2;
        double b = 1.0;
        const double u = 0.25 * a * a;
        const complex w(0.25 * (x * x - y * y), 0.25 * (x * y + y * x));
        const bool one_member = (big_n <= 0 && n <= 1);
        if (!(a < tol)) {
            for (int pass = 0; pass < series_pass_limit; ++pass) {
                f = (k * f + p + q) * (1.0 / d);
                p = p * (1.0 / (k - mu));
                q = q * (1.0 / (k + mu));
                kappa = (w * kappa) * (1.0 / k);
                sum1 += kappa * f;
                if (!one_member) sum2 += kappa * (p - k * f);
                b = b * u * (1.0 / k);
                d = k + d + k + 1.0;
                k += 1.0;
                if (b <= tol) break;
            }
        }
        if (one_member) {
            values[0] = scaled ? sum1 * std::exp(z) : sum1;
            return;
        }
        if ((nu + 1.0) * std::fabs(big_m.real()) > exp_limit_reduced) r.s = 3;
        r.s1 = sum1 * sc.scale[r.s];
        r.s2 = rz * (sum2 * sc.scale[r.s]);
        if (scaled) {
            const complex ez = std::exp(z);
            r.s1 *= ez;
            r.s2 *= ez;
        }
    } else {
        // Large |z| or half-odd-integer order.
        complex coef = complex(math::sqrt_half_pi, 0.0) / std::sqrt(z);
        if (!scaled) {
            if (x > exp_limit_reduced) {
                deferred = true;  // e^(−z) is applied member by member at the end
            } else {
                const double ex = std::exp(-x);
                coef = coef * complex(ex * std::cos(y), -ex * std::sin(y));
            }
        }
        bool closed = half;
        double c = 0.0;
        double h = 0.0;
        if (!closed) {
            c = std::fabs(std::cos(math::pi * mu));
            h = std::fabs(0.25 - mu2);
            closed = (c == 0.0 || h == 0.0);
        }
        complex sum0;
        complex sum1;
        const bool large_sums = !closed && takes_large_argument_sum(a) &&
                                k_large_argument_sum(rz, mu, limits, sum0) &&
                                k_large_argument_sum(rz, mu + 1.0, limits, sum1);
        if (closed) {
            r.s1 = coef;
            r.s2 = coef;
        } else if (large_sums) {
            r.s1 = coef * sum0;
            if (big_n <= 0 && n <= 1) {
                if (deferred) {
                    underflow_start(r, z, nu, n, values, result.zeroed, rz, limits, sc);
                } else {
                    output_stage(r, n, values, rz, sc);
                }
                return;
            }
            r.s2 = coef * sum1;
        } else {
            int steps = 0;
            if (!backward_step_count(a, x, y, c, h, tol, steps)) {
                result.outcome = Outcome::no_convergence;
                return;
            }
            // p_(k−1) = (2(k+z)/(k+1)·p_k − p_(k+1))·k(k+1)/(k(k−1) + 1/4 − μ²), from
            // p_(steps+1) = 0, p_steps = tol; cs accumulates p_steps + … + p_0.
            double k = steps;
            double kk = static_cast<double>(steps) * steps;
            complex q1(0.0, 0.0);
            complex q0(tol, 0.0);
            complex cs = q0;
            for (int i = 0; i < steps; ++i) {
                const double a1 = kk - k;
                const double ratio = (kk + k) / (a1 + h);
                const double qk = 2.0 / (k + 1.0);
                const complex bk((k + x) * qk, y * qk);
                const complex t = q0;
                q0 = (t * bk - q1) * ratio;
                q1 = t;
                cs += q0;
                kk = a1 - k + 1.0;
                k -= 1.0;
            }
            const double acs = complex_abs(cs);
            r.s1 = coef * (q0 / acs) * (std::conj(cs) / acs);  // coef·p_0/Σp_k
            if (big_n <= 0 && n <= 1) {
                if (deferred) {
                    underflow_start(r, z, nu, n, values, result.zeroed, rz, limits, sc);
                } else {
                    output_stage(r, n, values, rz, sc);
                }
                return;
            }
            const double aq0 = complex_abs(q0);
            const complex ratio10 = (q1 / aq0) * (std::conj(q0) / aq0);  // p_1/p_0
            r.s2 = r.s1 * (1.0 + (mu + 0.5 - ratio10) / z);
        }
    }

    // Forward recurrence from K(μ), K(μ+1) to the requested orders. One member needs only
    // K(ν), which the pair reaches one step earlier as its upper member.
    r.lambda = mu + 1.0;
    if (n == 1) big_n -= 1;
    if (big_n <= 0) {
        if (n == 1) r.s1 = r.s2;
        if (deferred) {
            underflow_start(r, z, nu, n, values, result.zeroed, rz, limits, sc);
        } else {
            output_stage(r, n, values, rz, sc);
        }
        return;
    }
    if (!deferred) {
        for (int i = 1; i <= big_n; ++i) forward_step(r, rz, sc);
        if (n == 1) r.s1 = r.s2;
        output_stage(r, n, values, rz, sc);
        return;
    }

    // Deferred mode: the pair carries K·e^zd. Run the recurrence until two consecutive members
    // are on scale as true values (divided by tol), lowering the carried exponent by exp_limit
    // whenever the carried values grow past e^(exp_limit/2).
    const double half_limit = 0.5 * exp_limit;
    const double lower = std::exp(-exp_limit);
    complex zd = z;
    int last = -1;
    int slot = 2;
    complex cy[3];  // slots 1 and 2
    for (int i = 1; i <= big_n; ++i) {
        const complex t = r.s2;
        r.s2 = t * (r.lambda * rz) + r.s1;
        r.s1 = t;
        r.lambda += 1.0;
        const double lambda = std::log(complex_abs(r.s2));
        if (lambda - zd.real() >= -exp_limit) {
            const complex v = deferred_unscale(r.s2, zd, limits);
            int flag = 0;
            underflow_check(v, flag, limits);
            if (flag == 0) {
                slot = 3 - slot;
                cy[slot] = v;
                if (last == i - 1) {
                    // Members i−1 and i are on scale: continue in set 1 as plain values.
                    r.s = 1;
                    r.s2 = cy[slot];
                    r.s1 = cy[3 - slot];
                    for (int j = i + 1; j <= big_n; ++j) forward_step(r, rz, sc);
                    if (n == 1) r.s1 = r.s2;
                    output_stage(r, n, values, rz, sc);
                    return;
                }
                last = i;
                continue;
            }
        }
        if (lambda >= half_limit) {
            zd = complex(zd.real() - exp_limit, zd.imag());
            r.s1 *= lower;
            r.s2 *= lower;
        }
    }
    if (n == 1) r.s1 = r.s2;
    underflow_start(r, zd, nu, n, values, result.zeroed, rz, limits, sc);
}

}  // namespace quorvane::detail
