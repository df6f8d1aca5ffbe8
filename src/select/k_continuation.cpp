// k_continuation: K(ν + j − 1, z), j = 1..count, for Re z <= 0 by analytic continuation from
// z' = −z in the right half-plane (DLMF 10.34.2 with m = ±1):
//     K(ν, z'·e^(imπ)) = e^(−imπν)·K(ν, z') − imπ·I(ν, z'),
// m = −1 for Rotation::minus_pi, m = +1 otherwise. I comes from i_evaluate for every member,
// K from k_evaluate for the two lowest members and from the forward recurrence
// K(λ+1) = K(λ−1) + (2λ/z')·K(λ) above them, carried in the three scale sets.
// Scaled form: the result is multiplied by e^z; the K part (K(z')·e^(z')) is brought
// to that scaling by continuation_combine, which also zeroes and counts members whose two parts
// both underflow. After three consecutive members whose K part survived, the recurrence is
// restarted from the last two combined K parts and needs no further combination.
// result: zeroed, the members zeroed by the combination; overflow; no_convergence.
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/k_methods.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

namespace {
// Both parts equal, signs of zero included (k_evaluate treats ±0 parts differently).
bool same_bits(complex a, complex b) {
    return a.real() == b.real() && a.imag() == b.imag() &&
           std::signbit(a.real()) == std::signbit(b.real()) &&
           std::signbit(a.imag()) == std::signbit(b.imag());
}
}  // namespace

void k_continuation(complex z, double order, Scaling scaling, Rotation rotation, int count,
                    complex* values, SequenceResult& result, const Limits& limits,
                    const KPair* known) {
    const double tolerance = limits.tolerance;
    const double nu = order;
    const int n = count;
    const complex zp = -z;
    result = SequenceResult{};

    SequenceResult i_result;
    i_evaluate(zp, nu, scaling, n, values, i_result, limits);
    if (!i_result.ok()) {
        result.outcome = i_result.outcome;
        return;
    }

    complex k_pair[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
    const int k_members = (n < 2) ? n : 2;
    SequenceResult k_result;
    const bool same_point = known != nullptr && known->members == k_members &&
                            known->order == nu && known->scaling == scaling &&
                            same_bits(known->argument, zp);
    if (same_point) {
        // The K of the direct evaluation: what k_evaluate would give here, bit for bit.
        k_pair[0] = known->values[0];
        if (k_members == 2) k_pair[1] = known->values[1];
        k_result = SequenceResult{};
    } else {
        k_evaluate(zp, nu, scaling, k_members, k_pair, k_result, limits);
    }
    if (!k_result.ok()) {
        result.outcome = k_result.outcome;
        return;
    }
    if (k_result.zeroed > 0) {
        // K underflowing (in the plain form) means that I overflows.
        result.outcome = Outcome::overflow;
        return;
    }

    // Factors of the K term, e^(−imπν), and of the I term, −imπ, times e^(i·Im z) in the scaled
    // form (the I values carry e^(−Re z') = e^(Re z) only).
    complex cspn;
    complex csgn;
    continuation_factors(z, nu, scaling, rotation, cspn, csgn);

    const double rescale_threshold = limits.rescale_threshold;
    // A member is zeroed only when both its parts lie below limits.underflow_limit
    // (continuation_combine).
    int k_term_count = 0;
    bool both = false;

    // Member 1.
    complex c1 = k_pair[0];
    complex c2 = values[0];
    if (scaling != Scaling::plain) {
        continuation_combine(zp, c1, c2, both, limits, k_term_count);
        result.zeroed = both ? 1 : 0;
    }
    values[0] = cspn * c1 + csgn * c2;
    if (n == 1) return;

    // Member 2.
    cspn = -cspn;
    c1 = k_pair[1];
    c2 = values[1];
    complex sc1(0.0, 0.0);
    complex sc2(0.0, 0.0);
    if (scaling != Scaling::plain) {
        continuation_combine(zp, c1, c2, both, limits, k_term_count);
        result.zeroed += both ? 1 : 0;
        sc2 = c1;
    }
    values[1] = cspn * c1 + csgn * c2;
    if (n == 2) return;

    // Forward recurrence for the K parts of members 3..n.
    cspn = -cspn;
    const complex rz = complex(2.0, 0.0) / zp;
    complex ck = (nu + 1.0) * rz;
    const double scale_factor[3] = {1.0 / tolerance, 1.0, tolerance};
    const double unscale_factor[3] = {tolerance, 1.0, 1.0 / tolerance};
    const double scale_bound[3] = {rescale_threshold, 1.0 / rescale_threshold,
                                   machine::largest_finite};
    const double k2_abs = complex_abs(k_pair[1]);
    int s = 1;  // 0-based index into the scale tables
    if (k2_abs <= rescale_threshold) {
        s = 0;
    } else if (k2_abs >= 1.0 / rescale_threshold) {
        s = 2;
    }
    double bound = scale_bound[s];
    complex s1 = k_pair[0] * scale_factor[s];
    complex s2 = k_pair[1] * scale_factor[s];
    double u = unscale_factor[s];

    for (int i = 3; i <= n; ++i) {
        const complex t = s2;
        s2 = ck * s2 + s1;
        s1 = t;
        c1 = s2 * u;
        complex v = c1;
        c2 = values[i - 1];
        if (scaling != Scaling::plain && k_term_count >= 0) {
            continuation_combine(zp, c1, c2, both, limits, k_term_count);
            result.zeroed += both ? 1 : 0;
            sc1 = sc2;
            sc2 = c1;
            if (k_term_count == 3) {
                // Three K parts in a row survived: carry the combined parts from here on.
                k_term_count = -4;
                s1 = sc1 * scale_factor[s];
                s2 = sc2 * scale_factor[s];
                v = sc2;
            }
        }
        values[i - 1] = cspn * c1 + csgn * c2;
        ck += rz;
        cspn = -cspn;
        if (s < 2 && larger_magnitude(c1) > bound) {
            ++s;
            bound = scale_bound[s];
            s1 = (s1 * u) * scale_factor[s];
            s2 = v * scale_factor[s];
            u = unscale_factor[s];
        }
    }
}

}  // namespace quorvane::detail
