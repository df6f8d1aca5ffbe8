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

// The memcmp separates +0 from -0, which == would treat as equal, so same_bits(0.0, -0.0) is
// false. The second clause accepts two NaNs whatever their sign or payload, since only a NaN
// differs from itself.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }
bool same_bits(cplx a, cplx b) { return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag()); }

using Single = cplx (*)(double, cplx, Scaling, Flag*);
// Ties one function's two public overloads to the code that selects it in the module, so that one
// loop can run the same checks on all six.
struct Family {
    const char* name;
    // Goes to the module as its first argument; real_there also branches on it, so the two must
    // stay in step.
    int code;
    Single single;
    // Reports twice: a flag for the whole call as the return value, and one flag per member
    // through the last span.
    Flag (*sequence)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);
};

const Family families[] = {
    {"J", 74, quorvane::besselj, quorvane::besselj}, {"Y", 89, quorvane::bessely, quorvane::bessely},
    {"I", 73, quorvane::besseli, quorvane::besseli}, {"K", 75, quorvane::besselk, quorvane::besselk},
    {"H1", 72, quorvane::hankel1, quorvane::hankel1}, {"H2", 144, quorvane::hankel2, quorvane::hankel2},
};

// With 13 arguments, two scalings and six families, these 11 orders give 1716 comparisons in the
// first test.
const double orders[] = {0.0, 0.5, 1.0, 2.75, -0.5, -3.0, -2.25, 40.0, 90.5, 300.0, gateway_test::nan};
// The pair at -2 differs only in the sign of the zero imaginary part, which selects the side of
// the cut along the negative real axis. 1e-310 is subnormal.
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
                    // The scaling choice reaches the module as the number 0 or 1, matching the
                    // enum value chosen from the same s above.
                    const auto [expected, expected_flag] = element(f.code, nu, z, double(s));
                    EXPECT_TRUE(same_bits(got, expected))
                        << f.name << "(" << nu << ", " << z << ") scaled " << s << ": " << got
                        << " vs module " << expected;
                    EXPECT_EQ(static_cast<int>(flag), expected_flag) << f.name << " " << nu << " " << z;
                }
}

TEST_F(ApiTest, AiryMatchesTheModule) {
    const cplx points[] = {{0.0, 0.0}, {1.5, -2.0}, {-7.0, 0.0}, {200.0, 0.0}, {0.0, -200.0}, {600.0, 0.0}};
    // Runs one step past 0 and 1 on both sides, so values and flags must agree with the module
    // there too.
    for (int d = -1; d <= 2; ++d)
        for (cplx z : points)
            for (int s = 0; s < 2; ++s) {
                const Scaling scaling = s ? Scaling::scaled : Scaling::plain;
                Flag fa = Flag::normal, fb = Flag::normal;
                const cplx ai = quorvane::airyai(z, d, scaling, &fa);
                const cplx bi = quorvane::airybi(z, d, scaling, &fb);
                // For the Airy codes 65 and 66, d travels in the argument that carries the order
                // for the other functions.
                const auto [mai, mfa] = element(65, d, z, double(s));
                const auto [mbi, mfb] = element(66, d, z, double(s));
                EXPECT_TRUE(same_bits(ai, mai)) << "Ai " << d << " " << z;
                EXPECT_TRUE(same_bits(bi, mbi)) << "Bi " << d << " " << z;
                EXPECT_EQ(static_cast<int>(fa), mfa);
                EXPECT_EQ(static_cast<int>(fb), mfb);
            }
}

TEST_F(ApiTest, SequencesMatchTheModuleTableCase) {
    // The starts at -2 and -1.5 make the four orders cross zero: -2, -1, 0, 1 and -1.5, -0.5, 0.5,
    // 1.5.
    const double starts[] = {0.0, 2.5, -2.0, -1.5, 84.0};
    const cplx points[] = {{1.0, 0.0}, {0.0, 0.0}, {-3.0, 2.0}, {20.0, -15.0}};
    constexpr int n = 4;
    for (const Family& f : families)
        for (double nu : starts)
            for (cplx z : points) {
                std::vector<cplx> out(n);
                std::vector<Flag> flags(n);
                f.sequence(nu, z, out, Scaling::plain, flags);
                // A 1-by-n row of orders with a 1-by-1 argument yields one value per order, in the
                // same order as out.
                Array c = scalar(f.code), orders_row = real_array(1, n, {nu, nu + 1, nu + 2, nu + 3}),
                      zz = complex_array(1, 1, {z});
                // Two outputs are requested: the values, then the flags, which come back as
                // doubles and are cast to int below.
                CallOutcome module = call(2, {&c, &orders_row, &zz});
                // Must be an ASSERT, because the loop below reads outputs that a failed call may
                // not have supplied.
                ASSERT_FALSE(module.failed) << module.message;
                for (int k = 0; k < n; ++k) {
                    EXPECT_TRUE(same_bits(out[k], value(module.outputs[0], k)))
                        << f.name << " order " << nu + k << " at " << z;
                    EXPECT_EQ(static_cast<int>(flags[k]), static_cast<int>(real_value(module.outputs[1], k)));
                }
            }
}

// Whether the imaginary part is set to +0 at z: on the real axis where the function is real
// (Re z > 0: all but the Hankel functions; Re z <= 0: the Airy functions, with an invalid
// scaling taken as plain, and J and I of integer order).
bool real_there(int code, double nu, cplx z) {
    // -0.0 compares equal to 0.0, so both sides of the axis count as real; a NaN imaginary part
    // does not.
    if (z.imag() != 0.0) return false;
    if (code == 65 || code == 66) return true;
    if (z.real() > 0.0) return code != 72 && code != 144;
    // z = 0 also ends here, since its real part is not above zero. At z = -2, J of order 2 gives
    // true, while J of order -0.5 and K of any order give false.
    return (code == 74 || code == 73) && std::trunc(nu) == nu;
}

// The value of an input error: NaN, with an imaginary part of exactly +0 where the function is
// real (real_there), else NaN.
void expect_input_error(const char* name, bool real, cplx z, cplx v, Flag flag) {
    EXPECT_EQ(flag, Flag::input_error) << name << " at " << z << ": " << v;
    EXPECT_TRUE(std::isnan(v.real())) << name << " at " << z << ": " << v;
    if (real) {
        // The signbit test is needed because -0.0 == 0.0 holds.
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
                for (double nu : {0.0, -0.5, 2.0, 85.5}) {
                    Flag flag = Flag::normal;
                    const cplx v = f.single(nu, z, s, &flag);
                    expect_input_error(f.name, real_there(f.code, nu, z), z, v, flag);
                    std::vector<cplx> out(3);
                    // Preset to normal, so a member whose flag is never written fails the check.
                    std::vector<Flag> flags(3, Flag::normal);
                    EXPECT_EQ(f.sequence(nu, z, out, s, flags), Flag::input_error) << f.name;
                    for (int k = 0; k < 3; ++k)
                        expect_input_error(f.name, real_there(f.code, nu + k, z), z, out[k],
                                           flags[k]);
                }
            }
            for (int d = 0; d <= 1; ++d) {
                Flag fa = Flag::normal, fb = Flag::normal;
                const cplx ai = quorvane::airyai(z, d, s, &fa);
                const cplx bi = quorvane::airybi(z, d, s, &fb);
                expect_input_error("Ai", real_there(65, d, z), z, ai, fa);
                expect_input_error("Bi", real_there(66, d, z), z, bi, fb);
            }
        }
}

bool plus_zero(double x) { return x == 0.0 && !std::signbit(x); }

TEST(ApiRealAxis, RealFunctionsAreExactlyRealThere) {
    // The Airy functions on linspace(-10, -0.1, 100) (86 of these points carried an imaginary
    // part), scaled Bi and Bi' too; scaled Ai is complex for z < 0.
    for (int k = 0; k < 100; ++k) {
        // The step is 9.9 / 99 = 0.1, from -10 at k = 0 to about -0.1 at k = 99. The sign of the
        // zero alternates, so both sides of the axis are covered.
        const cplx z(-10.0 + k * (9.9 / 99.0), k % 2 == 0 ? 0.0 : -0.0);
        for (int d = 0; d <= 1; ++d) {
            EXPECT_TRUE(plus_zero(quorvane::airyai(z, d).imag())) << "Ai " << d << " " << z;
            EXPECT_TRUE(plus_zero(quorvane::airybi(z, d).imag())) << "Bi " << d << " " << z;
            EXPECT_TRUE(plus_zero(quorvane::airybi(z, d, Scaling::scaled).imag())) << z;
            // Guards the opposite mistake, clearing the imaginary part wherever z is real.
            EXPECT_NE(quorvane::airyai(z, d, Scaling::scaled).imag(), 0.0) << z;
        }
    }
    // J and I sequences: integer orders from -3 are real on the negative axis, orders from
    // 0.5 are not.
    for (const cplx z : {cplx(-2.7, 0.0), cplx(-2.7, -0.0), cplx(-40.25, 0.0)})
        for (const Family& f : {families[0], families[2]})
            for (Scaling s : {Scaling::plain, Scaling::scaled}) {
                std::vector<cplx> integer(7), fractional(7);
                // The empty flag span asks for no per-member flags. Member k has order k - 3 here
                // and k + 0.5 in the next call.
                f.sequence(-3.0, z, integer, s, {});
                f.sequence(0.5, z, fractional, s, {});
                for (int k = 0; k < 7; ++k) {
                    EXPECT_TRUE(plus_zero(integer[k].imag())) << f.name << " " << k - 3 << " " << z;
                    const cplx single = f.single(k - 3.0, z, s, nullptr);
                    EXPECT_TRUE(plus_zero(single.imag())) << f.name << " " << k - 3 << " " << z;
                    // Sequence and single value need only agree to a relative 1e-13, not bit for
                    // bit.
                    EXPECT_LE(std::abs(integer[k] - single), 1e-13 * std::abs(single)) << f.name;
                    EXPECT_NE(fractional[k].imag(), 0.0) << f.name << " " << k + 0.5 << " " << z;
                }
            }
}

TEST(ApiSequence, FlagSpanOfTheWrongSizeIsAnInputError) {
    std::vector<cplx> out(3);
    std::vector<Flag> flags(2);
    EXPECT_EQ(quorvane::besselj(0.0, cplx(1.0, 0.0), out, Scaling::plain, flags), Flag::input_error);
    // Both parts are NaN here although J is real at z = 1, unlike the +0 imaginary part expected
    // for an invalid scaling.
    for (cplx v : out) EXPECT_TRUE(std::isnan(v.real()) && std::isnan(v.imag()));
    for (Flag f : flags) EXPECT_EQ(f, Flag::input_error);
    std::vector<cplx> none;
    // An empty output with no flag span is a valid request for nothing.
    EXPECT_EQ(quorvane::besselk(1.0, cplx(1.0, 0.0), none), Flag::normal);
}

TEST(ApiSequence, LongSequenceEqualsSingles) {
    // More members than the inline work store: the allocated store gives the same values.
    std::vector<cplx> out(50);
    quorvane::besseli(0.25, cplx(3.0, 1.0), out);
    for (int k = 0; k < 50; ++k) {
        Flag flag = Flag::normal;
        const cplx single = quorvane::besseli(0.25 + k, cplx(3.0, 1.0), Scaling::plain, &flag);
        // Stops at the first flagged single value, so the comparison below rests on a normal one.
        ASSERT_EQ(flag, Flag::normal) << "I at order " << 0.25 + k;
        EXPECT_NEAR(std::abs(out[k] - single), 0.0, 1e-13 * std::abs(single)) << k;
    }
}

}  // namespace
