// real_ratio_fraction: h = J_ν+1(x)/J_ν(x) or I_ν+1(x)/I_ν(x), x > 0, ν >= 0, from the
// continued fraction of the backward recurrence (DLMF 10.10.1, 10.33.1):
//   h = 1/(b_1 − 1/(b_2 − 1/(b_3 − …))) for J,  h = 1/(b_1 + 1/(b_2 + 1/(b_3 + …))) for I,
// b_k = 2(ν + k)/x. It converges once ν + k passes x, geometrically beyond.
//  * J: evaluated forward by the modified Lentz method. The product of the signs of Lentz's D
//    factors is the sign of J_ν relative to the (positive) values of the orders beyond x.
//  * I: the convergent of depth k evaluated backward, as the recurrence C_j−1 = b_j·C_j + C_j+1
//    from C_k+1 = 0, C_k = 1 down to h = C_1/C_0 (Miller's algorithm; all terms positive, and
//    what each step rounds leaves the ratio of the last two values nearly untouched), with k
//    chosen beforehand (i_fraction_depth) and two steps per pass, so that the chain from one
//    pass to the next is one multiply-add. Measured against mpmath over ν 0 … 150, x 2 …
//    1000: max 2.6 ε, mean 0.5, where Lentz's forward evaluation gave 12.6 and 2.1, in a third
//    of its time (I 10.3 at x 30 … 100: 140 ns against 390). The sign is +1.
// false when the fraction has not converged (J) or needs more than step_limit steps (I).
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double tiny = 1e-300;
constexpr int step_limit = 20000;
// The convergent of depth k is within 1/(B_k·B_k−1) of h (B_k the denominators, DLMF 1.12.5),
// wanted below epsilon·h/depth_margin: the rest of the alternating tail is at most a few times
// its first term where the convergence is slowest.
constexpr double depth_margin = 16.0;

// t·asinh(t/x) − √(t² + x²), a primitive of asinh(t/x); slope = asinh(t/x).
double depth_primitive(double t, double x, double& slope) {
    const double u = t / x;
    slope = std::log(u + std::sqrt(u * u + 1.0));
    return t * slope - std::sqrt(t * t + x * x);
}

// The depth k of the I fraction: the denominators grow like e^(∫ asinh(t/x) dt) over the
// orders t from ν to ν + k (their step ratio is about e^asinh(t/x), DLMF 10.41.3's leading
// term), so 1/(B_k·B_k−1) ≈ e^(−2∫) and k follows from ∫_ν^(ν+k) asinh(t/x) dt >= L/2 with
// L = ln(depth_margin/(ε·h_low)), h_low = x/(ν + 1 + √((ν + 1)² + x²)) below h (a known
// bound). The integral is convex in the upper end: one Newton step from
// t_0 = √(ν² + L·x) (which solves it with asinh(u) <= u, so it lies below the root) lands at or
// beyond the root; two more steps cover the rounding of the estimate.
int i_fraction_depth(double nu, double x) {
    const double n1 = nu + 1.0;
    const double h_low = x / (n1 + std::sqrt(n1 * n1 + x * x));
    const double l = std::log(depth_margin / (epsilon * h_low));
    double slope_nu = 0.0;
    const double g_nu = depth_primitive(nu, x, slope_nu);
    double t = std::sqrt(nu * nu + l * x);
    double slope = 0.0;
    const double g = depth_primitive(t, x, slope);
    t += (0.5 * l - (g - g_nu)) / slope;
    const double k = std::ceil(t - nu) + 2.0;
    return k < static_cast<double>(step_limit) ? static_cast<int>(k) : step_limit + 1;
}

bool i_ratio_fraction(double nu, double x, double& ratio) {
    const int k = i_fraction_depth(nu, x);
    if (k > step_limit) return false;
    const double two_over_x = 2.0 / x;
    double upper = 0.0;    // C_j+1
    double current = 1.0;  // C_j
    int j = k;
    // Two steps a pass: C_j−1 = b_j·C_j + C_j+1 and C_j−2 = (b_j−1·b_j + 1)·C_j + b_j−1·C_j+1,
    // the factors off the chain. The values grow downward by at most about 1/(ε·h_low)·16
    // in all (the size of B_k), far from overflow.
    for (; j >= 2; j -= 2) {
        const double bj = (nu + j) * two_over_x;
        const double bj1 = (nu + (j - 1)) * two_over_x;
        const double lower = bj * current + upper;
        const double lower2 = (bj1 * bj + 1.0) * current + bj1 * upper;
        upper = lower;
        current = lower2;
    }
    if (j == 1) {
        const double lower = (nu + 1.0) * two_over_x * current + upper;
        upper = current;
        current = lower;
    }
    ratio = upper / current;
    return true;
}

}  // namespace

bool real_ratio_fraction(double nu, double x, bool modified, double& ratio, int& sign) {
    if (modified) {
        sign = 1;
        return i_ratio_fraction(nu, x, ratio);
    }
    // h = 0 + 1/(b_1 − 1/(b_2 − 1/(b_3 − …))): Lentz from a vanishing leading term (tiny),
    // D_k = 1/B_k·B_k−1 with the denominators B_k.
    const double two_over_x = 2.0 / x;
    double h = tiny;
    double c = tiny;
    double d = 0.0;
    int s = 1;
    for (int k = 1; k <= step_limit; ++k) {
        const double b = (nu + k) * two_over_x;
        const double ak = (k == 1) ? 1.0 : -1.0;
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
