// Functions that are real on the real axis come back exactly real there, through the module:
// Ai, Ai', Bi, Bi' on the whole axis (scaled Ai and Ai' only at z >= 0, their factor e^ζ being
// complex for z < 0), J and I of integer order on the negative axis. The table
// tests/data/real_axis.csv (tools/cases/real_axis.py) also holds the neighbours that are
// complex there (other orders, Y, K, scaled Ai), which must keep their imaginary parts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "common/reference.hpp"
#include "module_fixture.hpp"

namespace gateway_test {
namespace {

class RealAxis : public ModuleTest {};

TEST_F(RealAxis, RealFunctionsHaveAnImaginaryPartOfPlusZero) {
    const std::map<std::string, std::pair<double, double>> codes = {
        {"Ai", {65, 0}}, {"Aip", {65, 1}}, {"Bi", {66, 0}}, {"Bip", {66, 1}}, {"J", {74, -1}},
        {"I", {73, -1}}, {"Y", {89, -1}},  {"K", {75, -1}}};
    const auto rows = quorvane::test::load_reference("real_axis.csv");
    ASSERT_GT(rows.size(), 200u);
    int real_rows = 0, complex_rows = 0;
    for (const auto& r : rows) {
        const auto [code, derivative] = codes.at(r.func);
        const double order = derivative >= 0 ? derivative : r.nu;
        const auto [v, flag] = element(code, order, r.z, r.scaled ? 1.0 : 0.0);
        const std::string what = quorvane::test::describe(r);
        EXPECT_TRUE(flag == 0 || flag == 3) << what << ": flag " << flag;
        // Reduced precision (flag 3) beyond |z| = 1024, as the Airy accuracy test allows.
        const double tolerance = std::abs(r.z) > 1024.0 ? 1e-10 : 1e-13;
        EXPECT_LE(std::abs(v - r.value), tolerance * r.env) << what << ": " << v << " vs " << r.value;
        if (r.value.imag() == 0.0) {
            ++real_rows;
            EXPECT_TRUE(v.imag() == 0.0 && !std::signbit(v.imag())) << what << ": " << v;
        } else {
            ++complex_rows;
            EXPECT_NE(v.imag(), 0.0) << what << ": " << v;
        }
    }
    EXPECT_GT(real_rows, 150);
    EXPECT_GT(complex_rows, 20);
}

}  // namespace
}  // namespace gateway_test
