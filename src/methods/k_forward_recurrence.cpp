// k_forward_recurrence: the members first+1..count of a large-order K sequence at zr from two
// consecutive members by the forward recurrence K(μ+1) = K(μ−1) + (2μ/zr)·K(μ) (DLMF 10.29.1),
// which is stable upward for K. s1, s2 are the members first−1 and first as carried in scaling
// range `range` (see scale_ranges); rho = 2/zr and ratio = (ν + first − 1)·rho, the factor of
// the first step, which grows by rho per step. values[m−1] receives the true value of member m;
// a carried value above the bound of its range moves the recurrence to the next range (at most
// range 3). No result code: the caller has checked that the top member is in range.
#include <cmath>

#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void k_forward_recurrence(complex rho, complex ratio, complex s1, complex s2, int first,
                          int count, int range, complex* values, double tolerance) {
    const ScaleRanges sr = scale_ranges(tolerance);
    complex k = ratio;
    double bound = sr.bound[range];
    for (int m = first + 1; m <= count; ++m) {
        const complex t = s2;
        s2 = k * s2 + s1;
        s1 = t;
        k += rho;
        const complex u = s2 * sr.down[range];
        values[m - 1] = u;
        if (range < 3 && larger_magnitude(u) > bound) {
            ++range;
            bound = sr.bound[range];
            s1 = s1 * sr.down[range - 1] * sr.up[range];
            s2 = u * sr.up[range];
        }
    }
}

}  // namespace quorvane::detail
