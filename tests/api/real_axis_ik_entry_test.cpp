// The single-value entries answer I and K of orders 0 and 1, and the half-integer orders of J,
// Y, I, K, on the real axis straight from their regions (the real-axis entry,
// gateway/real_axis_entry.hpp, which the per-element dispatch asks too): the answers must be
// those of the drivers (driver_path.hpp) and of a sequence of one member, bit for bit and flag
// for flag, at the ends
// of the regions (the plain-I overflow refusal, plain K near underflow, the flag-free bound, the
// partial-loss bound, x = n for K(n + 1/2)), at x < 0 (J and I of integer order reflected, the
// rest left to the drivers) and for the inputs the entry must leave alone.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <span>

#include "api/driver_path.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using quorvane::Flag;
using quorvane::Scaling;
using cplx = std::complex<double>;
using Single = cplx (*)(double, cplx, Scaling, Flag*);
using Sequence = Flag (*)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

TEST(RealAxisIKEntry, SingleValuesAreTheDispatchsAnswers) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double xs[] = {1e-300, std::nextafter(1e-300, 0.0), 1e-306, 0.3, 1.0, std::nextafter(1.0, 2.0),
                         2.0, 7.99, 8.0, 12.0, 12.5, 31.9, 32.0, 690.0, 700.0, 700.9, 700.92,
                         701.0, 705.0, 746.0, 16384.0, std::nextafter(16384.0, 1e9), 32768.0,
                         40000.0, 1e6, -2.5, 0.0, -1e-300, -0.3, -12.5, -700.92, -701.0,
                         -16384.5, -40000.0};
    const double orders[] = {0.0, 1.0, -0.0, -1.0, 0.5, 1.5, 12.5, 13.5, 1e-200, 2.0, 3.0, 41.0,
                             10.3, nan};
    const double imags[] = {0.0, -0.0, 1e-300};
    const Scaling scalings[] = {Scaling::plain, Scaling::scaled, static_cast<Scaling>(5)};
    struct Function {
        const char* name;
        Single single;
        Sequence sequence;
        int code;
    };
    namespace d = quorvane::detail;
    const Function functions[] = {
        {"I", quorvane::besseli, quorvane::besseli, d::code_bessel_i},
        {"K", quorvane::besselk, quorvane::besselk, d::code_bessel_k},
        {"J", quorvane::besselj, quorvane::besselj, d::code_bessel_j},
        {"Y", quorvane::bessely, quorvane::bessely, d::code_bessel_y}};
    for (const Function& fn : functions) {
        for (double x : xs) {
            for (double nu : orders) {
                for (double b : imags) {
                    for (Scaling s : scalings) {
                        const cplx z(x, b);
                        Flag f1 = Flag::normal;
                        const cplx v1 = fn.single(nu, z, s, &f1);
                        cplx v2[1];
                        Flag f2[1];
                        fn.sequence(nu, z, std::span<cplx>(v2), s, std::span<Flag>(f2));
                        Flag f3 = Flag::normal;
                        const cplx v3 = quorvane::test::driver_path(fn.code, nu, z, s, f3);
                        ASSERT_EQ(f1, f3) << fn.name << "(" << nu << ", " << z << ")";
                        ASSERT_TRUE(same_bits(v1.real(), v3.real()) && same_bits(v1.imag(), v3.imag()))
                            << fn.name << "(" << nu << ", " << z << "): " << v1 << " against the drivers' " << v3;
                        ASSERT_EQ(f1, f2[0]) << fn.name << "(" << nu << ", " << z << ")";
                        ASSERT_TRUE(same_bits(v1.real(), v2[0].real()) && same_bits(v1.imag(), v2[0].imag()))
                            << fn.name << "(" << nu << ", " << z << "): " << v1 << " against " << v2[0];
                    }
                }
            }
        }
    }
}

}  // namespace
