// J and I through the module at the points where the gateway and the drivers must get a
// detail right: the real-axis clean-up, conjugate symmetry, the reflection to the negative
// real axis, the loss-of-significance flags, overflow, bad scaling and a NaN order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "module_cli.hpp"

using namespace quorvane::test::cli;

namespace {

std::string line(int code, double nu, double re, double im, int scale) {
    return std::to_string(code) + " " + number(nu) + " " + number(re) + " " + number(im) + " " +
           std::to_string(scale);
}

double rel(cplx got, cplx expected) { return std::abs(got - expected) / std::abs(expected); }

}  // namespace

TEST(BesselJIModuleEdges, RealAxisCleanUpAndSymmetries) {
    const std::vector<std::string> lines = {
        line(74, 0, 2.0, 0.0, 0),          // 0: J(0, 2)
        line(74, 1.5, 1.0, 1.0, 0),        // 1, 2: J(1.5, 1 ± i)
        line(74, 1.5, 1.0, -1.0, 0),
        line(74, 7.25, -30.0, 12.0, 1),    // 3, 4: scaled, left half-plane
        line(74, 7.25, -30.0, -12.0, 1),
        line(73, 0, 2.0, 0.0, 0),          // 5, 6: I(0, ±2)
        line(73, 0, -2.0, 0.0, 0),
        line(73, 1, 2.0, 0.0, 0),          // 7, 8: I(1, ±2)
        line(73, 1, -2.0, 0.0, 0),
        line(73, 0.5, -2.0, 0.0, 0),       // 9: I(1/2, −2 + 0i) = i·I(1/2, 2)
        line(73, 0.5, -2.0, -1e-3, 0),     // 10: lower side (mpmath value)
    };
    const auto r = batch(lines, "bessel_ji_edges1");
    for (const auto& x : r) EXPECT_EQ(x.flag, 0);
    EXPECT_NEAR(r[0].value.real(), 0.22389077914123567, 1e-16);
    EXPECT_EQ(r[0].value.imag(), 0.0);  // exactly 0 after the clean-up
    EXPECT_LE(rel(r[2].value, std::conj(r[1].value)), 4e-16);
    EXPECT_LE(rel(r[4].value, std::conj(r[3].value)), 4e-16);
    EXPECT_NEAR(r[5].value.real(), 2.2795853023360673, 2e-15);
    EXPECT_EQ(r[6].value, r[5].value);
    EXPECT_EQ(r[8].value.real(), -r[7].value.real());
    EXPECT_EQ(r[8].value.imag(), 0.0);
    EXPECT_LE(std::fabs(r[9].value.real()), 1e-15);
    EXPECT_NEAR(r[9].value.imag(), 2.0462368630890550, 1e-14);
    EXPECT_LE(rel(r[10].value, cplx(0.0016110321873578845, -2.0462361787838674)), 5e-15);
}

TEST(BesselJIModuleEdges, FlagsAndSpecialValues) {
    const double nan = std::nan("");
    const std::vector<std::string> lines = {
        line(74, 0, 40000.0, 0.0, 0),      // 0: flag 3, computed
        line(73, 0, 0.0, 40000.0, 1),      // 1
        line(74, 0, 2e9, 0.0, 0),          // 2: flag 4, computed
        line(73, 0, 0.0, -2e9, 1),         // 3
        line(74, 0, 0.0, 800.0, 0),        // 4: J(0, 800i) = I(0, 800) ~ 1e346: overflow
        line(73, 2, -900.0, 1.0, 0),       // 5
        line(74, 0, 0.0, 800.0, 1),        // 6: scaled: finite
        line(74, 0, 1.0, 0.0, 2),          // 7: scaling argument 2: input error
        line(73, 0, 1.0, 0.0, -1),         // 8
        line(74, nan, 1.0, 0.5, 0),        // 9: NaN order: NaN values, flag 1
        line(73, nan, 30.0, 0.0, 0),       // 10
        line(74, 300.0, 1.0, 0.0, 0),      // 11: J(300, 1) ~ 1e-676: exact zero
    };
    const auto r = batch(lines, "bessel_ji_edges2");
    EXPECT_EQ(r[0].flag, 3);
    EXPECT_NEAR(r[0].value.real(), 0.00358014703611336546, 1e-12);
    EXPECT_EQ(r[1].flag, 3);
    EXPECT_NEAR(r[1].value.real(), 0.00358014703611336546, 1e-12);
    for (int k : {2, 3}) {
        EXPECT_EQ(r[k].flag, 4) << k;
        EXPECT_TRUE(std::isfinite(r[k].value.real()) && std::isfinite(r[k].value.imag())) << k;
        EXPECT_GT(std::abs(r[k].value), 1e-7) << k;
    }
    for (int k : {4, 5}) {
        EXPECT_EQ(r[k].flag, 2) << k;
        EXPECT_EQ(r[k].value, cplx(INFINITY, 0.0)) << k;
    }
    EXPECT_EQ(r[6].flag, 0);
    EXPECT_NEAR(r[6].value.real(), 0.014106945005869184, 1e-16);  // e^-800·I(0, 800)
    for (int k : {7, 8}) {
        EXPECT_EQ(r[k].flag, 1) << k;
        EXPECT_TRUE(std::isnan(r[k].value.real())) << k;
    }
    for (int k : {9, 10}) {  // the order dispatch answers a non-finite order as an input error
        EXPECT_EQ(r[k].flag, 1) << k;
        EXPECT_TRUE(std::isnan(r[k].value.real())) << k;
    }
    EXPECT_EQ(r[11].flag, 0);
    EXPECT_EQ(r[11].value, cplx(0.0, 0.0));
}
