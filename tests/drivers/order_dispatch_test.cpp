// Per-element dispatch of the Bessel and Hankel codes: special values at z = 0, reflection at
// negative orders, tables whose first order is negative (each member for its own order, with
// its own flag), the flag of two-evaluation elements, and non-finite inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "functions/functions.hpp"
#include "khy_eval.hpp"

namespace quorvane::test {
namespace {

using cplx = std::complex<double>;
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

bool is_nan(cplx v) { return std::isnan(v.real()) && std::isnan(v.imag()); }

// The driver directly, for the reflected orders (J, I, K, Y, H1, H2 at ν >= 0).
cplx driver(const std::string& f, double nu, cplx z, Scaling scaling = Scaling::plain) {
    cplx v[1] = {};
    cplx s[1] = {};
    int count = 0;
    int flag = -1;
    if (f == "J") detail::bessel_j(z, nu, scaling, 1, v, count, flag);
    if (f == "I") detail::bessel_i(z, nu, scaling, 1, v, count, flag);
    if (f == "K") detail::bessel_k(z, nu, scaling, 1, v, count, flag);
    if (f == "Y") detail::bessel_y(z, nu, scaling, 1, v, count, s, flag);
    if (f == "H1") detail::hankel_h(z, nu, scaling, 1, 1, v, count, flag);
    if (f == "H2") detail::hankel_h(z, nu, scaling, 2, 1, v, count, flag);
    EXPECT_EQ(flag, 0) << f << "(" << nu << ", " << z << ")";
    return v[0];
}

TEST(OrderDispatch, SpecialValuesAtZero) {
    struct Row {
        const char* func;
        double nu;
        cplx expected;
    };
    const cplx minus_inf(-inf, -0.0);
    const cplx plus_inf(inf, 0.0);
    const Row rows[] = {
        {"J", -0.5, minus_inf}, {"J", -2.25, minus_inf}, {"J", 0.0, {1.0, 0.0}},
        {"J", 2.0, {0.0, 0.0}}, {"J", -3.0, {0.0, 0.0}}, {"I", -0.5, minus_inf},
        {"I", 0.0, {1.0, 0.0}}, {"I", -2.0, {0.0, 0.0}}, {"Y", 0.0, minus_inf},
        {"Y", -0.5, {0.0, 0.0}}, {"Y", -2.5, {0.0, 0.0}}, {"Y", -0.75, minus_inf},
        {"Y", 3.0, minus_inf}, {"K", 0.0, plus_inf},
        {"K", -2.5, plus_inf}, {"K", 7.0, plus_inf},
    };
    for (const Row& r : rows) {
        for (cplx zero : {cplx(0.0, 0.0), cplx(-0.0, -0.0)}) {
            const Dispatched d = dispatch(r.func, r.nu, zero, Scaling::plain);
            EXPECT_EQ(d.flag, 0) << r.func << " " << r.nu;
            if (r.expected == cplx(0.0, 0.0)) {
                EXPECT_EQ(std::abs(d.values[0]), 0.0) << r.func << " " << r.nu;  // ±0
            } else {
                EXPECT_EQ(d.values[0], r.expected) << r.func << " " << r.nu;
            }
            if (std::isinf(r.expected.real())) {
                EXPECT_EQ(std::signbit(d.values[0].imag()), std::signbit(r.expected.imag()))
                    << r.func << " " << r.nu;
            }
        }
    }
    // The Hankel functions overflow at 0, as below the smallest usable |z|: +inf with flag 2.
    for (const char* h : {"H1", "H2"}) {
        for (double nu : {-1.5, -1.0, 0.0, 2.5}) {
            for (cplx zero : {cplx(0.0, 0.0), cplx(-0.0, 0.0), cplx(0.0, -0.0)}) {
                const Dispatched d = dispatch(h, nu, zero, Scaling::scaled);
                EXPECT_EQ(d.flag, 2) << h << " " << nu;
                EXPECT_EQ(d.values[0], cplx(inf, 0.0)) << h << " " << nu;
            }
        }
    }
}

TEST(OrderDispatch, ReflectionAtOrderMinusOneHalf) {
    // √(2/π)·cos 1, √(2/π)·sin 1, √(2/π)·cosh 1.
    const cplx one(1.0, 0.0);
    EXPECT_NEAR(dispatch("J", -0.5, one, Scaling::plain).values[0].real(), 0.43109886801837616,
                1e-15);
    EXPECT_NEAR(dispatch("Y", -0.5, one, Scaling::plain).values[0].real(), 0.6713967071418031,
                1e-15);
    EXPECT_NEAR(dispatch("I", -0.5, one, Scaling::plain).values[0].real(), 1.2312002145929675,
                2e-15);
    // Scaled I: e^(−1) times that, although the K evaluation inside is plain.
    EXPECT_NEAR(dispatch("I", -0.5, one, Scaling::scaled).values[0].real(),
                1.2312002145929675 / std::exp(1.0), 1e-15);
    // H1(−1/2, z) = i·H1(1/2, z), H2(−1/2, z) = −i·H2(1/2, z), exactly.
    for (cplx z : {cplx(1.0, 0.0), cplx(3.0, 4.0), cplx(-2.5, 0.5), cplx(0.5, -7.0)}) {
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            EXPECT_EQ(dispatch("H1", -0.5, z, scaling).values[0],
                      cplx(0.0, 1.0) * dispatch("H1", 0.5, z, scaling).values[0]);
            EXPECT_EQ(dispatch("H2", -0.5, z, scaling).values[0],
                      cplx(0.0, -1.0) * dispatch("H2", 0.5, z, scaling).values[0]);
        }
    }
}

TEST(OrderDispatch, NegativeIntegerOrders) {
    for (cplx z : {cplx(1.0, 0.0), cplx(-2.0, 3.0), cplx(0.25, -9.0)}) {
        EXPECT_EQ(dispatch("J", -1.0, z, Scaling::plain).values[0], -driver("J", 1.0, z));
        EXPECT_EQ(dispatch("J", -2.0, z, Scaling::plain).values[0], driver("J", 2.0, z));
        EXPECT_EQ(dispatch("Y", -3.0, z, Scaling::scaled).values[0],
                  -driver("Y", 3.0, z, Scaling::scaled));
        EXPECT_EQ(dispatch("H1", -1.0, z, Scaling::plain).values[0], -driver("H1", 1.0, z));
        EXPECT_EQ(dispatch("H2", -4.0, z, Scaling::plain).values[0], driver("H2", 4.0, z));
        EXPECT_EQ(dispatch("I", -3.0, z, Scaling::plain).values[0], driver("I", 3.0, z));
        EXPECT_EQ(dispatch("K", -2.5, z, Scaling::plain).values[0], driver("K", 2.5, z));
    }
}

TEST(OrderDispatch, TableRowsWithANegativeFirstOrder) {
    const cplx one(1.0, 0.0);
    // [−2 −1 0] at z = 1: J(2, 1), −J(1, 1), J(0, 1).
    const Dispatched j = dispatch("J", -2.0, one, Scaling::plain, 3);
    EXPECT_EQ(j.values[0], driver("J", 2.0, one));
    EXPECT_EQ(j.values[1], -driver("J", 1.0, one));
    EXPECT_EQ(j.values[2], driver("J", 0.0, one));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(j.flags[k], 0);
    // [−1.5 −0.5 0.5] at z = 0 for J: −∞, −∞ and J(0.5, 0) = 0 from the driver.
    const Dispatched z0 = dispatch("J", -1.5, {0.0, 0.0}, Scaling::plain, 3);
    EXPECT_EQ(z0.values[0], cplx(-inf, -0.0));
    EXPECT_EQ(z0.values[1], cplx(-inf, -0.0));
    EXPECT_EQ(z0.values[2], cplx(0.0, 0.0));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(z0.flags[k], 0);
    // Each member for its own order, matching the single evaluation, for every code.
    for (const char* f : {"J", "Y", "I", "K", "H1", "H2"}) {
        const cplx z(-1.25, 0.75);
        const Dispatched row = dispatch(f, -2.5, z, Scaling::scaled, 5);
        for (int k = 0; k < 5; ++k) {
            const Dispatched single = dispatch(f, -2.5 + k, z, Scaling::scaled);
            // Members of order >= 0 come from one sequence call: equal up to rounding.
            EXPECT_LE(std::abs(row.values[k] - single.values[0]),
                      1e-14 * std::abs(single.values[0]))
                << f << " member " << k;
            EXPECT_EQ(row.flags[k], single.flag) << f << " member " << k;
        }
    }
}

// J(−1.25, z) = cos(1.25π)·J(1.25, z) − sin(1.25π)·Y(1.25, z): at z = 1e−300 the J evaluation is
// fine (flag 0) but the Y evaluation overflows, and the element takes the second evaluation's
// flag (the value does overflow). In a table row the other members keep their own flags.
TEST(OrderDispatch, FlagOfTheSecondEvaluation) {
    const cplx tiny(1e-300, 0.0);
    EXPECT_EQ(dispatch("J", -1.25, tiny, Scaling::plain).flag, 2);
    EXPECT_EQ(dispatch("Y", -1.25, tiny, Scaling::plain).flag, 2);
    EXPECT_EQ(dispatch("I", -1.25, tiny, Scaling::plain).flag, 2);  // K(1.25, 1e−300) overflows
    const Dispatched row = dispatch("J", -1.25, tiny, Scaling::plain, 3);
    EXPECT_EQ(row.flags[0], 2);
    EXPECT_EQ(row.flags[1], 0);  // J(−0.25, 1e−300) ≈ −sin(π/4)·Y(0.25, 1e−300) ≈ 1e75
    EXPECT_EQ(row.flags[2], 0);
    EXPECT_EQ(row.flag, 2);
    EXPECT_EQ(row.values[0], cplx(inf, 0.0));
    EXPECT_GT(std::abs(row.values[1]), 1e74);
    EXPECT_LT(std::abs(row.values[1]), 1e76);
}

// At a negative half-odd order one evaluation suffices: Y(−86.5, z) = −J(86.5, z), which
// underflows at z = 0.001 while Y(86.5, 0.001) overflows; J(−86.5, z) = Y(86.5, z) overflows.
TEST(OrderDispatch, HalfOddOrdersNeedOneEvaluation) {
    const cplx z(0.001, 0.0);
    const Dispatched y = dispatch("Y", -86.5, z, Scaling::plain);
    EXPECT_EQ(y.flag, 0);
    EXPECT_LT(std::abs(y.values[0]), 1e-300);
    const Dispatched j = dispatch("J", -86.5, z, Scaling::plain);
    EXPECT_EQ(j.flag, 2);
    const cplx w(2.0, 1.0);
    EXPECT_EQ(dispatch("Y", -1.5, w, Scaling::scaled).values[0],
              -driver("J", 1.5, w, Scaling::scaled));  // sin(1.5π) = −1
    EXPECT_EQ(dispatch("J", -1.5, w, Scaling::scaled).values[0],
              driver("Y", 1.5, w, Scaling::scaled));
}

TEST(OrderDispatch, InvalidInputs) {
    // A bad scaling selector with a negative non-integer I order: the I evaluation fails while
    // the plain K evaluation would not; the element is an input error shown as NaN.
    const Dispatched i = dispatch("I", -0.5, {1.0, 0.0}, static_cast<Scaling>(2));
    EXPECT_EQ(i.flag, 1);
    EXPECT_TRUE(is_nan(i.values[0]));
    for (const char* f : {"J", "Y", "K", "H1", "H2"})
        EXPECT_EQ(dispatch(f, -0.5, {1.0, 0.0}, detail::invalid_scaling).flag, 1);
    for (const char* f : {"J", "Y", "I", "K", "H1", "H2"}) {
        const Dispatched n = dispatch(f, nan, {1.0, 0.0}, Scaling::plain);
        EXPECT_EQ(n.flag, 1) << f;
        EXPECT_TRUE(is_nan(n.values[0])) << f;
        EXPECT_EQ(dispatch(f, -inf, {1.0, 0.0}, Scaling::plain).flag, 1) << f;
        const Dispatched nz = dispatch(f, 1.0, {nan, 0.0}, Scaling::plain);
        EXPECT_EQ(nz.flag, 5) << f;
        EXPECT_TRUE(is_nan(nz.values[0])) << f;
    }
    // A code outside the Bessel and Hankel families computes nothing.
    cplx r[2] = {{7.0, 7.0}, {7.0, 7.0}};
    cplx a[2];
    cplx b[2];
    cplx s[2];
    int flags[2] = {9, 9};
    const int flag = detail::order_dispatch(88, {1.0, 0.0}, 1.0, Scaling::plain, 2,
                                            {r, flags, {a, b, s}});
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(r[0], cplx(7.0, 7.0));
}

}  // namespace
}  // namespace quorvane::test
