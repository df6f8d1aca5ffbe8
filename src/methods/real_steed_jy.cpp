// real_steed_jy: p + iq = (J_μ'(x) + iY_μ'(x))/(J_μ(x) + iY_μ(x)) for |μ| <= 1/2, x >= 2, by
// Steed's continued fraction for the logarithmic derivative of H⁽¹⁾_μ (from the recurrence of
// the confluent U function that H⁽¹⁾_μ is, DLMF 10.16.6, 13.3.7):
//   p + iq = −1/(2x) + i + (i/x)·(1/4 − μ²)/(2(x + i) + (9/4 − μ²)/(2(x + 2i) + …)),
// evaluated forward in complex pairs of doubles by the modified Lentz method. The number of
// steps falls with x: about 60 at x = 2, 10 at x = 100.
// false when it has not converged within step_limit steps.
#include <cmath>

#include "methods/real_methods.hpp"

namespace quorvane::detail {

namespace {

constexpr double epsilon = 2.220446049250313e-16;
constexpr double tiny = 1e-300;
constexpr int step_limit = 10000;

}  // namespace

bool real_steed_jy(double mu, double x, double& p_out, double& q_out) {
    const double xi = 1.0 / x;
    double a = 0.25 - mu * mu;
    double p = -0.5 * xi;
    double q = 1.0;
    const double br = 2.0 * x;
    double bi = 2.0;
    double fact = a * xi / (p * p + q * q);
    double cr = br + q * fact;
    double ci = bi + p * fact;
    double den = br * br + bi * bi;
    double dr = br / den;
    double di = -bi / den;
    double dlr = cr * dr - ci * di;
    double dli = cr * di + ci * dr;
    double temp = p * dlr - q * dli;
    q = p * dli + q * dlr;
    p = temp;
    for (int i = 2; i <= step_limit; ++i) {
        a += 2 * (i - 1);
        bi += 2.0;
        dr = a * dr + br;
        di = a * di + bi;
        if (std::fabs(dr) + std::fabs(di) < tiny) dr = tiny;
        fact = a / (cr * cr + ci * ci);
        cr = br + cr * fact;
        ci = bi - ci * fact;
        if (std::fabs(cr) + std::fabs(ci) < tiny) cr = tiny;
        den = dr * dr + di * di;
        dr /= den;
        di /= -den;
        dlr = cr * dr - ci * di;
        dli = cr * di + ci * dr;
        temp = p * dlr - q * dli;
        q = p * dli + q * dlr;
        p = temp;
        if (std::fabs(dlr - 1.0) + std::fabs(dli) < epsilon) {
            p_out = p;
            q_out = q;
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::detail
