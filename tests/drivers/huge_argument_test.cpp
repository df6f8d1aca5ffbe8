// Y, H1, H2, J, I and K at huge |z| (tests/data/huge_argument.csv, tools/cases/
// huge_argument.py): beyond |z| ~ 1.3e154 the squares of z and of z/ν in the order-dependent
// expansions (and their pre-tests) left the double range and refused tiny values of order > 2
// as overflow (Y(2.5, 1e155) was +inf with flag 2, Y(2, 1e155) = -1.7e-78). Flag 2 must come only
// where the value exceeds the largest double; a representable value comes back with flag 4 (no
// significance left at such |z|) and the size of the reference. The scaled rows off the axis
// (|z| from 1e20 to 1e300, orders down to −22.5) caught the pre-test that took flag 2 or 0 from
// the rounding of root_term − z.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>

#include "common/reference.hpp"
#include "khy_eval.hpp"
#include "module_cli.hpp"

TEST(HugeArgument, FlagTwoOnlyForTrueOverflow) {
    const auto table = quorvane::test::load_reference("huge_argument.csv");
    ASSERT_GT(table.size(), 1000u);
    const double log10_max = std::log10(std::numeric_limits<double>::max());
    int representable = 0, overflow = 0, underflow = 0;
    double worst = 0.0;
    for (const auto& r : table) {
        const auto d = quorvane::test::dispatch(
            r.func, r.nu, r.z,
            r.scaled ? quorvane::detail::Scaling::scaled : quorvane::detail::Scaling::plain);
        const std::complex<double> v = d.values[0];
        if (quorvane::test::in_double_range(r)) {
            ++representable;
            EXPECT_NE(d.flag, 2) << describe(r);
            EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()))
                << describe(r) << " got " << v;
            // Flag 4 (|z| beyond the total-loss bound) promises no digits of the phase, whose
            // argument z − νπ/2 − π/4 the large-order forms round at ε·|z|; the size must still
            // be right: the modulus for H and K, at most the envelope for J, Y and I.
            EXPECT_EQ(d.flag, 4) << describe(r);
            // On the negative real axis H is a combination of both kinds at |z| (DLMF 10.11.3),
            // 2cos(νπ)·H⁽²⁾ + e^(−iνπ)·H⁽¹⁾ and alike, so its modulus depends on that phase:
            // there only the bound 3·√(2/(π|z|)) applies.
            const bool hankel = r.func == "H1" || r.func == "H2";
            const bool left = r.z.real() < 0.0;
            const double pi = 3.141592653589793;
            double e = 0.0;
            if (hankel && left) {
                // (Off the axis the two kinds carry factors e^(±Im z) of their own: size
                // unchecked there.)
                const double bound = 3.0 * std::sqrt(2.0 / pi) / std::sqrt(std::abs(r.z));
                if (r.z.imag() == 0.0) e = std::max(0.0, std::abs(v) / bound - 1.0);
            } else if (hankel || r.func == "K") {
                e = std::fabs(std::abs(v) - std::abs(r.value)) / std::abs(r.value);
            } else {
                e = std::max(0.0, std::abs(v) / r.env - 1.0);
            }
            worst = std::max(worst, e);
            EXPECT_LE(e, 1e-6) << describe(r) << " got " << v << " flag " << d.flag;
        } else if (r.log10abs >= log10_max) {
            ++overflow;
            EXPECT_EQ(d.flag, 2) << describe(r);
        } else {
            ++underflow;
            EXPECT_NE(d.flag, 2) << describe(r);
            EXPECT_LT(std::abs(v), 1e-300) << describe(r) << " got " << v;
        }
    }
    std::cout << representable << " representable (worst error " << worst << "), " << overflow
              << " overflowing, " << underflow << " underflowing\n";
    EXPECT_GT(representable, 800);
    EXPECT_GT(overflow, 10);
    EXPECT_GT(underflow, 4);
}

// The rows of the report through the module: finite values with flag 4, not +inf with flag 2.
TEST(HugeArgument, ThroughTheModule) {
    using namespace quorvane::test::cli;
    const auto r = batch({"89 2.5 1e155 0 0", "89 2 1e155 0 0", "72 3 1e300 0 0",
                          "89 3 -1e200 0 0", "72 3 -1e200 0 0", "144 1000 1e300 0 1"},
                         "huge_argument");
    for (std::size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].flag, 4) << k;
        EXPECT_TRUE(std::isfinite(r[k].value.real()) && std::abs(r[k].value) > 1e-160 &&
                    std::abs(r[k].value) < 1e-70)
            << k << " " << r[k].value;
    }
}
