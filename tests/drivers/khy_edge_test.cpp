// The K, Hankel and Y drivers at their decision points: input errors, the tiny-argument and
// small-argument overflow tests, the continuation branch of the Hankel functions, Y scaled far
// from the real axis, and single reference points (tools/cases/khy_edges.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <sstream>
#include <string>

#include "common/reference.hpp"
#include "functions/functions.hpp"
#include "select/real_general_region.hpp"
#include "khy_eval.hpp"

namespace quorvane::test {
namespace {

using detail::bessel_k;
using detail::bessel_y;
using detail::hankel_h;
using cplx = std::complex<double>;

TEST(KHYEdges, ReferencePoints) {
    ErrorStats stats("khy_edges");
    for (const ReferenceValue& r : load_reference("khy_edges.csv")) {
        const Dispatched d =
            dispatch(r.func, r.nu, r.z, r.scaled ? Scaling::scaled : Scaling::plain);
        const double e = envelope_error(d.values[0], r);
        if (std::abs(r.z) > 32768.0) {
            // Beyond the partial-loss bound: flag 3, values computed all the same.
            EXPECT_EQ(d.flag, 3) << describe(r);
            EXPECT_LE(e, 1e-9) << describe(r);
            continue;
        }
        if (!in_double_range(r)) {
            // K(1.5, 1e−300) ≈ 1e450: overflow.
            EXPECT_GT(r.log10abs, 308.0) << describe(r);
            EXPECT_EQ(d.flag, 2) << describe(r);
            continue;
        }
        ASSERT_EQ(d.flag, 0) << describe(r);
        stats.add(e, r);
        EXPECT_LE(e, 1e-13) << describe(r) << " got " << d.values[0];
    }
    std::printf("%s\n", stats.summary().c_str());
}

struct DriverResult {
    cplx value{0.0, 0.0};
    int underflow_count = 0;
    int flag = -1;
};

DriverResult k_at(cplx z, double nu, Scaling scaling = Scaling::plain, int count = 1) {
    DriverResult r;
    cplx values[4] = {};
    bessel_k(z, nu, scaling, count, values, r.underflow_count, r.flag);
    r.value = values[0];
    return r;
}

DriverResult h_at(int kind, cplx z, double nu, Scaling scaling = Scaling::plain) {
    DriverResult r;
    hankel_h(z, nu, scaling, kind, 1, &r.value, r.underflow_count, r.flag);
    return r;
}

TEST(KHYEdges, InputErrors) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(k_at({0.0, 0.0}, 1.0).flag, 1);
    EXPECT_EQ(k_at({-0.0, 0.0}, 1.0).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, -1.0).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, 1.0, detail::invalid_scaling).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, 1.0, static_cast<Scaling>(2)).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, 1.0, Scaling::plain, 0).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, nan).flag, 1);
    EXPECT_EQ(k_at({1.0, 0.0}, std::numeric_limits<double>::infinity()).flag, 1);
    EXPECT_EQ(h_at(3, {1.0, 0.0}, 1.0).flag, 1);
    EXPECT_EQ(h_at(0, {1.0, 0.0}, 1.0).flag, 1);
    EXPECT_EQ(h_at(1, {0.0, 0.0}, 1.0).flag, 1);
    EXPECT_EQ(h_at(2, {1.0, 0.0}, nan).flag, 1);
    cplx v[1] = {};
    cplx s[1] = {};
    int count = 0;
    int flag = -1;
    bessel_y({0.0, 0.0}, 0.0, Scaling::plain, 1, v, count, s, flag);
    EXPECT_EQ(flag, 1);
    bessel_y({1.0, 0.0}, -0.5, Scaling::plain, 1, v, count, s, flag);
    EXPECT_EQ(flag, 1);
    bessel_y({1.0, 0.0}, 0.5, Scaling::scaled, 0, v, count, s, flag);
    EXPECT_EQ(flag, 1);
}

// |z| below 1000 times the smallest normal number: K and H are not computed (flag 2).
TEST(KHYEdges, ArgumentBelowTheUnderflowLimit) {
    EXPECT_EQ(k_at({1e-306, 0.0}, 0.0).flag, 2);
    EXPECT_EQ(k_at({-1e-306, 1e-307}, 2.5, Scaling::scaled).flag, 2);
    EXPECT_EQ(h_at(1, {1e-306, 0.0}, 0.0).flag, 2);
    EXPECT_EQ(h_at(2, {0.0, -1e-306}, 0.0).flag, 2);
}

// Orders 1 < ν + n − 1 <= 2 at |z| <= tolerance: −φ·ln(|z|/2) > exp_limit means overflow.
TEST(KHYEdges, SmallArgumentOverflowTest) {
    EXPECT_EQ(k_at({1e-300, 0.0}, 1.5).flag, 2);      // −1.5·ln(5e−301) ≈ 1037 > 700.9
    EXPECT_EQ(k_at({1e-300, 0.0}, 0.5, Scaling::plain, 2).flag, 2);  // top order 1.5
    EXPECT_EQ(h_at(1, {0.0, 1e-300}, 1.5).flag, 2);
    // Above |z| = tolerance the test does not apply: K(1.5, 1e−15) ≈ 3.5e22 is computed.
    EXPECT_EQ(k_at({1e-15, 0.0}, 1.5).flag, 0);
    // Order 1/2 skips the test (φ <= 1): K(0.5, 1e−300) = √(π/(2z))·e^(−z) ≈ 1.2533e150.
    const DriverResult half = k_at({1e-300, 0.0}, 0.5);
    EXPECT_EQ(half.flag, 0);
    EXPECT_NEAR(half.value.real() / 1.2533141373155003e150, 1.0, 1e-14);
}

// A subnormal order is evaluated as order 0 (the values agree to double precision).
TEST(KHYEdges, TinyOrders) {
    for (cplx z : {cplx(1.0, 0.0), cplx(-2.0, 0.5), cplx(0.3, -40.0)}) {
        EXPECT_EQ(k_at(z, 1e-320).value, k_at(z, 0.0).value) << z;
        EXPECT_EQ(k_at(z, 1e-320).flag, 0) << z;
        EXPECT_EQ(h_at(2, z, 4e-310).value, h_at(2, z, 0.0).value) << z;
    }
    const Dispatched y = dispatch("Y", -1e-320, {0.5, 1.0}, Scaling::plain);
    EXPECT_EQ(y.flag, 0);
    EXPECT_LE(std::abs(y.values[0] - dispatch("Y", 0.0, {0.5, 1.0}, Scaling::plain).values[0]),
              1e-16);
}

TEST(KHYEdges, HankelFirstKindAtOne) {
    const DriverResult h = h_at(1, {1.0, 0.0}, 0.0);
    ASSERT_EQ(h.flag, 0);
    EXPECT_NEAR(h.value.real(), 0.7651976865579666, 1e-15);
    EXPECT_NEAR(h.value.imag(), 0.08825696421567696, 1e-15);
}

// Second kind at z = −1 (+0i): ζ = i·z = −0 − i lies on the imaginary axis, and the upper side
// of the cut needs the continuation; the lower side (−1 − 1e−9 i) is a different value.
TEST(KHYEdges, HankelSecondKindOnTheNegativeAxis) {
    const DriverResult upper = h_at(2, {-1.0, 0.0}, 0.5);
    const DriverResult upper_neg_zero = h_at(2, {-1.0, -0.0}, 0.5);
    const DriverResult lower = h_at(2, {-1.0, -1e-9}, 0.5);
    ASSERT_EQ(upper.flag, 0);
    ASSERT_EQ(lower.flag, 0);
    // The values themselves are checked against mpmath in ReferencePoints; here the two sides.
    EXPECT_EQ(upper_neg_zero.value, upper.value);  // Im z = −0 counts as the upper side
    EXPECT_GT(std::abs(lower.value - upper.value), 0.5);
}

TEST(KHYEdges, YScaledFarFromTheRealAxis) {
    // e^(−|Im z|)·Y at 1 ± 400i: one Hankel term drops out (its factor e^(−800) underflows).
    for (double y : {400.0, -400.0}) {
        cplx v[2] = {};
        cplx s[2] = {};
        int count = -1;
        int flag = -1;
        bessel_y({1.0, y}, 0.0, Scaling::scaled, 2, v, count, s, flag);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(count, 0);
        // |e^(−|y|)·Y_ν(1 ± 400i)| ≈ 1/√(2π·400) for moderate ν.
        EXPECT_NEAR(std::abs(v[0]), 1.0 / std::sqrt(2.0 * 3.141592653589793 * 400.0), 1e-4);
        EXPECT_NEAR(std::abs(v[1]), 1.0 / std::sqrt(2.0 * 3.141592653589793 * 400.0), 1e-4);
    }
}

// Beyond the total-loss bound the flag is 4 and Y is still formed from both Hankel functions
// (values without significance, but Y-sized and not the bare H1 of the first evaluation).
TEST(KHYEdges, YBeyondTheTotalLossBound) {
    const cplx z(2e9, 1.0);
    cplx v[1] = {};
    cplx s[1] = {};
    int count = 0;
    int flag = -1;
    bessel_y(z, 0.0, Scaling::scaled, 1, v, count, s, flag);
    EXPECT_EQ(flag, 4);
    const DriverResult h1 = h_at(1, z, 0.0, Scaling::scaled);
    const DriverResult h2 = h_at(2, z, 0.0, Scaling::scaled);
    EXPECT_EQ(h1.flag, 4);
    EXPECT_NE(v[0], h1.value);
    EXPECT_TRUE(std::isfinite(v[0].real()) && std::isfinite(v[0].imag()));
    // |e^(−|y|)·Y| ≈ |H2 e^(iz)|/2 here (the H1 term carries e^(−2)): about √(2/(π·2e9))/2.
    EXPECT_NEAR(std::abs(v[0]), 0.5 * std::abs(h2.value), 0.2 * std::abs(h2.value));
}

// K is real on the positive axis and K(ν, conj z) = conj K(ν, z) elsewhere, on both sides of
// the negative axis and for the large-order path too.
TEST(KHYEdges, ConjugateSymmetry) {
    for (double nu : {0.0, 0.3, 2.5, 40.25, 90.5, 300.0}) {
        for (cplx z : {cplx(-3.0, 1e-9), cplx(-0.7, 2.0), cplx(-60.0, 25.0), cplx(4.0, 90.0),
                       cplx(-200.0, 150.0)}) {
            for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                cplx a[3] = {};
                cplx b[3] = {};
                int ca = 0;
                int fa = -1;
                int fb = -1;
                bessel_k(z, nu, scaling, 3, a, ca, fa);
                bessel_k(std::conj(z), nu, scaling, 3, b, ca, fb);
                ASSERT_EQ(fa, fb) << nu << " " << z;
                if (fa != 0) continue;
                for (int k = 0; k < 3; ++k)
                    EXPECT_LE(std::abs(a[k] - std::conj(b[k])), 1e-14 * std::abs(a[k]))
                        << nu + k << " " << z << " scaling " << scaling;
            }
        }
    }
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// Long sequences (forward recurrence through the scale sets, and across the large-order bound)
// against single evaluations of each member, which take the direct path for that order.
TEST(KHYEdges, LongSequencesAgreeWithSingleMembers) {
    constexpr int n = 120;
    int compared = 0;
    for (const char* f : {"K", "H1", "H2", "Y"}) {
        for (double first : {0.25, 80.5}) {
            for (cplx z : {cplx(3.0, 2.0), cplx(-3.0, 2.0), cplx(40.0, -30.0), cplx(-0.5, -0.25),
                           cplx(150.0, 20.0)}) {
                for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
                    const Dispatched seq = dispatch(f, first, z, scaling, n);
                    if (seq.flag == 2) {
                        // The sequence overflows as a whole when its top member does.
                        const Dispatched top = dispatch(f, first + n - 1, z, scaling);
                        EXPECT_TRUE(top.flag == 2 || std::abs(top.values[0]) > 1e280)
                            << f << "(" << first << "..., " << z << ") scaling " << scaling;
                        continue;
                    }
                    for (int k = 0; k < n; k += 7) {
                        const Dispatched one = dispatch(f, first + k, z, scaling);
                        ASSERT_EQ(seq.flags[k], 0);
                        if (one.flag != 0) {
                            ADD_FAILURE() << f << "(" << first + k << ", " << z << ") scaling "
                                          << scaling << ": flag " << one.flag;
                            continue;
                        }
                        const double scale = std::max(std::abs(seq.values[k]), std::abs(one.values[0]));
                        if (scale < 1e-280) continue;  // both at the underflow edge
                        EXPECT_LE(std::abs(seq.values[k] - one.values[0]), 1e-12 * scale)
                            << f << "(" << first + k << ", " << z << ") scaling " << scaling;
                        ++compared;
                    }
                }
            }
        }
    }
    // Tables whose first order is negative, 40 members across order 0.
    for (const char* f : {"J", "Y", "I", "K", "H1", "H2"}) {
        for (cplx z : {cplx(3.0, 2.0), cplx(-20.0, 5.0)}) {
            const Dispatched row = dispatch(f, -19.75, z, Scaling::scaled, 40);
            for (int k = 0; k < 40; k += 3) {
                const Dispatched one = dispatch(f, -19.75 + k, z, Scaling::scaled);
                EXPECT_EQ(row.flags[k], one.flag) << f << " member " << k;
                if (one.flag != 0) continue;
                EXPECT_LE(std::abs(row.values[k] - one.values[0]),
                          1e-12 * std::abs(one.values[0]))
                    << f << "(" << -19.75 + k << ", " << z << ")";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1100);
}

// Y on the positive real axis takes H⁽²⁾ as the conjugate of H⁽¹⁾: plain Y must be the
// two-Hankel combination (H⁽¹⁾ − H⁽²⁾)/(2i) bit for bit, with its flag and underflow count, and
// H⁽²⁾ the conjugate of H⁽¹⁾ bit for bit, plain and scaled, across orders (small, large,
// uniform region), sequences, arguments from near the underflow limit to 1e8, both signs of
// the zero imaginary part and members that underflow or overflow.
TEST(KHYEdges, RealAxisYIsOneHankelBitForBit) {
    struct Case { double nu; double x; int n; };
    const Case cases[] = {{0.0, 1e-300, 2}, {0.3, 1e-5, 3},  {2.5, 0.7, 4},   {10.3, 8.0, 5},
                          {49.5, 50.0, 2},  {90.0, 3.0, 6},  {151.0, 140.0, 2}, {400.0, 1e3, 3},
                          {0.0, 1e7, 4},    {7.0, 1e8, 1},   {170.0, 0.5, 3},  {1e4, 10.0, 2},
                          {200.5, 150.0, 3}, {3.3, 2e6, 4},  {0.3, 5e6, 2},    {155.5, 30.0, 4},
                          {1.7, 3e6, 3},    {300.0, 250.0, 4}};
    int checked = 0;
    for (const Case& c : cases) {
        for (double im : {0.0, -0.0}) {
            const cplx z(c.x, im);
            cplx y[8], h1[8], h2[8], s[8];
            int ny = 0, n1 = 0, n2 = 0, fy = 0, f1 = 0, f2 = 0;
            bessel_y(z, c.nu, Scaling::plain, c.n, y, ny, s, fy);
            hankel_h(z, c.nu, Scaling::plain, 1, c.n, h1, n1, f1);
            hankel_h(z, c.nu, Scaling::plain, 2, c.n, h2, n2, f2);
            const std::string where = "nu=" + std::to_string(c.nu) + " x=" + std::to_string(c.x);
            EXPECT_EQ(f1, f2) << where;
            if (f1 != 0 && f1 != 3 && f1 != 4) {
                EXPECT_EQ(fy, f1) << where;
                continue;
            }
            EXPECT_EQ(fy, f2) << where;
            EXPECT_EQ(ny, std::min(n1, n2)) << where;
            // The premise, for both scalings: the second kind is the conjugate of the first.
            for (Scaling sc : {Scaling::plain, Scaling::scaled}) {
                cplx g1[8], g2[8];
                int m1 = 0, m2 = 0, e1 = 0, e2 = 0;
                hankel_h(z, c.nu, sc, 1, c.n, g1, m1, e1);
                hankel_h(z, c.nu, sc, 2, c.n, g2, m2, e2);
                EXPECT_EQ(e1, e2) << where;
                EXPECT_EQ(m1, m2) << where;
                if (e1 != 0 && e1 != 3 && e1 != 4) continue;
                for (int k = 0; k < c.n; ++k) {
                    if (g1[k] == cplx(0.0, 0.0)) continue;
                    EXPECT_EQ(g2[k].real(), g1[k].real()) << where << " member " << k;
                    EXPECT_EQ(g2[k].imag(), -g1[k].imag()) << where << " member " << k;
                }
            }
            // Where the real-arithmetic paths take the whole request (select/real_general_region.hpp),
            // Y is their members instead (tests/real_general compares them with the general path).
            cplx members[8];
            if (detail::real_general_request(z, c.nu, c.n, fy) &&
                detail::real_general_members(detail::RealFamily::y, c.nu, c.x, Scaling::plain, c.n,
                                             members)) {
                for (int k = 0; k < c.n; ++k) EXPECT_EQ(y[k], members[k]) << where << " member " << k;
                continue;
            }
            for (int k = 0; k < c.n; ++k) {
                const cplx w = h2[k] - h1[k];
                const cplx want(w.real() * 0.0 - w.imag() * 0.5, w.real() * 0.5 + w.imag() * 0.0);
                EXPECT_EQ(y[k].real(), want.real()) << where << " member " << k;
                EXPECT_EQ(y[k].imag(), want.imag()) << where << " member " << k;
                EXPECT_FALSE(std::signbit(y[k].imag())) << where;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 60);
}

// Off the real axis Y hands the K members of its direct Hankel evaluation to the continued one.
// Plain Y must still be the combination of two independent Hankel evaluations bit for bit, with
// the flag of evaluating the first kind, then the second (the first kind's when it fails), over
// both half-planes, sequences, orders up to the uniform region, and points that overflow.
TEST(KHYEdges, OffAxisYSharesKBitForBit) {
    const double orders[] = {0.0, 0.5, 1.0 / 3, 2.0, 10.3, 49.5, 90.0};
    const cplx points[] = {{3.0, 2.0},    {3.0, -2.0},  {-4.0, 0.5},   {-4.0, -0.5},
                           {0.3, 25.0},   {0.3, -25.0}, {-60.0, 1e-3}, {20.0, -700.5},
                           {-2.0, 760.0}, {1.5, -1e-9}, {0.0, 7.0},    {0.0, -7.0}};
    int checked = 0;
    for (double nu : orders) {
        for (const cplx& z : points) {
            for (int n : {1, 2, 5}) {
                cplx y[8], h1[8], h2[8], s[8];
                int ny = 0, n1 = 0, n2 = 0, fy = 0, f1 = 0, f2 = 0;
                bessel_y(z, nu, Scaling::plain, n, y, ny, s, fy);
                hankel_h(z, nu, Scaling::plain, 1, n, h1, n1, f1);
                hankel_h(z, nu, Scaling::plain, 2, n, h2, n2, f2);
                const bool ok1 = f1 == 0 || f1 == 3 || f1 == 4;
                const bool ok2 = f2 == 0 || f2 == 3 || f2 == 4;
                std::ostringstream where;
                where << "nu=" << nu << " z=" << z << " n=" << n;
                EXPECT_EQ(fy, ok1 ? f2 : f1) << where.str();
                if (!ok1 || !ok2) continue;
                EXPECT_EQ(ny, std::min(n1, n2)) << where.str();
                for (int k = 0; k < n; ++k) {
                    const cplx w = h2[k] - h1[k];
                    const cplx want(w.real() * 0.0 - w.imag() * 0.5,
                                    w.real() * 0.5 + w.imag() * 0.0);
                    EXPECT_EQ(y[k].real(), want.real()) << where.str() << " member " << k;
                    EXPECT_EQ(y[k].imag(), want.imag()) << where.str() << " member " << k;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace quorvane::test
