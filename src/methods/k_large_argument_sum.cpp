// k_large_argument_sum: the sum of the large-argument expansion of K (DLMF 10.40.2),
//     K(ν, z) ~ √(π/(2z))·e^(−z)·Σ_{k>=0} a_k(ν)·z^(−k),  a_k(ν) = ∏_{j=1..k} (4ν² − (2j−1)²)/(8j),
// for Re z >= 0 and the reduced orders |ν| <= 3/2 of k_evaluate's pair. For |ph z| <= π/2 and
// ℓ >= ν − 1/2 the remainder after ℓ terms is at most 2χ(ℓ)·e^(|ν² − 1/4|/|z|) times the first
// neglected term (DLMF 10.40.10; χ(ℓ) = √π·Γ(ℓ/2 + 1)/Γ(ℓ/2 + 1/2) < √ℓ + 1), under 14 times
// it for ℓ <= 60 and |z| >= 20: the sum stops once a term is below tolerance/64 of the sum
// (bounded below by 1 − |tail|), so the truncation stays below a quarter of the tolerance. The
// terms fall from the first on (their ratio is below (2k + 1)²/(8(k + 1)·|z|)), so the sum
// carries about one rounding.
// The argument comes as 2/z (k_evaluate's accurate quotient), whose half is 1/z exactly.
// Returns false when the stopping test is not met within term_limit terms (then sum is not
// usable); with |z| >= 20 it is met after at most 40.
#include <cmath>

#include "methods/k_methods.hpp"

namespace quorvane::detail {

namespace {
constexpr int term_limit = 60;
}  // namespace

bool k_large_argument_sum(complex two_over_z, double order, const Limits& limits, complex& sum) {
    const double tolerance = limits.tolerance;
    const complex w = 0.5 * two_over_z;  // 1/z
    const double four_nu2 = 4.0 * order * order;
    const double stop = tolerance / 64.0;
    // The terms after the first are summed apart and added to 1 at the end: their sum is small
    // (below 0.1 for |z| >= 20), so its roundings count against it, not against 1.
    complex term(1.0, 0.0);
    complex tail(0.0, 0.0);
    for (int k = 1; k <= term_limit; ++k) {
        const double odd = 2.0 * k - 1.0;
        term = (term * w) * ((four_nu2 - odd * odd) / (8.0 * k));
        tail += term;
        const double t = std::fabs(term.real()) + std::fabs(term.imag());
        if (t <= stop * (1.0 - (std::fabs(tail.real()) + std::fabs(tail.imag())))) {
            sum = 1.0 + tail;
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::detail
