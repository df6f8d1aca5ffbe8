// real_ratio_fraction: h = J_ν+1(x)/J_ν(x) or I_ν+1(x)/I_ν(x), x > 0, ν >= 0, from the
// continued fraction of the backward recurrence (DLMF 10.10.1, 10.33.1):
//   h = 1/(b_1 − 1/(b_2 − 1/(b_3 − …))) for J,  h = 1/(b_1 + 1/(b_2 + 1/(b_3 + …))) for I,
// b_k = 2(ν + k)/x, evaluated forward by the modified Lentz method. It converges once ν + k
// passes x, geometrically beyond. For J the product of the signs of Lentz's D factors is the
// sign of J_ν relative to the (positive) values of the orders beyond x; for I it is +1.
// false when the fraction has not converged within step_limit steps.
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double tiny = 1e-300;
constexpr int step_limit = 20000;

}  // namespace

bool real_ratio_fraction(double nu, double x, bool modified, double& ratio, int& sign) {
    // h = 0 + 1/(b_1 + a/(b_2 + a/(b_3 + …))), a = −1 for J and +1 for I: Lentz from a
    // vanishing leading term (tiny), D_k = 1/B_k·B_k−1 with the denominators B_k.
    const double a = modified ? 1.0 : -1.0;
    const double two_over_x = 2.0 / x;
    double h = tiny;
    double c = tiny;
    double d = 0.0;
    int s = 1;
    for (int k = 1; k <= step_limit; ++k) {
        const double b = (nu + k) * two_over_x;
        const double ak = (k == 1) ? 1.0 : a;
        d = b + ak * d;
        if (d == 0.0) d = tiny;
        c = b + ak / c;
        if (c == 0.0) c = tiny;
        d = 1.0 / d;
        const double delta = c * d;
        h *= delta;
        if (d < 0.0) s = -s;
        if (std::fabs(delta - 1.0) < epsilon) {
            ratio = h;
            sign = s;
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::detail
