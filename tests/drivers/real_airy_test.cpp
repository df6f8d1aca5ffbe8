// The real-axis Airy method (methods/real_airy.hpp) against the general complex path, over its
// whole region (select/real_airy_region.hpp) and across its ends: the drivers at z = x + 0i
// take the real method, at z = x + 1e-290i the K and I forms, whose value differs from the one
// on the axis by far less than a unit in the last place. Accuracy against mpmath is in the
// accuracy test's real-axis tables (tests/data/real_airy_bands.csv and others).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "functions/functions.hpp"
#include "methods/real_airy.hpp"
#include "select/real_airy_region.hpp"

using namespace quorvane::detail;

namespace {

constexpr double eps = 0x1p-52;
constexpr double off_axis = 1e-290;

struct Value {
    complex v;
    int flag = -1;
};

Value driver(bool bi, complex z, int derivative, Scaling scaling) {
    Value r;
    int count = 0;
    if (bi) {
        airy_bi(z, derivative, scaling, r.v, r.flag);
    } else {
        airy_ai(z, derivative, scaling, r.v, count, r.flag);
    }
    return r;
}

// Points over the region and its ends: log-spaced |x| from 1e-3 to 1000 on both sides, dense
// on |x| < 3 (the direct pieces and the first zeros), the piece ends |x| = k/4 and the region's
// ends with their neighbours.
std::vector<double> sweep_points() {
    std::vector<double> x;
    for (int k = 0; k <= 600; ++k) {
        const double a = std::pow(10.0, -3.0 + 6.0 * k / 600.0);
        x.push_back(a);
        x.push_back(-a);
    }
    for (int k = -600; k <= 600; ++k) x.push_back(k / 200.0 + 1.0 / 1024.0);
    for (double e : {0.25, 0.5, 1.0, 1.75, 2.0, 100.0, 1000.0}) {
        for (double s : {1.0, -1.0}) {
            x.push_back(s * e);
            x.push_back(std::nextafter(s * e, 0.0));
            x.push_back(std::nextafter(s * e, s * 2000.0));
        }
    }
    x.push_back(0.0);
    return x;
}

}  // namespace

// Both paths agree within the complex path's own error of the local size (up to about 21 eps
// for Ai, Ai' near x = 2, where the real method is within 1 eps of mpmath) (|value| on x >= 0; on x < 0 the
// modulus of the pair, √(Ai² + Bi²) or √(Ai'² + Bi'²), since the zeros are where the phase
// decides); the flags are 0 on both (the region lies below every flag threshold); an imaginary
// part −0 gives the value of +0; and the region's ends join the general path without a step.
TEST(RealAiry, AgreesWithTheComplexPathOverItsRegion) {
    double worst = 0.0;
    for (double x : sweep_points()) {
        for (int d = 0; d <= 1; ++d) {
            for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                Value axis[2], general[2];
                for (int f = 0; f <= 1; ++f) {
                    axis[f] = driver(f == 1, complex(x, 0.0), d, scaling);
                    general[f] = driver(f == 1, complex(x, off_axis), d, scaling);
                    const Value minus = driver(f == 1, complex(x, -0.0), d, scaling);
                    ASSERT_EQ(minus.flag, axis[f].flag) << x;
                    ASSERT_EQ(minus.v, axis[f].v) << "Im z = -0 at x = " << x;
                    ASSERT_EQ(axis[f].flag, general[f].flag) << "f " << f << " d " << d << " x " << x;
                }
                const double pair = std::hypot(std::abs(general[0].v), std::abs(general[1].v));
                for (int f = 0; f <= 1; ++f) {
                    // Plain values beyond x = 100 (both general) may overflow or underflow.
                    if (axis[f].flag != 0 || general[f].v == complex(0.0, 0.0)) continue;
                    const double scale = x < 0.0 ? pair : std::abs(general[f].v);
                    const double e = std::abs(axis[f].v - general[f].v) / scale / eps;
                    worst = std::max(worst, e);
                    EXPECT_LE(e, 24.0) << (f ? "Bi" : "Ai") << (d ? "'" : "") << "(" << x << ")"
                                       << (scaling == Scaling::scaled ? " scaled" : "") << ": "
                                       << axis[f].v << " against " << general[f].v;
                }
            }
        }
    }
    std::printf("largest difference from the complex path: %.3g eps of the local size\n", worst);
}

// The Wronskian Ai·Bi' − Ai'·Bi = 1/π (DLMF 9.2.7) of the method's own values, relative to the
// product of the sizes (on x < 0 the moduli M·N, so that it also checks the two phases
// against each other to a few 1e-17); plain, and scaled on x >= 0, where the factors cancel
// (e^ζ·e^(−ζ)).
TEST(RealAiry, WronskianOfItsValues) {
    constexpr double inv_pi = 0.3183098861837907;
    double worst = 0.0;
    for (double x : sweep_points()) {
        if (!(std::fabs(x) <= real_airy_bound)) continue;
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            if (!real_airy_region(complex(x, 0.0), scaling)) continue;
            if (scaling == Scaling::scaled && x < 0.0) continue;
            const complex ai = real_airy_ai(x, 0, scaling), aip = real_airy_ai(x, 1, scaling);
            const complex bi = real_airy_bi(x, 0, scaling), bip = real_airy_bi(x, 1, scaling);
            const complex w = ai * bip - aip * bi;
            const double size = std::hypot(std::abs(ai), std::abs(bi)) *
                                std::hypot(std::abs(aip), std::abs(bip));
            const double e = std::abs(w - inv_pi) / size / eps;
            worst = std::max(worst, e);
            EXPECT_LE(e, 8.0) << "x = " << x << (scaling == Scaling::scaled ? " scaled" : "");
        }
    }
    std::printf("largest Wronskian defect: %.3g eps\n", worst);
}
