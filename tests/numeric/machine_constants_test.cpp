// The machine constants of code 68 and the limits: exact values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/core.hpp"
#include "gateway/gateway.hpp"

using namespace quorvane::detail;

TEST(MachineReal, ExactConstants) {
    EXPECT_EQ(machine_real(1), std::ldexp(1.0, -1022));
    // The factor stays below 2, so the product is the largest finite double; 2.0 · 2^1023 would
    // already overflow to infinity.
    EXPECT_EQ(machine_real(2), (2.0 - std::ldexp(1.0, -52)) * std::ldexp(1.0, 1023));
    EXPECT_EQ(machine_real(3), std::ldexp(1.0, -53));
    EXPECT_EQ(machine_real(4), std::ldexp(1.0, -52));
    EXPECT_EQ(machine_real(5), 0.3010299956639812);
    // 0 and 6 border the valid selectors 1 to 5. NaN compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(machine_real(0)));
    EXPECT_TRUE(std::isnan(machine_real(6)));
}

// Bit for bit: every figure below is the shortest representation of the derived double.
TEST(Limits, Values) {
    const Limits& p = double_limits();
    EXPECT_EQ(p.tolerance, 2.220446049250313e-16);
    EXPECT_EQ(p.exp_limit, 700.9217936944459);
    EXPECT_EQ(p.digits, 15.653559774527022);
    // exp_limit less 2.303 · digits: 700.92 − 36.05 = 664.87.
    EXPECT_EQ(p.exp_limit_reduced, 664.8716455337102);
    EXPECT_EQ(p.large_z_bound, 21.784271729432426);
    EXPECT_EQ(p.large_order_bound, 85.92135864716212);
    EXPECT_EQ(p.total_loss_bound, 1073741823.5);  // the integer limit, not 0.5/tolerance
    EXPECT_EQ(p.partial_loss_bound, 32767.999992370605);
    EXPECT_EQ(p.underflow_limit, 2.2250738585072014e-305);
    // underflow_limit / tolerance: 2.225e-305 / 2.22e-16 ≈ 1.002e-289.
    EXPECT_EQ(p.rescale_threshold, 1.0020841800044864e-289);
    // total_loss_bound to the power 2/3, just under (2^30)^(2/3) = 2^20; the partial bounds are
    // square roots of their totals.
    EXPECT_EQ(p.airy_total_loss_bound, 1048575.9996744783);
    EXPECT_EQ(p.airy_partial_loss_bound, 1023.9999998410539);
}

TEST(SignificanceFlag, Bounds) {
    const Limits& p = double_limits();
    auto f = [&](double a, double o) {
        return significance_flag(a, o, p.partial_loss_bound, p.total_loss_bound);
    };
    EXPECT_EQ(f(1.0, 0.0), 0);
    // 40000 lies between the partial bound 32768 and the total bound of about 1.07e9; either
    // argument alone raises the flag.
    EXPECT_EQ(f(40000.0, 0.0), 3);
    EXPECT_EQ(f(1.0, 40000.0), 3);
    EXPECT_EQ(f(2e9, 0.0), 4);
    EXPECT_EQ(f(1.0, 2e9), 4);
    // Ordered comparisons with NaN are false, so a condition inverted to !(a <= bound) would break
    // this case.
    EXPECT_EQ(f(NAN, NAN), 0);
}
