// complex_sinh_cosh against the standard library's complex sinh and cosh.
#include <gtest/gtest.h>

#include <cmath>

#include "methods/k_methods.hpp"

using namespace quorvane::detail;

TEST(ComplexSinhCosh, MatchesComplexFunctions) {
    for (const complex z : {complex(0.3, 0.0), complex(-0.7, 1.2), complex(2.5, -3.0),
                            complex(0.0, 0.5), complex(-12.0, 0.25)}) {
        complex sh;
        complex ch;
        complex_sinh_cosh(z, sh, ch);
        // The bound is relative to the modulus, not to each part: at z = 0.5i the real part of
        // sinh is 0 and has no relative error of its own.
        EXPECT_LE(std::abs(sh - std::sinh(z)), 4e-16 * std::abs(std::sinh(z))) << z;
        EXPECT_LE(std::abs(ch - std::cosh(z)), 4e-16 * std::abs(std::cosh(z))) << z;
    }
}

TEST(ComplexSinhCosh, RealArgumentGivesRealValues) {
    complex sh;
    complex ch;
    complex_sinh_cosh(complex(0.75, 0.0), sh, ch);
    // Compared without tolerance, so the real parts must equal the std::sinh and std::cosh results
    // exactly; an imaginary part of −0 would still pass.
    EXPECT_EQ(sh, complex(std::sinh(0.75), 0.0));
    EXPECT_EQ(ch, complex(std::cosh(0.75), 0.0));
}
