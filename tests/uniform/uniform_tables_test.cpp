// Coefficient tables of the uniform expansions: the committed generated source is what the
// generator writes, and the rows with known closed values come out right.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "methods/uniform_tables.hpp"

using namespace quorvane::detail;

namespace {
// Compares a freshly generated copy of the coefficient source with the committed one, then checks
// the compiled tables themselves. The first test runs the Python generator into the build
// directory and reads both files through slurp, in binary mode so that line endings count. The
// other tests index the tables directly: selected entries against literals, and the Debye
// polynomials and leading turning-point coefficients also against independently derived values.
// The tests share no state and can run in any order.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(UniformTables, CommittedSourceIsWhatTheGeneratorWrites) {
    // GTEST_SKIP returns from the test body, so without the interpreter or mpmath nothing is
    // generated or compared.
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 missing";
    if (std::system("/usr/bin/python3 -c 'import mpmath' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mpmath missing";
    const std::string source = QUORVANE_SOURCE_DIR;
    // The process id keeps test processes running at the same time from overwriting each other's
    // output.
    const std::string out = std::string(QUORVANE_BUILD_DIR) + "/uniform_tables_regenerated_" +
                            std::to_string(getpid()) + ".cpp";
    const std::string command = "/usr/bin/python3 " + source +
                                "/tools/gen_uniform_tables.py " + out;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string regenerated = slurp(out);
    // Removed before the assertions below, so a failed comparison leaves no file behind.
    std::remove(out.c_str());
    const std::string committed = slurp(source + "/src/methods/uniform_tables.cpp");
    // slurp gives an empty string for a file it cannot open; without this check two unreadable
    // files would compare equal.
    ASSERT_FALSE(committed.empty());
    // A plain boolean keeps a failure from printing both whole files, as EXPECT_EQ would.
    EXPECT_TRUE(regenerated == committed)
        << "src/methods/uniform_tables.cpp differs from the generator's output; regenerate "
           "with /usr/bin/python3 tools/gen_uniform_tables.py src/methods/uniform_tables.cpp";
}

TEST(UniformTables, DebyeRows) {
    const double* d = debye_coefficients;  // position p at d[p - 1]
    EXPECT_EQ(d[0], 1.0);
    EXPECT_EQ(d[1], -0.20833333333333334);
    EXPECT_EQ(d[2], 0.125);
    EXPECT_EQ(d[3], 0.3342013888888889);
    EXPECT_EQ(d[4], -0.4010416666666667);
    EXPECT_EQ(d[5], 0.0703125);
    EXPECT_EQ(d[6], -1.0258125964506173);
    EXPECT_EQ(d[7], 1.8464626736111112);
    EXPECT_EQ(d[8], -0.8912109375);
    EXPECT_EQ(d[9], 0.0732421875);
    // Row k starts at index k(k+1)/2 and holds k+1 coefficients, so 105 and 119 are the two ends
    // of row 14.
    EXPECT_EQ(d[105], 286464035717.679);
    EXPECT_EQ(d[119], 118838.42625678325);
    EXPECT_EQ(debye_prefactor_constants[0], 0.3989422804014327);
    EXPECT_EQ(debye_prefactor_constants[1], 1.25331413731550025);
    // Independent check of every polynomial: as s -> 0 the Debye expansion of I must turn into
    // the power series, which gives sum_k u_k(1) x^k = exp(-sum_j B_2j x^(2j-1) / (2j(2j-1)))
    // (the reciprocal Stirling series, B_2j the Bernoulli numbers).
    const double bernoulli[7] = {1.0 / 6, -1.0 / 30, 1.0 / 42, -1.0 / 30, 5.0 / 66,
                                 -691.0 / 2730, 7.0 / 6};
    // Only odd powers occur in the exponent: g[1] = -1/12, g[3] = 1/360, up to g[13].
    double g[15] = {0.0};
    for (int j = 1; j <= 7; ++j) g[2 * j - 1] = -bernoulli[j - 1] / (2.0 * j * (2.0 * j - 1));
    // Exponentiates the series through f' = g'f, that is n f[n] = sum of k g[k] f[n-k]. This gives
    // f[1] = -1/12 and f[2] = (1/144)/2 = 1/288.
    double f[15] = {1.0};
    for (int n = 1; n <= 14; ++n) {
        double acc = 0.0;
        for (int k = 1; k <= n; ++k) acc += k * g[k] * f[n - k];
        f[n] = acc / n;
    }
    for (int k = 1; k <= 14; ++k) {
        double sum = 0.0, size = 0.0;
        // At argument 1 a polynomial is the sum of its row; for k = 2, indices 3 to 5 add up to
        // 1/288.
        for (int i = k * (k + 1) / 2; i < (k + 1) * (k + 2) / 2; ++i) {
            sum += d[i];
            size += std::fabs(d[i]);
        }
        // The terms alternate in sign and largely cancel, so rounding scales with the sum of
        // magnitudes, not with the small result.
        EXPECT_LE(std::fabs(sum - f[k]), 1e-14 * size) << "u_" << k << "(1)";
    }
}

TEST(UniformTables, AiryCoefficientRows) {
    EXPECT_EQ(airy_lambda[0], 1.0);
    EXPECT_EQ(airy_lambda[1], 0.10416666666666667);
    EXPECT_EQ(airy_lambda[2], 0.08355034722222222);
    EXPECT_EQ(airy_lambda[13], 1791902.0077753437);
    EXPECT_EQ(airy_mu[0], 1.0);
    EXPECT_EQ(airy_mu[1], -0.14583333333333334);
    EXPECT_EQ(airy_mu[2], -0.09874131944444445);
    EXPECT_EQ(airy_mu[13], -1838444.91706821);
    EXPECT_EQ(airy_zeta_coefficients[0], 0.6299605249474366);
    EXPECT_EQ(airy_zeta_coefficients[1], 0.25198420997897464);
    EXPECT_EQ(airy_zeta_coefficients[2], 0.15479030041565583);
    EXPECT_EQ(airy_zeta_coefficients[29], 0.01183382623984824);
}

TEST(UniformTables, TurningPointSeriesRows) {
    struct Row {
        const double* table;
        int position;
        double value;
    };
    const Row rows[] = {
        {airy_a_coefficients, 1, -0.0044444444444444444},
        {airy_a_coefficients, 2, -0.000922077922077922},
        {airy_a_coefficients, 3, -8.848928848928849e-05},
        {airy_a_coefficients, 31, 0.000693735541354589},
        {airy_a_coefficients, 180, 4.8200592455209545e-05},
        {airy_b_coefficients, 1, 0.01799887214135533},
        {airy_b_coefficients, 2, 0.005599649110643881},
        {airy_b_coefficients, 3, 0.0028850140223113277},
        {airy_b_coefficients, 31, -0.0014928295321342917},
        {airy_b_coefficients, 210, 0.0014211197566443854},
    };
    for (const Row& r : rows) {
        // Positions count from 1, so position 180 reads index 179.
        const double got = r.table[r.position - 1];
        EXPECT_LE(std::fabs(got - r.value), 4e-13 * std::fabs(r.value))
            << (r.table == airy_a_coefficients ? "a" : "b") << " position " << r.position;
    }
    // Closed values at the turning point: A_1(0) = -1/225, B_0(0) = 2^(1/3)/70 and the next
    // coefficient of B_0, 2^(1/3)/225.
    EXPECT_EQ(airy_a_coefficients[0], -1.0 / 225.0);
    // cbrt and the division both round, hence the tolerance of four units in the last place
    // instead of exact equality.
    EXPECT_DOUBLE_EQ(airy_b_coefficients[0], std::cbrt(2.0) / 70.0);
    EXPECT_DOUBLE_EQ(airy_b_coefficients[1], std::cbrt(2.0) / 225.0);
}
