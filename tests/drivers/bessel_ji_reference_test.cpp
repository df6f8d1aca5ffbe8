// bessel_j and bessel_i against the mpmath table tests/data/bessel_ji.csv: the whole plane
// (|z| from 1e-3 to 2e3, both sides of the negative real axis), orders from 0 to 1000, plain
// and scaled, single orders and sequences of consecutive orders. The error is measured against
// the envelope of tools/refgen.py; values outside the double range must come back as overflow
// (flag 2) or as exact zeros.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/reference.hpp"
#include "common/uniform_support.hpp"
#include "ji_tally.hpp"
#include "order_runs.hpp"
#include "functions/functions.hpp"

using namespace quorvane::detail;
using quorvane::test::ReferenceValue;
using quorvane::test::Tally;

namespace {

using Driver = void (*)(complex, double, Scaling, int, complex*, int&, int&);

Driver driver_for(const ReferenceValue& r) { return r.func == "J" ? bessel_j : bessel_i; }

}  // namespace

// Every row of the grid table and of the scattered table as a single order (count 1).
TEST(BesselJIReference, SingleOrders) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    for (const char* name : {"bessel_ji.csv", "bessel_ji_scatter.csv"}) {
        const auto table = quorvane::test::load_reference(name);
        ASSERT_GT(table.size(), 1000u) << name;
        Tally tally;
        for (const auto& r : table) {
            complex v[1] = {complex(-7.0, -7.0)};
            int underflow = 0, flag = 0;
            driver_for(r)(r.z, r.nu, r.scaled ? Scaling::scaled : Scaling::plain, 1, v, underflow,
                          flag);
            tally.check(r, v[0], flag);
        }
        std::printf("%s\n", name);
        tally.report();
        EXPECT_GE(tally.core_fraction_within(1e-13), 0.999) << name;
        EXPECT_GE(tally.core_fraction_within(1e-14), 0.999) << name;
        EXPECT_GE(tally.fraction_within(1e-13), 0.995) << name;
    }
}

// Runs of at least three consecutive orders at one argument, as one sequence.
TEST(BesselJIReference, Sequences) {
    ASSERT_TRUE(quorvane::test::uniform_kernels_available()) << "the large-order I path answers flag 5";
    const auto table = quorvane::test::load_reference("bessel_ji.csv");
    Tally tally;
    int sequences = 0;
    for (const auto& run : quorvane::test::consecutive_order_runs(table, 3)) {
        ++sequences;
        const int n = static_cast<int>(run.size());
        const ReferenceValue& first = *run[0];
        std::vector<complex> v(n, complex(-7.0, -7.0));
        int underflow = 0, flag = 0;
        driver_for(first)(first.z, first.nu, first.scaled ? Scaling::scaled : Scaling::plain, n,
                          v.data(), underflow, flag);
        for (int j = 0; j < n; ++j) tally.check(*run[j], v[j], flag);
    }
    EXPECT_GE(sequences, 50);
    tally.report();
    EXPECT_GE(tally.core_fraction_within(1e-13), 0.999);
    EXPECT_GE(tally.core_fraction_within(1e-14), 0.999);
    EXPECT_GE(tally.fraction_within(1e-13), 0.995);
}
