// The single-value entries besselj and bessely answer J and Y of order 0 and 1 on the real axis
// straight from the real-axis forms (the real-axis entry, gateway/real_axis_entry.hpp, which
// the per-element dispatch asks too): the answers must be those of the drivers (driver_path.hpp),
// bit for bit and flag for flag, at the ends of the region and of the flag rule's shortcut,
// and for the inputs the entry must leave alone; a sequence of one member gives the same.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>

#include "api/driver_path.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using quorvane::Flag;
using quorvane::Scaling;
using cplx = std::complex<double>;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

TEST(RealOrder01Entry, SingleValuesAreTheDispatchsAnswers) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double xs[] = {0x1p-26, std::nextafter(0x1p-26, 0.0), 1e-300, 0.5, 1.0, 1.5, 2.0,
                         2.404825557695773, 13.3291015625, 16.0, std::nextafter(16.0, 0.0),
                         16384.0, std::nextafter(16384.0, 1e9), 32767.99, 32768.0, 65536.0,
                         std::nextafter(65536.0, 1e9), 1e6, -2.5, -13.3291015625, -0x1p-26, -1e-300, 0.0};
    const double orders[] = {0.0, 1.0, -0.0, -1.0, 0.5, 2.0, nan};
    const double imags[] = {0.0, -0.0, 1e-300};
    const Scaling scalings[] = {Scaling::plain, Scaling::scaled, static_cast<Scaling>(5)};
    for (auto single : {static_cast<cplx (*)(double, cplx, Scaling, Flag*)>(quorvane::besselj),
                        static_cast<cplx (*)(double, cplx, Scaling, Flag*)>(quorvane::bessely)}) {
        const bool y = single == static_cast<cplx (*)(double, cplx, Scaling, Flag*)>(quorvane::bessely);
        for (double x : xs) {
            for (double nu : orders) {
                for (double b : imags) {
                    for (Scaling s : scalings) {
                        const cplx z(x, b);
                        Flag f1 = Flag::normal;
                        const cplx v1 = single(nu, z, s, &f1);
                        cplx v2[1];
                        Flag f2[1];
                        if (y) {
                            quorvane::bessely(nu, z, v2, s, f2);
                        } else {
                            quorvane::besselj(nu, z, v2, s, f2);
                        }
                        Flag f3 = Flag::normal;
                        const cplx v3 = quorvane::test::driver_path(
                            y ? quorvane::detail::code_bessel_y : quorvane::detail::code_bessel_j,
                            nu, z, s, f3);
                        ASSERT_EQ(f1, f3) << (y ? "Y" : "J") << "(" << nu << ", " << z << ")";
                        ASSERT_TRUE(same_bits(v1.real(), v3.real()) && same_bits(v1.imag(), v3.imag()))
                            << (y ? "Y" : "J") << "(" << nu << ", " << z << "): " << v1 << " against the drivers' " << v3;
                        ASSERT_EQ(f1, f2[0]) << (y ? "Y" : "J") << "(" << nu << ", " << z << ")";
                        ASSERT_TRUE(same_bits(v1.real(), v2[0].real()) && same_bits(v1.imag(), v2[0].imag()))
                            << (y ? "Y" : "J") << "(" << nu << ", " << z << "): " << v1 << " against " << v2[0];
                    }
                }
            }
        }
    }
}

}  // namespace
