// The large-order forms of I (Debye and Airy type, with and without the order shift) against
// the other I methods where their regions overlap, and the underflow bookkeeping of the forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/uniform_support.hpp"
#include "methods/i_methods.hpp"
#include "select/select.hpp"

using namespace quorvane::detail;

namespace {

// The two large-order forms of I, each the shared loop with its form.
constexpr auto i_uniform_debye = &i_uniform_skeleton<IDebyeForm>;
constexpr auto i_uniform_airy = &i_uniform_skeleton<IAiryForm>;

const Limits& pp() { return double_limits(); }

// max_k |a_k − b_k| / max(|a_k|, |a_{k+1}|): the members of a sequence measured against the
// size of their neighbourhood (I has no zeros for these real-positive-ish arguments, so this
// is close to the plain relative error).
double sequence_error(const std::vector<complex>& a, const std::vector<complex>& b) {
    double worst = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        double scale = std::abs(a[k]);
        if (k + 1 < a.size()) scale = std::max(scale, std::abs(a[k + 1]));
        worst = std::max(worst, std::abs(a[k] - b[k]) / scale);
    }
    return worst;
}

SequenceResult uniform(complex z, double nu, Scaling scaling, int n, int shift,
                       std::vector<complex>& out) {
    out.assign(n, complex(0.0, 0.0));
    SequenceResult result{Outcome::no_convergence, -1, -1};  // overwritten by the call
    i_uniform(z, nu, scaling, n, out.data(), result, shift, pp());
    return result;
}

// A form run on every member: none zeroed, none open.
constexpr SequenceResult done{};

int shift_for(double nu, int n) {
    const double s = std::trunc(pp().large_order_bound - (nu + n - 1)) + 1.0;
    return s > 0.0 ? static_cast<int>(s) : 0;
}

enum class Method { series, miller, asymptotic, wronskian };

void other(Method m, complex z, double nu, Scaling scaling, int n, std::vector<complex>& out,
           SequenceResult& result) {
    out.assign(n, complex(0.0, 0.0));
    const auto& p = pp();
    std::vector<complex> k_pair(2);
    switch (m) {
        case Method::series:
            i_power_series(z, nu, scaling, n, out.data(), result, p);
            break;
        case Method::miller:
            i_miller(z, nu, scaling, n, out.data(), result, p);
            break;
        case Method::asymptotic:
            i_asymptotic(z, nu, scaling, n, out.data(), result, p);
            break;
        case Method::wronskian:
            i_wronskian(z, nu, scaling, n, out.data(), result, k_pair.data(), p);
            break;
    }
}

// Agreement limit: a base plus the loss that comes from forming a value through an
// exponential whose argument (about ln|v|, plus |z| for the part a scaled value removes)
// carries a rounding error proportional to its size.
double limit_for(double base, complex v, complex z) {
    return base + 1e-15 * (std::fabs(std::log(std::abs(v))) + std::abs(z));
}

}  // namespace

// The uniform path (form chosen by direction; order shift as the method selection sets it)
// agrees with a second method that is valid at the same point.
TEST(IUniform, AgreesWithTheOtherMethodsWhereTheyOverlap) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    struct Case {
        complex z;
        double nu;
        int n;
        Method method;
        double limit;
    };
    const Case cases[] = {
        // Debye form without shift.
        {{15.0, 0.0}, 90.0, 4, Method::series, 1e-14},
        {{12.0, 9.0}, 88.5, 3, Method::series, 1e-14},
        {{20.0, -6.0}, 90.0, 4, Method::miller, 1e-14},
        {{30.0, 5.0}, 100.0, 5, Method::wronskian, 1e-14},
        {{60.0, 0.0}, 120.0, 3, Method::wronskian, 1e-14},
        // Airy-type form without shift (within 30° of the imaginary axis).
        {{5.0, 19.0}, 88.0, 3, Method::miller, 1e-14},
        {{2.0, -20.0}, 95.5, 4, Method::miller, 1e-14},
        {{10.0, 85.0}, 90.0, 3, Method::wronskian, 1e-13},
        {{0.0, 95.0}, 92.0, 3, Method::wronskian, 1e-13},
        // With the order shift: Debye and Airy-type forms.
        {{40.0, 30.0}, 20.0, 3, Method::wronskian, 1e-14},
        {{100.0, 0.0}, 5.0, 3, Method::asymptotic, 1e-14},
        {{90.0, -20.0}, 0.5, 2, Method::asymptotic, 1e-14},
        {{10.0, 60.0}, 3.0, 3, Method::asymptotic, 1e-13},
        {{0.0, -100.0}, 12.0, 3, Method::asymptotic, 1e-13},
        {{1.0, 120.0}, 40.0, 4, Method::wronskian, 1e-13},
        // The raised pair near the underflow limit (range 1, rising through range 2) and near
        // the overflow limit (range 3).
        {{0.025, 0.0}, 40.0, 3, Method::series, 1e-14},
        {{0.02, 0.015}, 30.0, 4, Method::series, 1e-14},
        {{700.0, 0.0}, 38.0, 2, Method::asymptotic, 1e-14},
    };
    for (const Case& c : cases) {
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            std::vector<complex> u, v;
            SequenceResult rv{Outcome::overflow, -1, -1};
            const SequenceResult ru = uniform(c.z, c.nu, scaling, c.n, shift_for(c.nu, c.n), u);
            other(c.method, c.z, c.nu, scaling, c.n, v, rv);
            ASSERT_EQ(ru, done) << c.z << " " << c.nu;
            ASSERT_EQ(rv, done) << c.z << " " << c.nu;
            EXPECT_LE(sequence_error(v, u), limit_for(c.limit, v[0], c.z))
                << c.z << " nu " << c.nu << " scaling " << scaling << " method "
                << static_cast<int>(c.method) << ": " << u[0] << " vs " << v[0];
        }
    }
}

// The form of the raised order and the form without shift give the same sequence where both
// apply (orders above large_order_bound with an extra shift).
TEST(IUniform, ShiftedAndUnshiftedAgree) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    for (const complex z : {complex(50.0, 20.0), complex(3.0, 70.0), complex(0.5, -0.25)}) {
        std::vector<complex> a, b;
        ASSERT_EQ(uniform(z, 90.0, Scaling::scaled, 3, 0, a), done);
        ASSERT_EQ(uniform(z, 90.0, Scaling::scaled, 3, 7, b), done);
        EXPECT_LE(sequence_error(a, b), limit_for(1e-14, a[0], z)) << z;
    }
}

// Top members that underflow are zeroed and counted; when the new highest order falls below
// large_order_bound the lowest members are handed back.
TEST(IUniform, UnderflowRestartAndHandBack) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    const auto& p = pp();
    // |I(ν, 0.01)| ~ (0.005)^ν/ν! leaves the double range between ν = 80 and 81.
    for (auto form : {i_uniform_debye, i_uniform_airy}) {
        const complex z = form == i_uniform_debye ? complex(0.01, 0.0) : complex(0.0, 0.01);
        std::vector<complex> v(40, complex(5.0, 5.0));
        SequenceResult r;
        form(z, 60.0, Scaling::plain, 40, v.data(), r, p);
        ASSERT_TRUE(r.ok());
        const int remaining = r.open;
        EXPECT_GT(r.zeroed, 10);
        EXPECT_EQ(r.zeroed + remaining, 40);
        EXPECT_LT(60.0 + remaining - 1, p.large_order_bound);
        for (int k = remaining; k < 40; ++k) EXPECT_EQ(v[k], complex(0.0, 0.0)) << k;
        for (int k = 0; k < remaining; ++k) EXPECT_EQ(v[k], complex(5.0, 5.0)) << k;
    }
    // A restart whose new highest order is still above large_order_bound: the members below
    // the zeros are computed as by a fresh call for them alone (the Airy-type form forms its
    // phase afresh), and agree with the power series.
    for (auto form : {i_uniform_debye, i_uniform_airy}) {
        const complex z = form == i_uniform_debye ? complex(0.4, 0.3) : complex(0.1, -0.49);
        std::vector<complex> v(60);
        SequenceResult r;
        form(z, 90.0, Scaling::plain, 60, v.data(), r, p);
        ASSERT_TRUE(r.ok());
        ASSERT_GT(r.zeroed, 0);
        ASSERT_EQ(r.open, 0);
        const int open = 60 - r.zeroed;
        ASSERT_GE(90.0 + open - 1, p.large_order_bound);
        std::vector<complex> fresh(open), series(open);
        SequenceResult r2{Outcome::overflow, -1, -1};
        SequenceResult r3;
        form(z, 90.0, Scaling::plain, open, fresh.data(), r2, p);
        i_power_series(z, 90.0, Scaling::plain, open, series.data(), r3, p);
        ASSERT_EQ(r2, done);
        for (int k = 0; k < open; ++k) EXPECT_EQ(v[k], fresh[k]) << k;
        EXPECT_LE(sequence_error(series, v), 1e-12);
        for (int k = open; k < 60; ++k) EXPECT_EQ(v[k], complex(0.0, 0.0)) << k;
    }
    // The raised-order pair underflows: everything is left to the caller.
    std::vector<complex> v(3);
    EXPECT_EQ(uniform(complex(1e-3, 0.0), 40.0, Scaling::plain, 3, shift_for(40.0, 3), v),
              (SequenceResult{Outcome::ok, 0, 3}));
}

// The whole sequence overflows or underflows on the check of its lowest member.
TEST(IUniform, WholeSequenceChecks) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    std::vector<complex> v;
    EXPECT_EQ(uniform(complex(2000.0, 10.0), 90.0, Scaling::plain, 2, 0, v).outcome,
              Outcome::overflow);
    EXPECT_EQ(uniform(complex(2000.0, 10.0), 90.0, Scaling::scaled, 2, 0, v), done);
    EXPECT_TRUE(std::isfinite(v[0].real()));
    EXPECT_EQ(uniform(complex(1e-5, 2e-5), 200.0, Scaling::plain, 3, 0, v),
              (SequenceResult{Outcome::ok, 3, 0}));
    for (const complex& x : v) EXPECT_EQ(x, complex(0.0, 0.0));
}
