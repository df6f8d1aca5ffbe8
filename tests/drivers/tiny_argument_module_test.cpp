// J and I at tiny |z| through the module (tests/data/tiny_argument.csv, tools/cases/
// tiny_argument.py): orders of either sign near 0, 1/2, 1, 3/2, 2 and 5/2, |z| from the smallest
// subnormal to 3e-153, below and above the underflow limit 1000·smallest normal. Every
// representable value must come back with flag 0 (a value that is subnormal may come back as
// such or as 0), and flag 2 only where the value exceeds the largest double.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "module_cli.hpp"

using namespace quorvane::test::cli;

TEST(TinyArgumentModule, EveryRepresentableValueComesBack) {
    const auto table = quorvane::test::load_reference("tiny_argument.csv");
    ASSERT_GT(table.size(), 4000u);
    std::vector<std::string> lines;
    for (const auto& r : table) {
        lines.push_back(std::to_string(code_of(r.func)) + " " + number(r.nu) + " " +
                        number(r.z.real()) + " " + number(r.z.imag()) + " " +
                        (r.scaled ? "1" : "0"));
    }
    const auto got = batch(lines, "tiny_argument");
    const double eps = std::numeric_limits<double>::epsilon();
    const double log10_max = std::log10(std::numeric_limits<double>::max());
    const double smallest_normal = std::numeric_limits<double>::min();
    int normal = 0, overflow = 0, below_normal = 0;
    double worst = 0.0;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const auto& r = table[k];
        const auto& g = got[k];
        if (quorvane::test::in_double_range(r)) {
            ++normal;
            EXPECT_EQ(g.flag, 0) << describe(r);
            // The J/I target: the exponent ν·ln(z/2) − ln Γ(ν+1) of size |ln|f|| costs ε per unit.
            const double target =
                std::max(1e-13, 4.0 * eps * (std::fabs(r.nu) + std::abs(r.z) +
                                             std::fabs(r.log10abs) * std::log(10.0)));
            const double e = quorvane::test::envelope_error(g.value, r);
            worst = std::max(worst, e / target);
            EXPECT_LE(e, target) << describe(r) << " got " << g.value;
        } else if (r.log10abs >= log10_max) {
            ++overflow;
            EXPECT_EQ(g.flag, 2) << describe(r);
            EXPECT_EQ(g.value, cplx(INFINITY, 0.0)) << describe(r);
        } else {
            ++below_normal;
            EXPECT_EQ(g.flag, 0) << describe(r);
            EXPECT_LT(std::abs(g.value), smallest_normal) << describe(r) << " got " << g.value;
        }
    }
    std::cout << normal << " representable (worst error / target " << worst << "), " << overflow
              << " overflowing, " << below_normal << " below the normal range\n";
    EXPECT_GT(normal, 2000);
    EXPECT_GT(overflow, 100);
    EXPECT_GT(below_normal, 100);
}
