// airy_series: the two ascending series from which Ai, Bi (DLMF 9.4.1, 9.4.3) and their
// derivatives are formed for |z| <= 1.
//
// Ai(z) = c1·f(z) − c2·g(z), Bi(z) = √3·(c1·f(z) + c2·g(z)), with
//     f(z) = Σ 3^k (1/3)_k z^(3k) / (3k)!,   g(z) = Σ 3^k (2/3)_k z^(3k+1) / (3k+1)!.
// With derivative 0, s1 = f(z) and s2 = g(z)/z: successive terms have the ratios
// z³/((3k − 1)·3k) and z³/(3k·(3k + 1)). With derivative 1, s1 = 2f'(z)/z² and s2 = g'(z):
// the ratios are z³/(3k·(3k + 2)) and z³/((3k − 2)·3k). Both sums start at 1; at most 25
// terms are added, and the sum stops when a bound of the latest terms falls below
// tolerance times the next divisor. When |z|³ < tolerance both sums stay 1.
#include <algorithm>

#include "methods/airy_methods.hpp"

namespace quorvane::detail {

void airy_series(complex z, double abs_z, int derivative, const Limits& limits, complex& s1,
                 complex& s2) {
    const double tolerance = limits.tolerance;
    s1 = complex(1.0, 0.0);
    s2 = complex(1.0, 0.0);
    const double a = abs_z;
    // |z|³ >= tolerance, tested without forming the cube.
    if (!(tolerance / a <= a * a)) return;

    const double d = derivative;
    const complex z3 = (z * z) * z;
    const double a3 = (a * a) * a;
    double d1 = (2.0 + d) * (3.0 + 2.0 * d);
    double d2 = (3.0 - 2.0 * d) * (4.0 - d);
    double m = std::min(d1, d2);
    double p1 = 24.0 + 9.0 * d;
    double p2 = 30.0 - 9.0 * d;
    complex t1(1.0, 0.0);
    complex t2(1.0, 0.0);
    double bound = 1.0;
    for (int k = 0; k < 25; ++k) {
        t1 = t1 * complex(z3.real() / d1, z3.imag() / d1);
        s1 += t1;
        t2 = t2 * complex(z3.real() / d2, z3.imag() / d2);
        s2 += t2;
        bound = bound * a3 / m;
        d1 += p1;
        d2 += p2;
        m = std::min(d1, d2);
        if (bound < tolerance * m) break;
        p1 += 18.0;
        p2 += 18.0;
    }
}

}  // namespace quorvane::detail
