// The half-integer closed forms on the real axis (methods/half_integer_closed_form, region
// select/half_integer_region.hpp): I(1/2) and K(n + 1/2) against the general path forced
// (i_evaluate, k_evaluate) over the real axis; J(1/2), Y(1/2) through their drivers against the
// relation with I's and K's closed forms is not available, so they are measured against mpmath
// in the accuracy test's real-axis table (tools/cases/real_half_integer.py). Here also the
// region's edges: plain I past 700, K(n + 1/2) below x = n, sequences, flags.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>

#include "drivers/general_ik.hpp"
#include "functions/functions.hpp"
#include "methods/half_integer_closed_form.hpp"
#include "methods/k_methods.hpp"
#include "select/select.hpp"

namespace {

using namespace quorvane::detail;
constexpr double eps = 0x1p-52;

double general(bool is_k, double order, double x, Scaling scaling) {
    return quorvane::test::general_ik(is_k, order, x, scaling);
}

TEST(HalfInteger, AgreesWithTheGeneralPath) {
    // The general path at these orders: I(1/2) is off by up to 14 eps near x = 16 (Miller's
    // recurrence; the closed form is within 0.01 eps of mpmath there) and forms (x/2)^ν through
    // exp(ν·ln(x/2)) in its series, up to |ln(x/2)|·eps more at small x; its K recurrence from
    // the same closed form adds about an eps per step.
    for (const Scaling scaling : {Scaling::plain, Scaling::scaled}) {
        double worst = 0.0;
        double worst_x = 0.0;
        for (double e = -300.0; e <= 4.4; e += 0.0413) {
            const double x = std::pow(10.0, e);
            if (scaling == Scaling::plain && x > 700.0) continue;
            const double got = half_order_closed_form(HalfFamily::i, x, scaling);
            const double ref = general(false, 0.5, x, scaling);
            const double allowed = (16.0 + std::fabs(std::log(0.5 * x))) * eps;
            const double d = std::fabs(got - ref) / std::fabs(ref) / allowed;
            if (d > worst) {
                worst = d;
                worst_x = x;
            }
        }
        std::printf("I(1/2) %s: largest difference %.2f of the allowed at x = %.17g\n",
                    scaling == Scaling::plain ? "plain" : "scaled", worst, worst_x);
        EXPECT_LE(worst, 1.0);
        worst = 0.0;
        for (int n = 0; n <= half_integer_k_largest_n; ++n) {
            for (double e = std::log10(std::fmax(n, 1e-300)); e <= 4.4; e += 0.0413) {
                const double x = std::pow(10.0, e);
                if (scaling == Scaling::plain && x > 690.0) continue;
                const double got = n == 0 ? half_order_closed_form(HalfFamily::k, x, scaling)
                                          : half_integer_k(n, x, scaling);
                const double ref = general(true, n + 0.5, x, scaling);
                const double allowed = (12.0 + n) * eps;
                worst = std::fmax(worst, std::fabs(got - ref) / std::fabs(ref) / allowed);
            }
        }
        std::printf("K(n + 1/2) %s: largest difference %.2f of the allowed\n",
                    scaling == Scaling::plain ? "plain" : "scaled", worst);
        EXPECT_LE(worst, 1.0);
    }
}

// The drivers at the region's edges: the flags of the general path, and the closed forms only
// inside the region (plain I past exp_limit overflows; K(12.5, 3) and K(13.5, 20) and pairs go
// to the general path, whose values agree).
TEST(HalfInteger, DriverEdges) {
    struct Case {
        char family;
        double order;
        double x;
        Scaling scaling;
        int count;
        int flag;
    };
    const Case cases[] = {
        {'I', 0.5, 700.5, Scaling::plain, 1, 0}, {'I', 0.5, 701.0, Scaling::plain, 1, 2},
        {'I', 0.5, 701.0, Scaling::scaled, 1, 0}, {'K', 12.5, 3.0, Scaling::plain, 1, 0},
        {'K', 13.5, 20.0, Scaling::plain, 1, 0},  {'K', 2.5, 20.0, Scaling::plain, 2, 0},
        {'J', 0.5, 40000.0, Scaling::plain, 1, 3}, {'Y', 0.5, 40000.0, Scaling::plain, 1, 3},
        {'J', 0.5, 3.0, Scaling::scaled, 1, 0},   {'Y', 0.5, 1e-300, Scaling::plain, 1, 0},
    };
    for (const Case& c : cases) {
        complex v[2];
        complex scratch[2];
        int underflow = 0;
        int flag = -1;
        const complex z(c.x, 0.0);
        switch (c.family) {
            case 'I': bessel_i(z, c.order, c.scaling, c.count, v, underflow, flag); break;
            case 'K': bessel_k(z, c.order, c.scaling, c.count, v, underflow, flag); break;
            case 'J': bessel_j(z, c.order, c.scaling, c.count, v, underflow, flag); break;
            default: bessel_y(z, c.order, c.scaling, c.count, v, underflow, scratch, flag); break;
        }
        EXPECT_EQ(flag, c.flag) << c.family << c.order << "(" << c.x << ")";
        if (flag != 0 || c.family == 'J' || c.family == 'Y') continue;
        for (int j = 0; j < c.count; ++j) {
            const double ref = general(c.family == 'K', c.order + j, c.x, c.scaling);
            EXPECT_NEAR(v[j].real(), ref, 16.0 * eps * std::fabs(ref)) << c.family << c.order + j;
        }
    }
    // J(1/2, x) and Y(1/2, x) at the same x form the Wronskian J(ν+1)Y(ν) − J(ν)Y(ν+1) = 2/(πx)
    // with the general path's orders 3/2 (DLMF 10.5.2).
    for (const double x : {0.01, 0.7, 3.0, 17.5, 123.0, 3000.0}) {
        complex j[2], y[2], scratch[2];
        int u = 0, f = 0;
        bessel_j(complex(x, 0.0), 0.5, Scaling::plain, 1, j, u, f);
        bessel_j(complex(x, 0.0), 1.5, Scaling::plain, 1, j + 1, u, f);
        bessel_y(complex(x, 0.0), 0.5, Scaling::plain, 1, y, u, scratch, f);
        bessel_y(complex(x, 0.0), 1.5, Scaling::plain, 1, y + 1, u, scratch, f);
        const double w = j[1].real() * y[0].real() - j[0].real() * y[1].real();
        const double scale = std::fabs(j[1].real() * y[0].real()) + std::fabs(j[0].real() * y[1].real());
        EXPECT_NEAR(w, 2.0 / (3.141592653589793 * x), 32.0 * eps * scale) << "x = " << x;
    }
}

}  // namespace
