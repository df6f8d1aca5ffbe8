// J and I (codes 74 and 73, orders >= 0) end to end: the plug-in module called through the
// quorvane command, single orders in --batch mode and sequences of consecutive orders as the
// host's table case (NU = nu:nu+k), against the mpmath table tests/data/bessel_ji.csv. Flag 2
// must show +inf+0i; on the positive real axis the imaginary part is exactly 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "common/uniform_support.hpp"
#include "ji_tally.hpp"
#include "module_cli.hpp"
#include "order_runs.hpp"

using quorvane::test::ReferenceValue;
using quorvane::test::Tally;
using cplx = std::complex<double>;
using namespace quorvane::test::cli;

namespace {

// Both tests pass every result through here: the exact rules on infinity and on the zero imaginary
// part are checked first, then the tally judges the error and whether the flag fits the
// reference's size.
void check_module_value(const ReferenceValue& r, cplx got, int flag, Tally& tally) {
    if (flag == 2) {
        EXPECT_EQ(got, cplx(INFINITY, 0.0)) << describe(r);
    }
    if (r.z.real() > 0.0 && r.z.imag() == 0.0) {
        EXPECT_EQ(got.imag(), 0.0) << describe(r) << ": no clean-up on the positive real axis";
    }
    tally.check(r, got, flag);
}

}  // namespace

TEST(BesselJIModule, SingleOrdersInBatchMode) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    for (const char* name : {"bessel_ji.csv", "bessel_ji_scatter.csv"}) {
        const auto table = quorvane::test::load_reference(name);
        // The tally's fractions are 1.0 when no errors were collected, so an empty table would
        // otherwise meet the accuracy limits below.
        ASSERT_GT(table.size(), 1000u) << name;
        std::string input;
        for (const auto& r : table) {
            // Output carries no key back to its row: the n-th line read below is matched to the
            // n-th row written here.
            input += std::to_string(code_of(r.func)) + " " + number(r.nu) + " " +
                     number(r.z.real()) + " " + number(r.z.imag()) + " " +
                     (r.scaled ? "1" : "0") + "\n";
        }
        std::istringstream out(run("--batch", input, "bessel_ji_single"));
        // A fresh tally per table keeps good results in one from diluting misses in the other.
        Tally tally;
        std::string line;
        for (const auto& r : table) {
            ASSERT_TRUE(std::getline(out, line)) << "missing output for " << describe(r);
            std::istringstream fields(line);
            std::string re, im;
            int flag = -1;
            ASSERT_TRUE(static_cast<bool>(fields >> re >> im >> flag)) << line;
            // Parts are read as text because strtod accepts inf, which overflow rows must show,
            // while stream extraction into a double does not.
            const cplx got(std::strtod(re.c_str(), nullptr), std::strtod(im.c_str(), nullptr));
            check_module_value(r, got, flag, tally);
        }
        std::printf("%s\n", name);
        tally.report();
        EXPECT_GE(tally.core_fraction_within(1e-13), 0.999) << name;
        EXPECT_GE(tally.core_fraction_within(1e-14), 0.999) << name;
        // The limit is looser here since this fraction includes plain values with |log10| above
        // 100, which the core set drops; of 1000 errors, 5 may exceed 1e-13.
        EXPECT_GE(tally.fraction_within(1e-13), 0.995) << name;
    }
}

// Runs of at least three consecutive orders at one argument: one table-case call each.
TEST(BesselJIModule, SequencesAsTableCase) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    const auto table = quorvane::test::load_reference("bessel_ji.csv");
    Tally tally;
    int sequences = 0;
    for (const auto& rows : quorvane::test::consecutive_order_runs(table, 3)) {
        ++sequences;
        const int n = static_cast<int>(rows.size());
        const ReferenceValue& first = *rows[0];
        // signbit, unlike a test for < 0, also sees -0.0, which keeps the side of the cut along
        // the negative real axis.
        const std::string z = number(first.z.real()) + (std::signbit(first.z.imag()) ? "-" : "+") +
                              number(std::fabs(first.z.imag())) + "i";
        // The first row supplies function, argument and scaling for the whole run; three rows from
        // order 0.5 ask for 0.5:2.5.
        const std::string args = std::string(1, first.func[0]) + " " + number(first.nu) + ":" +
                                 number(rows[n - 1]->nu) + " " + z + " " +
                                 (first.scaled ? "1" : "0") + " --flags";
        std::istringstream out(run(args, "", "bessel_ji_sequence"));
        std::vector<cplx> values(n);
        std::vector<int> flags(n, -1);
        for (int j = 0; j < n; ++j) {
            std::string token;
            ASSERT_TRUE(static_cast<bool>(out >> token)) << args;
            ASSERT_TRUE(parse_complex(token, values[j])) << args << ": " << token;
        }
        // The flags follow after all n values, so they need a second loop.
        for (int j = 0; j < n; ++j) ASSERT_TRUE(static_cast<bool>(out >> flags[j])) << args;
        for (int j = 0; j < n; ++j) check_module_value(*rows[j], values[j], flags[j], tally);
    }
    // Guards against the limits passing on few or no runs.
    EXPECT_GE(sequences, 50);
    tally.report();
    EXPECT_GE(tally.core_fraction_within(1e-13), 0.999);
    EXPECT_GE(tally.core_fraction_within(1e-14), 0.999);
    EXPECT_GE(tally.fraction_within(1e-13), 0.995);
}
