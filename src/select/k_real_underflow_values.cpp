// k_real_underflow_values: the members of a plain K sequence at real x > 0 that the general
// path set to zero as underflowing, formed again from the scaled K at the same orders (see
// select/k_real_underflow_region.hpp for the reason). Members whose scaled evaluation fails or
// is itself zeroed stay 0.
#include <cmath>

#include "select/k_real_underflow_region.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void k_real_underflow_values(double x, double order, complex* values, int& underflow_count) {
    const int members = underflow_count;
    int zeroed = 0;
    int flag = 0;
    if (!k_evaluate_for_driver(complex(x, 0.0), order, Scaling::scaled, Rotation::none, members,
                               values, zeroed, flag) ||
        zeroed != 0) {
        for (int j = 0; j < members; ++j) values[j] = complex(0.0, 0.0);
        return;
    }
    const double half = std::exp(-0.5 * x);
    underflow_count = 0;
    for (int j = 0; j < members; ++j) {
        values[j] = complex((values[j].real() * half) * half, 0.0);
        if (values[j].real() == 0.0 && underflow_count == j) ++underflow_count;
    }
}

}  // namespace quorvane::detail
