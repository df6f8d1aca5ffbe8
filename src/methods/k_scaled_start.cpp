// k_scaled_start: removes the factor e^z from the lowest members of a K sequence that was
// carried multiplied by e^z (z here is the working argument of the deferred-exponential mode of
// k_evaluate, whose real part may have been lowered by multiples of exp_limit), member by member,
// deciding through logarithms which members can be unscaled without underflow. A member is on scale when its true
// value V·tolerance has ln|K| >= -exp_limit and V passes underflow_check; members below the
// first two consecutive on-scale members are set to zero and counted. The forward recurrence
// K(λ+1) = K(λ−1) + (2λ/z)·K(λ) (DLMF 10.29.1) continues on the carried values, lowering their
// exponent by exp_limit whenever they grow past e^(exp_limit/2).
//
// On entry values[0] (and values[1] when count >= 2) carry K(order), K(order+1) times e^z.
// On return underflow_count = m >= 0, values[0..m-1] are zero, and values[m] (when m < count)
// and values[m+1] (when m+2 <= count) hold the true values divided by tolerance; members above
// carry no result (the caller continues the recurrence from the two). No error return.
#include <cmath>

#include "methods/deferred_unscale.hpp"
#include "methods/k_methods.hpp"

namespace quorvane::detail {

namespace {

// The true value K = carried·e^(-shift), divided by tolerance, when it is on scale.
bool on_scale_value(complex carried, complex shift, double log_abs, const Limits& limits,
                    complex& scaled) {
    if (!(log_abs - shift.real() >= -limits.exp_limit)) return false;
    const complex v = deferred_unscale(carried, shift, limits);
    int flag = 0;
    underflow_check(v, flag, limits);
    if (flag != 0) return false;
    scaled = v;
    return true;
}

}  // namespace

void k_scaled_start(complex z, double order, int count, complex* values, int& underflow_count,
                    complex two_over_z, const Limits& limits) {
    const double exp_limit = limits.exp_limit;
    underflow_count = 0;
    if (count < 1) return;
    const int n = count;
    int last = 0;
    complex carried[2];

    const int first = n < 2 ? n : 2;
    for (int i = 1; i <= first; ++i) {
        const complex s = values[i - 1];
        carried[i - 1] = s;
        ++underflow_count;
        values[i - 1] = complex(0.0, 0.0);
        complex v;
        if (on_scale_value(s, z, std::log(complex_abs(s)), limits, v)) {
            values[i - 1] = v;
            --underflow_count;
            last = i;
        }
    }
    if (n == 1) return;
    // The caller continues from two consecutive members: member 1 alone is of no use.
    if (last <= 1) {
        values[0] = complex(0.0, 0.0);
        underflow_count = 2;
    }
    if (n == 2 || underflow_count == 0) return;

    double lambda_order = order + 1.0;  // order of s2; 2λ/z formed at every step
    complex s1 = carried[0];
    complex s2 = carried[1];
    const double half_limit = 0.5 * exp_limit;
    const double lower = std::exp(-exp_limit);
    complex zd = z;
    bool consecutive = false;
    for (int i = 3; i <= n; ++i) {
        const complex t = s2;
        s2 = t * (lambda_order * two_over_z) + s1;
        s1 = t;
        lambda_order += 1.0;
        const double lambda = std::log(complex_abs(s2));
        values[i - 1] = complex(0.0, 0.0);
        complex v;
        if (on_scale_value(s2, zd, lambda, limits, v)) {
            values[i - 1] = v;
            if (last == i - 1) {
                underflow_count = i - 2;
                consecutive = true;
                break;
            }
            last = i;
            continue;
        }
        if (lambda >= half_limit) {
            zd = complex(zd.real() - exp_limit, zd.imag());
            s1 *= lower;
            s2 *= lower;
        }
    }
    if (!consecutive) underflow_count = (last == n) ? n - 1 : n;
    for (int j = 0; j < underflow_count; ++j) values[j] = complex(0.0, 0.0);
}

}  // namespace quorvane::detail
