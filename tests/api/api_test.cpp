// The public C++ API gives exactly the module's values and flags: single values against one
// element of a module call, sequences against the module's table case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "gateway/module_fixture.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using namespace gateway_test;
using quorvane::Flag;
using quorvane::Scaling;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }
bool same_bits(cplx a, cplx b) { return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag()); }

using Single = cplx (*)(double, cplx, Scaling, Flag*);
struct Family {
    const char* name;
    int code;
    Single single;
    Flag (*sequence)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);
};

const Family families[] = {
    {"J", 74, quorvane::besselj, quorvane::besselj}, {"Y", 89, quorvane::bessely, quorvane::bessely},
    {"I", 73, quorvane::besseli, quorvane::besseli}, {"K", 75, quorvane::besselk, quorvane::besselk},
    {"H1", 72, quorvane::hankel1, quorvane::hankel1}, {"H2", 144, quorvane::hankel2, quorvane::hankel2},
};

const double orders[] = {0.0, 0.5, 1.0, 2.75, -0.5, -3.0, -2.25, 40.0, 90.5, 300.0, gateway_test::nan};
const cplx arguments[] = {{0.0, 0.0}, {1.0, 0.0},   {3.0, 4.0},   {-2.0, 0.0},   {-2.0, -0.0},
                          {-5.0, -1e-3}, {0.0, 30.0}, {25.0, -7.0}, {800.0, 1.0}, {1e-310, 0.0},
                          {gateway_test::nan, 1.0},  {4e4, 0.0},  {95.0, 60.0}};

class ApiTest : public ModuleTest {};

TEST_F(ApiTest, SingleValuesMatchTheModuleBitForBit) {
    for (const Family& f : families)
        for (double nu : orders)
            for (cplx z : arguments)
                for (int s = 0; s < 2; ++s) {
                    Flag flag = Flag::normal;
                    const cplx got = f.single(nu, z, s ? Scaling::scaled : Scaling::plain, &flag);
                    const auto [expected, expected_flag] = element(f.code, nu, z, double(s));
                    EXPECT_TRUE(same_bits(got, expected))
                        << f.name << "(" << nu << ", " << z << ") scaled " << s << ": " << got
                        << " vs module " << expected;
                    EXPECT_EQ(static_cast<int>(flag), expected_flag) << f.name << " " << nu << " " << z;
                }
}

TEST_F(ApiTest, AiryMatchesTheModule) {
    const cplx points[] = {{0.0, 0.0}, {1.5, -2.0}, {-7.0, 0.0}, {200.0, 0.0}, {0.0, -200.0}, {600.0, 0.0}};
    for (int d = -1; d <= 2; ++d)
        for (cplx z : points)
            for (int s = 0; s < 2; ++s) {
                const Scaling scaling = s ? Scaling::scaled : Scaling::plain;
                Flag fa = Flag::normal, fb = Flag::normal;
                const cplx ai = quorvane::airyai(z, d, scaling, &fa);
                const cplx bi = quorvane::airybi(z, d, scaling, &fb);
                const auto [mai, mfa] = element(65, d, z, double(s));
                const auto [mbi, mfb] = element(66, d, z, double(s));
                EXPECT_TRUE(same_bits(ai, mai)) << "Ai " << d << " " << z;
                EXPECT_TRUE(same_bits(bi, mbi)) << "Bi " << d << " " << z;
                EXPECT_EQ(static_cast<int>(fa), mfa);
                EXPECT_EQ(static_cast<int>(fb), mfb);
            }
}

TEST_F(ApiTest, SequencesMatchTheModuleTableCase) {
    const double starts[] = {0.0, 2.5, -2.0, -1.5, 84.0};
    const cplx points[] = {{1.0, 0.0}, {0.0, 0.0}, {-3.0, 2.0}, {20.0, -15.0}};
    constexpr int n = 4;
    for (const Family& f : families)
        for (double nu : starts)
            for (cplx z : points) {
                std::vector<cplx> out(n);
                std::vector<Flag> flags(n);
                f.sequence(nu, z, out, Scaling::plain, flags);
                Array c = scalar(f.code), orders_row = real_array(1, n, {nu, nu + 1, nu + 2, nu + 3}),
                      zz = complex_array(1, 1, {z});
                CallOutcome module = call(2, {&c, &orders_row, &zz});
                ASSERT_FALSE(module.failed) << module.message;
                for (int k = 0; k < n; ++k) {
                    EXPECT_TRUE(same_bits(out[k], value(module.outputs[0], k)))
                        << f.name << " order " << nu + k << " at " << z;
                    EXPECT_EQ(static_cast<int>(flags[k]), static_cast<int>(real_value(module.outputs[1], k)));
                }
            }
}

// The value of an input error: NaN, with an imaginary part of exactly 0 where the function is
// real (the positive real axis, all but the Hankel functions), else NaN.
void expect_input_error(const char* name, bool hankel, cplx z, cplx v, Flag flag) {
    EXPECT_EQ(flag, Flag::input_error) << name << " at " << z << ": " << v;
    EXPECT_TRUE(std::isnan(v.real())) << name << " at " << z << ": " << v;
    const bool real_there = !hankel && z.real() > 0.0 && z.imag() == 0.0;
    if (real_there) {
        EXPECT_TRUE(v.imag() == 0.0 && !std::signbit(v.imag())) << name << " at " << z << ": " << v;
    } else {
        EXPECT_TRUE(std::isnan(v.imag())) << name << " at " << z << ": " << v;
    }
}

TEST(ApiScaling, AValueOutsideTheEnumIsAnInputErrorForEveryFunction) {
    const Scaling invalid[] = {static_cast<Scaling>(7), static_cast<Scaling>(-1),
                               static_cast<Scaling>(2)};
    const cplx points[] = {{1.0, 1.0}, {0.0, 0.0}, {2.0, 0.0},   {-2.0, 0.0},
                           {-2.0, -0.0}, {1e-320, 0.0}, {0.0, -30.0}};
    for (Scaling s : invalid)
        for (cplx z : points) {
            for (const Family& f : families) {
                const bool hankel = f.code == 72 || f.code == 144;
                for (double nu : {0.0, -0.5, 2.0, 85.5}) {
                    Flag flag = Flag::normal;
                    const cplx v = f.single(nu, z, s, &flag);
                    expect_input_error(f.name, hankel, z, v, flag);
                    std::vector<cplx> out(3);
                    std::vector<Flag> flags(3, Flag::normal);
                    EXPECT_EQ(f.sequence(nu, z, out, s, flags), Flag::input_error) << f.name;
                    for (int k = 0; k < 3; ++k) expect_input_error(f.name, hankel, z, out[k], flags[k]);
                }
            }
            for (int d = 0; d <= 1; ++d) {
                Flag fa = Flag::normal, fb = Flag::normal;
                const cplx ai = quorvane::airyai(z, d, s, &fa);
                const cplx bi = quorvane::airybi(z, d, s, &fb);
                expect_input_error("Ai", false, z, ai, fa);
                expect_input_error("Bi", false, z, bi, fb);
            }
        }
}

TEST(ApiSequence, FlagSpanOfTheWrongSizeIsAnInputError) {
    std::vector<cplx> out(3);
    std::vector<Flag> flags(2);
    EXPECT_EQ(quorvane::besselj(0.0, cplx(1.0, 0.0), out, Scaling::plain, flags), Flag::input_error);
    for (cplx v : out) EXPECT_TRUE(std::isnan(v.real()) && std::isnan(v.imag()));
    for (Flag f : flags) EXPECT_EQ(f, Flag::input_error);
    std::vector<cplx> none;
    EXPECT_EQ(quorvane::besselk(1.0, cplx(1.0, 0.0), none), Flag::normal);
}

TEST(ApiSequence, LongSequenceEqualsSingles) {
    // More members than the inline work store: the allocated store gives the same values.
    std::vector<cplx> out(50);
    quorvane::besseli(0.25, cplx(3.0, 1.0), out);
    for (int k = 0; k < 50; ++k) {
        Flag flag = Flag::normal;
        const cplx single = quorvane::besseli(0.25 + k, cplx(3.0, 1.0), Scaling::plain, &flag);
        ASSERT_EQ(flag, Flag::normal) << "I at order " << 0.25 + k;
        EXPECT_NEAR(std::abs(out[k] - single), 0.0, 1e-13 * std::abs(single)) << k;
    }
}

}  // namespace
