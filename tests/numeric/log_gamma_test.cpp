// log_gamma: the integer table, the argument errors, and accuracy against mpmath over
// (0, 1e305] (tests/data/log_gamma.csv, from tools/gen_log_gamma_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "core/core.hpp"

using quorvane::detail::log_gamma;

namespace {

constexpr double eps = 2.220446049250313e-16;

double lg(double x) {
    int flag = -1;
    const double v = log_gamma(x, flag);
    EXPECT_EQ(flag, 0) << x;
    return v;
}

struct Point {
    double x, value;
};

std::vector<Point> reference() {
    std::vector<Point> points;
    std::ifstream in(std::string(QUORVANE_TEST_DATA) + "/log_gamma.csv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line == "x,lngamma") continue;
        const auto comma = line.find(',');
        points.push_back({std::strtod(line.substr(0, comma).c_str(), nullptr),
                          std::strtod(line.substr(comma + 1).c_str(), nullptr)});
    }
    return points;
}

TEST(LogGamma, IntegerTableRows) {
    EXPECT_EQ(lg(1.0), 0.0);
    EXPECT_EQ(lg(2.0), 0.0);
    EXPECT_EQ(lg(3.0), 0.6931471805599453);
    EXPECT_EQ(lg(4.0), 1.791759469228055);
    EXPECT_EQ(lg(5.0), 3.1780538303479458);  // ln 24
    EXPECT_EQ(lg(10.0), 12.801827480081469);
    EXPECT_EQ(lg(100.0), 359.1342053695754);
}

TEST(LogGamma, ArgumentErrors) {
    for (double x : {0.0, -0.0, -3.0, -0.5, -HUGE_VAL, std::nan("")}) {
        int flag = 0;
        EXPECT_TRUE(std::isnan(log_gamma(x, flag))) << x;
        EXPECT_EQ(flag, 1) << x;
    }
    EXPECT_EQ(lg(INFINITY), INFINITY);
}

// Points the algorithm treats specially: the shift from below 7, the first argument beyond the
// table, the one-term series, and arguments just below an integer (not answered by the table).
TEST(LogGamma, SpecialPaths) {
    // x < 7 is shifted to [7, 8): absolute error of a few eps times ln(7!) ~ 8.5
    EXPECT_NEAR(lg(0.5), 0.5723649429247001, 24 * eps);  // ln sqrt(pi), shift 7 from n = 0
    EXPECT_NEAR(lg(2.5), 0.2846828704729192, 24 * eps);  // shift 5 from n = 2
    EXPECT_NEAR(lg(101.0), 363.7393755555635, 363.7 * 2 * eps);
    const double big = 6.897755278982137e+302;  // ln Gamma(1e300), one series term
    EXPECT_NEAR(lg(1e300), big, big * 2 * eps);
    // just below an integer: not the table entry of the integer (which is off by psi(n) * 1e-6)
    EXPECT_NEAR(lg(100.0 - 1e-6), 359.13420076941355, 359.0 * 2 * eps);
    EXPECT_NEAR(lg(5.0 - 1e-6), 3.1780523242303875, 24 * eps);
    EXPECT_LT(lg(std::nextafter(100.0, 0.0)), 359.1342053695754);
}

// Accuracy over the whole range. Where |ln Gamma| >= 1 the error is relative; below (around the
// zeros x = 1, 2) it is measured against 1, which is the relative error of Gamma = exp(ln Gamma)
// that the callers use. Shifted arguments (x < 7) lose a few digits to the cancellation of
// y (ln y - 1) against ln(x (x + 1) ... (y - 1)), both about 8.
TEST(LogGamma, AgainstMpmath) {
    const auto points = reference();
    ASSERT_GT(points.size(), 4000u);
    quorvane::test::ErrorStats shifted("log_gamma, x < 7"), series("log_gamma, x >= 7");
    for (const auto& p : points) {
        const double got = lg(p.x);
        char where[64];
        std::snprintf(where, sizeof where, "x = %.17g", p.x);
        (p.x < 7.0 ? shifted : series).add(std::fabs(got - p.value) / std::fmax(std::fabs(p.value), 1.0), where);
        if (p.x == std::floor(p.x) && p.x <= 100.0) {
            EXPECT_EQ(got, p.value) << where;
        }
    }
    std::printf("%s\n%s\n", shifted.summary().c_str(), series.summary().c_str());
    EXPECT_LT(shifted.max(), 24 * eps) << shifted.worst_case();
    EXPECT_LT(series.max(), 4 * eps) << series.worst_case();
}

}  // namespace
