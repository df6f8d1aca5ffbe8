// bessel_j and bessel_i: input checks, the loss-of-significance flags, the rotation and
// reflection identities, underflowing top members and the rescaled unit-factor product.
// Reference values are mpmath's (50 digits).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "functions/functions.hpp"

using namespace quorvane::detail;

namespace {

double rel(complex got, complex expected) { return std::abs(got - expected) / std::abs(expected); }

}  // namespace

TEST(BesselJIDriver, BadInputFlagsOneAndWritesNothing) {
    struct Case {
        double order;
        Scaling scaling;
        int count;
    };
    const Case cases[] = {{-0.5, Scaling::plain, 1},
                          {0.0, invalid_scaling, 1},
                          {0.0, static_cast<Scaling>(2), 1},
                          {1.0, Scaling::plain, 0},
                          {2.0, Scaling::scaled, -1}};
    for (auto driver : {bessel_j, bessel_i}) {
        for (const Case& c : cases) {
            complex v[1] = {complex(3.0, 4.0)};
            int underflow = 99, flag = 0;
            driver(complex(1.0, 1.0), c.order, c.scaling, c.count, v, underflow, flag);
            EXPECT_EQ(flag, 1);
            EXPECT_EQ(underflow, 0);
            EXPECT_EQ(v[0], complex(3.0, 4.0));
        }
    }
}

// J(0, 2): the rotated argument is (0, −2); the imaginary part is at rounding level.
TEST(BesselJIDriver, JOnThePositiveRealAxis) {
    complex v[1];
    int underflow = 0, flag = 0;
    bessel_j(complex(2.0, 0.0), 0.0, Scaling::plain, 1, v, underflow, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(v[0].real(), 0.22389077914123567, 1e-16);
    EXPECT_LE(std::fabs(v[0].imag()), 1e-16);
}

// J(ν, conj z) = conj J(ν, z), plain and scaled, for sequences in every quadrant.
TEST(BesselJIDriver, ConjugateSymmetryOfJ) {
    const complex points[] = {{1.0, 1.0}, {-3.5, 2.0}, {30.0, 12.0}, {-0.25, 40.0}, {95.0, 5.0}};
    for (const complex z : points) {
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            complex a[3], b[3];
            int ua = 0, fa = 0, ub = 0, fb = 0;
            bessel_j(z, 1.5, scaling, 3, a, ua, fa);
            bessel_j(std::conj(z), 1.5, scaling, 3, b, ub, fb);
            ASSERT_EQ(fa, 0);
            ASSERT_EQ(fb, 0);
            for (int k = 0; k < 3; ++k) EXPECT_LE(rel(b[k], std::conj(a[k])), 4e-16) << z << k;
        }
    }
}

// I(ν, −x) = e^(±iνπ)·I(ν, x): real for integer ν (sign (−1)^ν), imaginary for ν = 1/2, and
// the sign of the phase follows the side of the negative real axis.
TEST(BesselJIDriver, IOnTheNegativeRealAxis) {
    complex v[2];
    int underflow = 0, flag = 0;
    bessel_i(complex(-2.0, 0.0), 0.0, Scaling::plain, 2, v, underflow, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(v[0].real(), 2.2795853023360673, 2e-15);
    EXPECT_NEAR(v[1].real(), -1.5906368546373291, 2e-15);
    EXPECT_EQ(v[0].imag(), 0.0);
    EXPECT_EQ(v[1].imag(), 0.0);

    const double i_half_2 = 2.0462368630890550;  // I(1/2, 2)
    bessel_i(complex(-2.0, 0.0), 0.5, Scaling::plain, 1, v, underflow, flag);
    EXPECT_LE(std::fabs(v[0].real()), 1e-15);
    EXPECT_NEAR(v[0].imag(), i_half_2, 1e-14);
    bessel_i(complex(-2.0, -0.0), 0.5, Scaling::plain, 1, v, underflow,
             flag);  // −0 is the upper side
    EXPECT_NEAR(v[0].imag(), i_half_2, 1e-14);
    bessel_i(complex(-2.0, -1e-300), 0.5, Scaling::plain, 1, v, underflow, flag);  // lower side
    EXPECT_NEAR(v[0].imag(), -i_half_2, 1e-14);
}

// |z| above the partial-loss bound gives flag 3, above the total-loss bound flag 4; the values
// are computed in both cases.
TEST(BesselJIDriver, LossOfSignificanceFlags) {
    for (auto driver : {bessel_j, bessel_i}) {
        complex v[1];
        int underflow = 0, flag = 0;
        driver(complex(40000.0, 0.0), 0.0, Scaling::scaled, 1, v, underflow, flag);
        EXPECT_EQ(flag, 3);
        EXPECT_TRUE(std::isfinite(v[0].real()) && std::isfinite(v[0].imag()));
        EXPECT_GT(std::abs(v[0]), 1e-4);
        driver(complex(0.0, 2e9), 0.0, Scaling::scaled, 1, v, underflow, flag);
        EXPECT_EQ(flag, 4);
        EXPECT_TRUE(std::isfinite(v[0].real()) && std::isfinite(v[0].imag()));
        EXPECT_GT(std::abs(v[0]), 1e-7);
    }
    // The top order of the sequence counts as well.
    complex v[2];
    int underflow = 0, flag = 0;
    bessel_i(complex(1.0, 0.0), 32768.0, Scaling::scaled, 2, v, underflow, flag);
    EXPECT_EQ(flag, 3);
    // J(0, 40000), mpmath: 0.00358014703611336546, still accurate to about 1e-12 absolute.
    bessel_j(complex(40000.0, 0.0), 0.0, Scaling::plain, 1, v, underflow, flag);
    EXPECT_EQ(flag, 3);
    EXPECT_NEAR(v[0].real(), 0.00358014703611336546, 1e-12);
}

// A sequence whose top members underflow: they are zero and counted, the members below them are
// multiplied by their own unit factors.
TEST(BesselJIDriver, UnderflowingTopMembers) {
    // |J(ν, z)| ~ (5e-4)^ν/ν! at |z| = 1e-3 falls below the double range from ν ≈ 66 on, so
    // the orders 40..69 end in underflowing members.
    complex v[30];
    int underflow = 0, flag = 0;
    const complex z(6e-4, 8e-4);
    bessel_j(z, 40.0, Scaling::plain, 30, v, underflow, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_GT(underflow, 0);
    for (int k = 30 - underflow; k < 30; ++k) EXPECT_EQ(v[k], complex(0.0, 0.0)) << k;
    // J(40, z) = (z/2)^40/40! (1 − ...): compare the lowest member with the leading term.
    const complex lead = std::pow(z / 2.0, 40.0) / std::tgamma(41.0);
    EXPECT_LE(rel(v[0], lead), 1e-7);
}

// The unit factors are applied to tiny members in the form times 1/tolerance, so that members
// near or below the smallest normal double keep their digits.
TEST(BesselJIDriver, UnitFactorsOnTinyMembers) {
    const complex c(std::cos(0.3), std::sin(0.3));
    complex v[3] = {complex(3e-310, -7e-311), complex(1e-295, 2e-296), complex(0.5, 0.25)};
    const complex original[3] = {v[0], v[1], v[2]};
    apply_unit_factors(v, 3, c, complex(0.0, 1.0), double_limits());
    complex factor = c;
    for (int k = 0; k < 3; ++k) {
        // Exact product in long double, rounded once.
        const long double a = original[k].real(), b = original[k].imag();
        const long double cr = factor.real(), ci = factor.imag();
        const double er = static_cast<double>(a * cr - b * ci);
        const double ei = static_cast<double>(a * ci + b * cr);
        EXPECT_NEAR(v[k].real(), er, std::fabs(er) * 1e-14 + 1e-323) << k;
        EXPECT_NEAR(v[k].imag(), ei, std::fabs(ei) * 1e-14 + 1e-323) << k;
        factor *= complex(0.0, 1.0);
    }
}

// A NaN order is handed on and gives NaN members; it is not an input error.
TEST(BesselJIDriver, NanOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto driver : {bessel_j, bessel_i}) {
        for (const complex z : {complex(1.0, 0.5), complex(30.0, -4.0), complex(-200.0, 3.0)}) {
            complex v[2];
            int underflow = 0, flag = 0;
            driver(z, nan, Scaling::plain, 2, v, underflow, flag);
            EXPECT_EQ(flag, 0);
            EXPECT_TRUE(std::isnan(v[0].real()) && std::isnan(v[1].imag()));
        }
    }
}
