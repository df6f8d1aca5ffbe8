// i_backward_recurrence: the members 1..count−2 of a large-order I sequence at z from its two
// highest members by the backward recurrence I(μ − 1) = I(μ + 1) + (2μ/z)·I(μ) (DLMF 10.29.1),
// which is stable downward for I. s1, s2 are the members count and count − 1 as carried in
// scaling range `range` (see scale_ranges); values[q−1] receives the true value of member q.
// A carried value above the bound of its range moves the recurrence to the next range (at
// most range 3). No result code: the caller has checked the sequence on its lowest member.
#include <algorithm>
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void i_backward_recurrence(complex z, double order, int count, complex s1, complex s2,
                           int range, complex* values, double tolerance) {
    const ScaleRanges sr = scale_ranges(tolerance);
    const complex rz = 2.0 / z;
    double f = sr.down[range];
    double b = sr.bound[range];
    for (int q = count - 2; q >= 1; --q) {
        const complex t = s2;
        s2 = s1 + (order + q) * rz * t;
        s1 = t;
        const complex c = s2 * f;
        values[q - 1] = c;
        if (range < 3 && std::max(std::fabs(c.real()), std::fabs(c.imag())) > b) {
            ++range;
            b = sr.bound[range];
            s1 = s1 * f * sr.up[range];
            s2 = c * sr.up[range];
            f = sr.down[range];
        }
    }
}

}  // namespace quorvane::detail
