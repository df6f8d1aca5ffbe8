// i_evaluate: I(ν + j − 1, z), j = 1..count, for Re z >= 0 and ν >= 0, plain or times
// exp(−Re z). The single entry to the evaluation of I: it chooses the method for the open
// (lowest) members from |z| and the highest open order μ, runs the overflow/underflow
// pre-tests, and hands the members one method leaves open to the next:
//   series      |z| <= 2 or |z|²/4 <= μ + 1                     (DLMF 10.25.2)
//   asymptotic  |z| >= large_z_bound and (μ <= 1 or μ² <= 2|z|)  (DLMF 10.40.5), no pre-test;
//               also μ² <= 6|z| when |z| > large_order_bound
//   uniform     after the I pre-test, μ or |z| above large_order_bound (DLMF 10.41.3, 10.20)
//   Miller      |z| <= large_z_bound                             (DLMF 10.25.2, 10.29.1)
//   Wronskian   |z| >  large_z_bound, after the K pre-test       (DLMF 10.28.2)
// Consequences of the order of the tests: below large_z_bound the Wronskian is never taken;
// orders up to 1 go straight to Miller there; at |z| = large_z_bound exactly the large-|z|
// branch is entered but the open members are finished by Miller. The tests are the named
// predicates of select/regions.hpp, each with its reason.
// result: zeroed, the number of highest members set to zero; on overflow or when a method's
// termination condition was not met, that outcome (zeroed 0, the values hold nothing usable).
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/uniform_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

namespace {


// trunc(large_order_bound − μ) + 1, raised to 0; computed in doubles first so that no value
// outside the int range (or NaN) is ever converted.
int order_shift_for(double large_order_bound, double mu) {
    const double shift = std::trunc(large_order_bound - mu) + 1.0;
    if (!(shift > 0.0)) return 0;
    return static_cast<int>(shift);  // shift <= large_order_bound + 1
}

}  // namespace

void i_evaluate(complex z, double order, Scaling scaling, int count, complex* values,
                SequenceResult& result, const Limits& limits) {
    const double large_order_bound = limits.large_order_bound;
    result = SequenceResult{};
    if (count < 1) return;

    // No method is defined for a NaN order: the members are NaN. An infinite order gives
    // members that underflow, I(ν, z) -> 0 as ν -> ∞ for every finite z.
    if (std::isnan(order)) {
        const double nan = std::nan("");
        for (int j = 0; j < count; ++j) values[j] = complex(nan, nan);
        return;
    }
    if (std::isinf(order)) {
        for (int j = 0; j < count; ++j) values[j] = complex(0.0, 0.0);
        result.zeroed = count;
        return;
    }

    const double a = complex_abs(z);
    int n_open = count;
    double mu = order + (n_open - 1);
    SequenceResult r;

    // 1. Series region.
    if (in_i_series_region(a, mu)) {
        i_power_series(z, order, scaling, n_open, values, r, limits);
        if (!r.ok()) {
            result = SequenceResult{r.outcome};
            return;
        }
        result.zeroed = r.zeroed;
        n_open = r.open;
        if (n_open <= 0) return;
        // The series met an underflowing member of order below |z/2|² and left the lower
        // members open: they go through the selection below.
        mu = order + (n_open - 1);
    }

    // 2, 3. Choice by |z|: the asymptotic expansion, without a pre-test (see
    // in_i_large_argument_region for the measurement behind its extension above
    // large_order_bound).
    if (in_i_large_argument_region(a, mu, limits)) {
        i_asymptotic(z, order, scaling, n_open, values, r, limits);
        if (!r.ok()) result = SequenceResult{r.outcome};
        return;
    }

    if (!takes_i_miller_directly(a, mu, limits)) {
        // 4. Pre-test for I: overflow of the lowest member, underflow of the highest ones.
        overflow_pretest(z, order, scaling, Family::i, n_open, values, r, limits);
        if (!r.ok()) {
            result = SequenceResult{r.outcome};
            return;
        }
        result.zeroed += r.zeroed;
        n_open -= r.zeroed;
        if (n_open <= 0) return;
        mu = order + (n_open - 1);

        // Large order (or large |z| against the bound): the uniform expansions.
        if (in_i_large_order_region(a, mu, limits)) {
            const int order_shift = order_shift_for(large_order_bound, mu);
            i_uniform(z, order, scaling, n_open, values, r, order_shift, limits);
            if (!r.ok()) {
                result = SequenceResult{r.outcome};
                return;
            }
            result.zeroed += r.zeroed;
            if (r.open <= 0) return;
            n_open = r.open;
        }

        // 5. The members still open: Miller up to large_z_bound, above it the Wronskian.
        if (!takes_i_miller(a, limits)) {
            complex k_pair[2];
            overflow_pretest(z, order, scaling, Family::k, 2, k_pair, r, limits);
            if (!r.ok()) {
                // K overflows, so these I underflow. The count covers every zeroed member:
                // the open ones and those zeroed above them before.
                for (int j = 0; j < n_open; ++j) values[j] = complex(0.0, 0.0);
                result.zeroed += n_open;
                return;
            }
            if (r.zeroed > 0) {
                // K underflows, so these I overflow.
                result = SequenceResult{Outcome::overflow};
                return;
            }
            i_wronskian(z, order, scaling, n_open, values, r, k_pair, limits);
            if (!r.ok()) result = SequenceResult{r.outcome};
            return;
        }
    }

    // 6. Miller recurrence.
    i_miller(z, order, scaling, n_open, values, r, limits);
    // 7. The asymptotic, Miller and Wronskian routines add no underflow count.
    if (!r.ok()) result = SequenceResult{r.outcome};
}

}  // namespace quorvane::detail
