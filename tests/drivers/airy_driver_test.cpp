// The Airy drivers: input errors, the values at 0, the flags at the edges of the double range,
// the cut of the negative real axis, and properties that hold over the whole plane (the
// Wronskian, conjugate symmetry, scaled against plain). Accuracy against mpmath is in
// airy_reference_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "functions/functions.hpp"
#include "methods/airy_methods.hpp"

using namespace quorvane::detail;

namespace {

struct Result {
    complex value;
    int flag = -1;
    int count = -1;
};

Result ai(complex z, int derivative, Scaling scaling) {
    Result r;
    airy_ai(z, derivative, scaling, r.value, r.count, r.flag);
    return r;
}

Result bi(complex z, int derivative, Scaling scaling) {
    Result r;
    airy_bi(z, derivative, scaling, r.value, r.flag);
    return r;
}

// ζ = (2/3)·z^(3/2) and e^w in long double (64-bit significand on x86-64): the expected
// scaling factors of the tests must not carry the rounding of ζ that the drivers avoid.
using ldcomplex = std::complex<long double>;
ldcomplex zeta_of(complex z) {
    const ldcomplex w(z.real(), z.imag());
    return (2.0L / 3.0L) * w * std::sqrt(w);
}
complex exp_of(ldcomplex w) {
    const ldcomplex e = std::exp(w);
    return complex(static_cast<double>(e.real()), static_cast<double>(e.imag()));
}

}  // namespace

TEST(AiryDrivers, InputErrorsGiveFlagOne) {
    // A bad derivative selector, or a scaling that is neither plain nor scaled.
    const struct {
        int derivative;
        Scaling scaling;
    } bad[] = {{2, Scaling::plain},
               {-1, Scaling::plain},
               {0, static_cast<Scaling>(2)},
               {1, invalid_scaling},
               {0, static_cast<Scaling>(-3)}};
    for (const auto& b : bad) {
        for (const complex z : {complex(0.5, 0.0), complex(3.0, -4.0)}) {
            const Result a = ai(z, b.derivative, b.scaling);
            EXPECT_EQ(a.flag, 1);
            EXPECT_TRUE(std::isnan(a.value.real()));
            const Result c = bi(z, b.derivative, b.scaling);
            EXPECT_EQ(c.flag, 1);
            EXPECT_TRUE(std::isnan(c.value.real()));
        }
    }
}

TEST(AiryDrivers, ValuesAtZero) {
    for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
        EXPECT_EQ(ai(0.0, 0, scaling).value, complex(0.3550280538878172, 0.0));
        EXPECT_EQ(ai(0.0, 1, scaling).value, complex(-0.2588194037928068, 0.0));
        EXPECT_EQ(bi(0.0, 0, scaling).value, complex(0.6149266274460007, 0.0));
        EXPECT_EQ(bi(0.0, 1, scaling).value, complex(0.4482883573538264, 0.0));
        EXPECT_EQ(ai(0.0, 0, scaling).flag, 0);
        EXPECT_EQ(bi(0.0, 1, scaling).flag, 0);
    }
}

TEST(AiryDrivers, EdgesOfTheDoubleRange) {
    // Ai(200) underflows; its scaled value is about 0.075.
    Result r = ai(200.0, 0, Scaling::plain);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.value, complex(0.0, 0.0));
    EXPECT_EQ(r.count, 1);
    r = ai(200.0, 0, Scaling::scaled);
    EXPECT_EQ(r.flag, 0);
    EXPECT_NEAR(r.value.real(), 0.07501041684381093, 1e-15);

    // Ai(−200i) overflows; the scaled value is finite.
    r = ai({0.0, -200.0}, 0, Scaling::plain);
    EXPECT_EQ(r.flag, 2);
    for (int d : {0, 1}) {
        r = ai({0.0, -200.0}, d, Scaling::scaled);
        EXPECT_EQ(r.flag, 0);
        EXPECT_TRUE(std::isfinite(std::abs(r.value)));
        EXPECT_GT(std::abs(r.value), 0.01);
    }

    // Bi(600) overflows; the scaled value is finite.
    for (int d : {0, 1}) {
        EXPECT_EQ(bi(600.0, d, Scaling::plain).flag, 2);
        const Result s = bi(600.0, d, Scaling::scaled);
        EXPECT_EQ(s.flag, 0);
        EXPECT_GT(std::abs(s.value), 0.01);
        EXPECT_LT(std::abs(s.value), 10.0);
    }
}

TEST(AiryDrivers, NegativeRealAxisFromBothSides) {
    // The functions are entire: Im z = −0 gives the value of Im z = +0, and a tiny negative
    // imaginary part a value next to it, except for scaled Ai, whose factor e^ζ jumps across
    // the cut (ζ = (2/3)·z^(3/2) changes sign there).
    for (double x : {-1.5, -2.0, -7.25, -40.0, -150.0, -1500.0}) {
        for (int d : {0, 1}) {
            for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                const Result up = ai({x, 0.0}, d, scaling);
                const Result down = ai({x, -0.0}, d, scaling);
                EXPECT_EQ(up.value, down.value) << x;
                const Result bup = bi({x, 0.0}, d, scaling);
                // Near a zero the difference is measured against the size of the pair.
                const double env = std::abs(up.value) + std::abs(bup.value);
                const Result below = ai({x, -1e-300}, d, scaling);
                if (scaling == Scaling::plain) {
                    EXPECT_LE(std::abs(below.value - up.value), 4e-15 * env)
                        << x;
                } else {
                    // e^(conj ζ)/e^ζ = e^(−2ζ) on the cut, where ζ is imaginary.
                    const complex jump = exp_of(-2.0L * zeta_of({x, 0.0}));
                    EXPECT_LE(std::abs(below.value - up.value * jump),
                              4e-15 * env)
                        << x;
                }
                const Result bdown = bi({x, -0.0}, d, scaling);
                EXPECT_EQ(bup.value, bdown.value) << x;
                const Result bbelow = bi({x, -1e-300}, d, scaling);
                EXPECT_LE(std::abs(bbelow.value - bup.value), 4e-15 * env)
                    << x;
            }
        }
    }
}

TEST(AiryDrivers, WronskianOverThePlane) {
    // Ai·Bi' − Ai'·Bi = 1/π (DLMF 9.2.7); for the scaled values the product carries
    // e^(ζ − |Re ζ|). Measured against |Ai·Bi'| + |Ai'·Bi|, the size of the two products.
    constexpr double pi = 3.141592653589793;
    double worst = 0.0;
    for (int i = 0; i <= 40; ++i) {
        const double radius = std::pow(10.0, -2.0 + 6.0 * i / 40.0);
        for (int k = 0; k < 24; ++k) {
            const double theta = -pi + (k + 0.5) * (2.0 * pi / 24.0);
            const complex z = std::polar(radius, theta);
            for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                if (scaling == Scaling::plain && radius > 60.0) continue;
                const Result a0 = ai(z, 0, scaling), a1 = ai(z, 1, scaling);
                const Result b0 = bi(z, 0, scaling), b1 = bi(z, 1, scaling);
                ASSERT_TRUE(a0.flag == 0 || a0.flag == 3 || a0.flag == 4) << z;
                ASSERT_TRUE(b1.flag == 0 || b1.flag == 3 || b1.flag == 4) << z;
                const complex w = a0.value * b1.value - a1.value * b0.value;
                complex expected(1.0 / pi, 0.0);
                if (scaling == Scaling::scaled) {
                    const ldcomplex zeta = zeta_of(z);
                    expected *= exp_of(zeta - std::fabs(zeta.real()));
                }
                const double size =
                    std::abs(a0.value * b1.value) + std::abs(a1.value * b0.value);
                const double error = std::abs(w - expected) / size;
                worst = std::max(worst, error);
                EXPECT_LE(error, 5e-14) << z << " scaling " << scaling;
            }
        }
    }
    std::printf("  worst Wronskian error %.3g\n", worst);
}

TEST(AiryDrivers, ConjugateSymmetryAndScaledAgainstPlain) {
    for (const complex z : {complex(0.3, 0.7), complex(1.5, 2.5), complex(-6.0, 1.0),
                            complex(12.0, -20.0), complex(-35.0, -0.5), complex(0.5, 40.0)}) {
        for (int d : {0, 1}) {
            const Result a = ai(z, d, Scaling::plain), ac = ai(std::conj(z), d, Scaling::plain);
            EXPECT_LE(std::abs(ac.value - std::conj(a.value)), 1e-15 * std::abs(a.value)) << z;
            const Result b = bi(z, d, Scaling::plain), bc = bi(std::conj(z), d, Scaling::plain);
            EXPECT_LE(std::abs(bc.value - std::conj(b.value)), 1e-15 * std::abs(b.value)) << z;

            const ldcomplex zeta = zeta_of(z);
            const Result as = ai(z, d, Scaling::scaled);
            const complex a_from_scaled = as.value * exp_of(-zeta);
            EXPECT_LE(std::abs(a_from_scaled - a.value), 4e-15 * std::abs(a.value)) << z;
            const Result bs = bi(z, d, Scaling::scaled);
            const complex b_from_scaled = bs.value * exp_of(std::fabs(zeta.real()));
            EXPECT_LE(std::abs(b_from_scaled - b.value), 4e-15 * std::abs(b.value)) << z;
        }
    }
}

TEST(AiryDrivers, ZetaInTwoParts) {
    // zeta + zeta_low against long double: the remainder must carry the digits that the
    // double ζ lacks (the long double result is itself good to about |ζ|·5e-20).
    for (const complex z : {complex(1.5, 0.0), complex(200.0, 0.0), complex(-150.0, 0.0),
                            complex(37.25, -81.5), complex(-1500.0, 900.0),
                            complex(0.5, 3000.0), complex(9000.0, 1.0)}) {
        complex hi, lo;
        airy_zeta(z, hi, lo);
        const ldcomplex exact = zeta_of(z);
        const ldcomplex sum = ldcomplex(hi.real(), hi.imag()) + ldcomplex(lo.real(), lo.imag());
        EXPECT_LE(static_cast<double>(std::abs(sum - exact)),
                  2e-19 * static_cast<double>(std::abs(exact)))
            << z;
        EXPECT_LE(std::abs(lo), 2.3e-16 * std::abs(hi)) << z;
    }
    // On the cut ζ is imaginary from above, also for Im z = −0.
    complex hi, lo;
    airy_zeta({-4.0, -0.0}, hi, lo);
    EXPECT_EQ(hi.real(), 0.0);
    EXPECT_LT(hi.imag(), 0.0);
    EXPECT_EQ(lo.real(), 0.0);
}

TEST(AiryDrivers, LossOfSignificanceFlags) {
    // The Airy bounds are the 2/3 powers of the Bessel ones: about 1024 and 1048576.
    for (const complex z : {complex(2000.0, 0.0), complex(-1500.0, 900.0)}) {
        EXPECT_EQ(ai(z, 0, Scaling::scaled).flag, 3) << z;
        EXPECT_EQ(bi(z, 1, Scaling::scaled).flag, 3) << z;
    }
    EXPECT_EQ(ai({2e6, 0.0}, 0, Scaling::scaled).flag, 4);
    EXPECT_EQ(bi({0.0, 2e6}, 0, Scaling::scaled).flag, 4);
    const double inf = std::numeric_limits<double>::infinity();
    const Result r = ai({inf, 0.0}, 0, Scaling::plain);
    EXPECT_EQ(r.flag, 4);
    EXPECT_EQ(bi({-inf, 1.0}, 0, Scaling::scaled).flag, 4);
}
