// The single-value entries airyai and airybi answer Ai, Ai', Bi, Bi' of real x inside the
// real-axis Airy region straight from the real method (the real-axis entry,
// gateway/real_axis_entry.hpp, which the per-element dispatch asks too): the answers must be
// those of the drivers and member finishing (driver_path.hpp), bit for bit and flag for flag, at the region's ends, for Im z = -0, scaled (complex
// for Ai on x < 0), and for the inputs the entry must leave alone (bad derivatives and
// scalings, off the axis, NaN, infinities).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>

#include "gateway/gateway.hpp"
#include "api/driver_path.hpp"
#include "gateway/order_dispatch.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using quorvane::Flag;
using quorvane::Scaling;
using cplx = std::complex<double>;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

// One element as the drivers evaluate it (driver_path.hpp: without the real-axis entry, which
// the dispatch asks first too).
cplx dispatched(int code, int derivative, cplx z, Scaling scaling, int& flag) {
    Flag f = Flag::normal;
    const cplx v = quorvane::test::driver_path(code, static_cast<double>(derivative), z, scaling, f);
    flag = static_cast<int>(f);
    return v;
}

TEST(RealAiryEntry, SingleValuesAreTheDispatchsAnswers) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double xs[] = {0.0, -0.0, 1e-310, -1e-310, 0.25, -0.25, 1.0, -1.0188, 2.0, -2.0,
                         std::nextafter(2.0, 0.0), -2.338107410459767, 20.0, -20.0, 100.0,
                         std::nextafter(100.0, inf), 103.9, 104.5, 999.5, 1000.0,
                         std::nextafter(1000.0, inf), -1000.0, std::nextafter(-1000.0, -inf),
                         1024.5, -1024.5, inf, -inf, nan};
    const double imags[] = {0.0, -0.0, 1e-300};
    const int derivatives[] = {0, 1, 2, -1};
    const Scaling scalings[] = {Scaling::plain, Scaling::scaled, static_cast<Scaling>(5)};
    for (const bool bi : {false, true}) {
        const int code = bi ? quorvane::detail::code_airy_bi : quorvane::detail::code_airy_ai;
        for (double x : xs) {
            for (double b : imags) {
                for (int d : derivatives) {
                    for (Scaling s : scalings) {
                        const cplx z(x, b);
                        Flag f1 = Flag::normal;
                        const cplx v1 = bi ? quorvane::airybi(z, d, s, &f1) : quorvane::airyai(z, d, s, &f1);
                        int f2 = -1;
                        const cplx v2 = dispatched(code, d, z, s, f2);
                        ASSERT_EQ(static_cast<int>(f1), f2) << (bi ? "Bi" : "Ai") << " d " << d << " at " << z;
                        ASSERT_TRUE(same_bits(v1.real(), v2.real()) && same_bits(v1.imag(), v2.imag()))
                            << (bi ? "Bi" : "Ai") << " d " << d << " at " << z << ": " << v1 << " against " << v2;
                        // A null flag pointer gives the same value.
                        const cplx v3 = bi ? quorvane::airybi(z, d, s, nullptr) : quorvane::airyai(z, d, s, nullptr);
                        ASSERT_TRUE(same_bits(v1.real(), v3.real()) && same_bits(v1.imag(), v3.imag()));
                    }
                }
            }
        }
    }
}

}  // namespace
