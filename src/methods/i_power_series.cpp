// i_power_series: I(ν + j − 1, z), j = 1..count, from the ascending series (DLMF 10.25.2)
//   I(μ, z) = (z/2)^μ / Γ(μ+1) · Σ_k (z²/4)^k / (k! (μ+1)_k).
// Region: |z| <= 2 or |z|²/4 <= ν + count (the callers' series regions), Re z >= 0.
// The two highest members are summed directly; the lower ones follow from the backward
// recurrence I(μ−1) = (2μ/z)·I(μ) + I(μ+1) (DLMF 10.29.1), stable in this direction.
// The leading coefficient is formed from its logarithm, so a member whose exponent falls below
// ln 2^−1075 (the value would round to 0 even as a subnormal) is counted as underflowing and
// zeroed, and the computation restarts one member lower; an exponent below −exp_limit_reduced
// is carried times 1/tolerance and scaled back when stored, so that every member down to the
// subnormal range comes back (exp_limit, the normal-range limit, is not needed). Scaling 2
// multiplies by exp(−Re z) inside the exponent.
// result: zeroed, the highest members that are zero (underflow), the others computed; when an
//   underflowing member had order below |z/2|², the members below the zeroed ones are not
//   computed and left open (the caller finishes them, open = count − zeroed);
//   no_convergence for a series that did not settle within its term bound, which happens
//   only far outside the series region (|z/2|² of order 1e5 above the order); the members not
//   yet settled are then NaN.
#include <cmath>
#include <limits>

#include "methods/i_methods.hpp"

namespace quorvane::detail {

namespace {
// Terms of one series. Inside the callers' regions (|z/2|² <= max(1, μ+1)) about 30 suffice;
// the bound only stops runaway sums far outside them.
constexpr int max_series_terms = 1000;

// e^x · s, the carried size of a leading coefficient. With s = 1/tol (the rescaled band, where
// e^x may be subnormal) the factor e^44 is moved from s into the exponential, so that e^x is
// never formed on its own: x + 44 is exact (44 is a multiple of the spacing of x, |x| >= 512
// there) and e^(x + 44) is a normal number for every x above the underflow exponent.
double carried_exp(double x, double s) {
    if (s == 1.0) return std::exp(x);
    return std::exp(x + 44.0) * (s * std::exp(-44.0));
}
// Members at 0 < |z| < 2·smallest normal, where z/2 would lose digits or vanish: the series is
// its leading coefficient (z/2)^μ/Γ(μ+1) (scaled alike, e^(−Re z) = 1), whose exponent is taken
// at 2^64·z/2 and moved back by 64·μ·ln 2 (only μ below about 1.05 is above the underflow
// exponent, so that costs a few ε). Zeroed members are counted in zeroed.
void subnormal_argument_members(complex z, double nu, int n, complex* values, int& zeroed) {
    const double underflow_exponent =
        std::log(machine::smallest_normal) + std::log(machine::unit_roundoff);
    const double lift = 18446744073709551616.0;  // 2^64
    const complex lifted_half(0.5 * (z.real() * lift), 0.5 * (z.imag() * lift));
    for (int j = 0; j < n; ++j) {
        const double mu = nu + j;
        complex high, low;
        series_exponent(lifted_half, mu, 0.0, high, low);
        const double re = high.real() - mu * math::sixty_four_ln2;
        if (mu == 0.0) {
            values[j] = complex(1.0, 0.0);
        } else if (re <= underflow_exponent) {
            values[j] = complex(0.0, 0.0);
            ++zeroed;
        } else {
            values[j] = std::exp(complex(re, high.imag())) * complex(1.0 + low.real(), low.imag());
        }
    }
}

}  // namespace

void i_power_series(complex z, double order, Scaling scaling, int count, complex* values,
                    SequenceResult& result, const Limits& limits) {
    result = SequenceResult{};
    if (count < 1) return;
    const int n = count;
    const double nu = order;
    const double tol = limits.tolerance;
    const double a = complex_abs(z);

    // z = 0: I(0, 0) = 1, every member of positive order is 0.
    if (a == 0.0) {
        values[0] = complex(nu == 0.0 ? 1.0 : 0.0, 0.0);
        for (int j = 1; j < n; ++j) values[j] = complex(0.0, 0.0);
        return;
    }
    // Half of z is not a normal number: each member is its leading coefficient alone.
    if (a < 2.0 * machine::smallest_normal) {
        subnormal_argument_members(z, nu, n, values, result.zeroed);
        return;
    }
    const double small = limits.underflow_limit;
    // A member underflows when its leading coefficient lies below half the smallest subnormal
    // (2^−1075): down to there the value is representable, in the normal range with full
    // precision, and the carried form (times 1/tol) is still a normal number.
    const double underflow_exponent =
        std::log(machine::smallest_normal) + std::log(machine::unit_roundoff);

    const complex h(0.5 * z.real(), 0.5 * z.imag());
    // Below sqrt(small) the square would underflow; the series is then its first term.
    complex c(0.0, 0.0);
    if (a > std::sqrt(small)) {
        c = complex(h.real() * h.real() - h.imag() * h.imag(), 2.0 * h.real() * h.imag());
    }
    const double ac = complex_abs(c);
    const complex log_h = std::log(h);

    bool rescaled = false;
    complex r(1.0, 0.0);   // factor from the carried form to the stored value
    double s = 1.0;        // factor from the true value to the carried form
    double bound = 0.0;    // underflow bound of the carried form (set when rescaled)

    int m = n;  // highest member not yet settled
    while (m > 0) {
        const double mu = nu + (m - 1);
        const double mu1 = mu + 1.0;
        const double failed_order = mu;

        // Leading coefficient (z/2)^μ / Γ(μ+1), from its logarithm.
        int lg_flag = 0;
        complex t = mu * log_h;
        double re_t = t.real() - log_gamma_of_order(mu, lg_flag);
        if (scaling == Scaling::scaled) re_t -= z.real();
        bool underflow = false;
        if (re_t <= underflow_exponent) {
            underflow = true;
        } else {
            if (re_t <= -limits.exp_limit_reduced && !rescaled) {
                rescaled = true;
                s = 1.0 / tol;
                r = complex(tol, 0.0);
                bound = small * s;
            }
            // The value takes the exponent in double-double arithmetic where its size,
            // μ·|ln(z/2)| + ln Γ(μ+1), would cost more than about 64 ε in double.
            complex k;
            if (std::fabs(t.real()) + std::fabs(t.imag()) + std::fabs(re_t - t.real()) > 64.0) {
                complex high, low;
                series_exponent(h, mu, scaling == Scaling::scaled ? -z.real() : 0.0, high, low);
                const double e = carried_exp(high.real(), s);
                k = complex(e * std::cos(high.imag()), e * std::sin(high.imag())) *
                    complex(1.0 + low.real(), low.imag());
            } else {
                const double e = carried_exp(re_t, s);
                k = complex(e * std::cos(t.imag()), e * std::sin(t.imag()));
            }
            const double atol = tol * ac / mu1;

            const int direct = (m < 2) ? m : 2;
            complex w[2];
            for (int i = 1; i <= direct; ++i) {
                const int p = m - i + 1;
                const double mu_i = nu + (m - i);
                complex sum(1.0, 0.0);
                if (ac >= tol * (mu_i + 1.0)) {
                    complex term(1.0, 0.0);
                    double d = mu_i + 1.0;
                    double e_inc = mu_i + 3.0;
                    double beta = 2.0;
                    int terms = 0;
                    do {
                        if (++terms > max_series_terms) {
                            for (int j = 0; j < m; ++j) {
                                values[j] = complex(std::numeric_limits<double>::quiet_NaN(),
                                                    std::numeric_limits<double>::quiet_NaN());
                            }
                            result.outcome = Outcome::no_convergence;
                            return;
                        }
                        const double q = 1.0 / d;
                        term = term * c * q;
                        sum = sum + term;
                        d = d + e_inc;
                        e_inc = e_inc + 2.0;
                        beta = beta * ac * q;
                    } while (beta > atol);
                }
                // The carried value v is a normal number with full precision; the stored one may
                // be subnormal (the true value is), and the recurrence below runs on the carried
                // values, so no member above the underflow exponent is given up.
                const complex v = sum * k;
                w[i - 1] = v;
                values[p - 1] = v * r;
                if (i < direct) k = (mu_i * k) / h;
            }

            if (!underflow) {
                if (m <= 2) return;
                const complex rz = complex(2.0, 0.0) / z;
                double alpha = m - 2;
                int q = m - 2;
                if (rescaled) {
                    // Recur on the carried values until a member is clear of the underflow
                    // bound, then on the stored ones.
                    complex u1 = w[0];
                    complex u2 = w[1];
                    bool clear = false;
                    for (; q >= 1; --q) {
                        const complex u = (nu + alpha) * rz * u2 + u1;
                        u1 = u2;
                        u2 = u;
                        const complex y = u * r;
                        values[q - 1] = y;
                        alpha = alpha - 1.0;
                        if (complex_abs(y) > bound) {
                            clear = true;
                            --q;
                            break;
                        }
                    }
                    if (!clear) return;
                }
                for (; q >= 1; --q) {
                    values[q - 1] = (nu + alpha) * rz * values[q] + values[q + 1];
                    alpha = alpha - 1.0;
                }
                return;
            }
        }

        // Member m (the highest one open) underflows: zero it and restart one member lower,
        // unless the failing order lies below |z/2|², where lower members need not underflow
        // and the series is no longer the method for them.
        ++result.zeroed;
        values[m - 1] = complex(0.0, 0.0);
        if (ac > failed_order) {
            result.open = m - 1;
            return;
        }
        m = m - 1;
    }
}

}  // namespace quorvane::detail
