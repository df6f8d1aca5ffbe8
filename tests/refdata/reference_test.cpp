// The reference-table reader, and the consistency of the generated example table: the relations
// between the functions hold in the data, and scaled values are the plain ones times the factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "common/reference.hpp"

using quorvane::test::ReferenceValue;
using cplx = std::complex<double>;

namespace {

// The table is loaded on the first call and kept in a function-local static, so the tests share
// one read-only copy and the returned reference stays valid until the program ends.
const std::vector<ReferenceValue>& example() {
    static const std::vector<ReferenceValue> table = quorvane::test::load_reference("example.csv");
    return table;
}

using Key = std::tuple<std::string, double, double, double, bool>;
// Indexes the rows so that a test can reach a row's partner by changing one field of its key.
// Coordinates are compared as exact doubles, so partner rows must carry identical nu and z. Tuple
// ordering treats -0.0 and 0.0 as equal: rows differing only in the sign of a zero share one
// entry, and the later row's value replaces the earlier one.
std::map<Key, ReferenceValue> by_key() {
    std::map<Key, ReferenceValue> m;
    for (const auto& r : example()) m[{r.func, r.nu, r.z.real(), r.z.imag(), r.scaled}] = r;
    return m;
}

TEST(ReferenceReader, ReadsEveryFunctionAndSpecialRows) {
    const auto& t = example();
    // The row count is pinned, so adding or dropping rows in example.csv means updating it here.
    ASSERT_EQ(t.size(), 298u);
    std::set<std::string> funcs;
    for (const auto& r : t) {
        funcs.insert(r.func);
        // the envelope never makes the measure stricter than the relative error
        if (std::isfinite(r.env)) {
            EXPECT_GE(r.env, std::abs(r.value) * (1 - 1e-15)) << describe(r);
        }
    }
    EXPECT_EQ(funcs, (std::set<std::string>{"J", "Y", "I", "K", "H1", "H2", "Ai", "Aip", "Bi", "Bip"}));
    const auto m = by_key();
    const auto& j0 = m.at({"J", 0.0, 1.5, 0.0, false});
    EXPECT_EQ(j0.value, cplx(0.5118276717359181, 0.0));
    EXPECT_EQ(j0.line, 3);  // after the provenance comment and the column line
    // A pole is stored as NaN in the value, with its infinite magnitude carried by log10abs.
    const auto& pole = m.at({"Y", 1.0, 0.0, 0.0, false});
    EXPECT_TRUE(std::isnan(pole.value.real()));
    EXPECT_EQ(pole.log10abs, INFINITY);
    const auto& zero = m.at({"J", 2.0, 0.0, 0.0, false});
    EXPECT_EQ(zero.value, cplx(0.0, 0.0));
    EXPECT_EQ(zero.log10abs, -INFINITY);
    // I_0(800) is about 10^345.6, beyond the largest double (about 10^308). The value column holds
    // infinity while log10abs still gives the true size, and in_double_range turns the row away.
    const auto& huge = m.at({"I", 0.0, 800.0, 0.0, false});
    EXPECT_EQ(huge.value.real(), INFINITY);
    EXPECT_NEAR(huge.log10abs, 345.5850184959061, 1e-12);
    EXPECT_FALSE(quorvane::test::in_double_range(huge));
    EXPECT_TRUE(quorvane::test::in_double_range(j0));
    // The module's Im z = -0 is the upper side, as in the table.
    EXPECT_TRUE(std::signbit(m.at({"J", 0.0, -5.0, -0.0, false}).z.imag()));
}

TEST(ReferenceReader, RejectsMalformedFiles) {
    const std::string path = std::string(QUORVANE_BUILD_DIR) + "/malformed_reference.csv";
    std::vector<ReferenceValue> values;
    std::string error;
    // One defect per body: a row with 8 fields under 9 columns, a scaled flag of 2, a number with
    // trailing text (1x), no column line at all, and a wrong column line.
    for (const char* body : {"func,nu,zre,zim,scaled,re,im,env,log10abs\nJ,0,1,0,0,1,0,1\n",
                             "func,nu,zre,zim,scaled,re,im,env,log10abs\nJ,0,1,0,2,1,0,1,0\n",
                             "func,nu,zre,zim,scaled,re,im,env,log10abs\nJ,0,1x,0,0,1,0,1,0\n",
                             "# only a comment\n", "nu,func\n"}) {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(body, f);
        std::fclose(f);
        values.clear();
        EXPECT_FALSE(quorvane::test::read_reference_file(path, values, error)) << body;
        EXPECT_FALSE(error.empty());
    }
    // A path that was never created must also come back as false.
    EXPECT_FALSE(quorvane::test::read_reference_file(path + ".missing", values, error));
    std::remove(path.c_str());
}

TEST(ReferenceReader, ErrorMeasure) {
    ReferenceValue r;
    r.value = {3.0, 4.0};
    r.env = 10.0;
    EXPECT_EQ(quorvane::test::envelope_error({3.0, 4.0}, r), 0.0);
    // The difference 0.5 is divided by env = 10, giving 0.05; dividing by |value| = 5 would give
    // 0.1.
    EXPECT_DOUBLE_EQ(quorvane::test::envelope_error({3.0, 4.5}, r), 0.05);
    EXPECT_EQ(quorvane::test::envelope_error({NAN, 4.0}, r), INFINITY);
    // With a zero envelope the quotient is undefined, so an exact match counts as 0 and any other
    // result as infinite error.
    r.value = {0.0, 0.0};
    r.env = 0.0;
    EXPECT_EQ(quorvane::test::envelope_error({0.0, 0.0}, r), 0.0);
    EXPECT_EQ(quorvane::test::envelope_error({1e-300, 0.0}, r), INFINITY);
    // A NaN reference is matched only by a NaN result; a finite answer there is an infinite error.
    r.value = {NAN, NAN};
    EXPECT_EQ(quorvane::test::envelope_error({NAN, NAN}, r), 0.0);
    EXPECT_EQ(quorvane::test::envelope_error({1.0, 0.0}, r), INFINITY);
    quorvane::test::ErrorStats stats("demo");
    for (double e : {1e-16, 3e-16, 2e-16}) stats.add(e, "x");
    stats.add(5e-16, "worst");
    EXPECT_EQ(stats.count(), 4u);
    EXPECT_EQ(stats.max(), 5e-16);
    EXPECT_EQ(stats.worst_case(), "worst");
    // Sorted, the errors are 1, 2, 3 and 5e-16. For an even count the median is the upper of the
    // two middle values, not their mean of 2.5e-16.
    EXPECT_EQ(stats.median(), 3e-16);
}

// H1 = J + iY and H2 = J - iY in the data, relative to the larger of |J|, |Y|.
TEST(ReferenceData, HankelIsJPlusMinusIY) {
    const auto m = by_key();
    int checked = 0;
    for (const auto& [key, j] : m) {
        // Scaled rows are left out because J, Y, H1 and H2 carry different factors, so the
        // identity holds only between plain values.
        if (std::get<0>(key) != "J" || std::get<4>(key) || !quorvane::test::in_double_range(j)) continue;
        Key k = key;
        std::get<0>(k) = "Y";
        // Only a missing Y partner is tolerated. Once Y is found, at() throws if H1 or H2 is
        // absent, so the table must hold all of them for that point.
        if (m.find(k) == m.end()) continue;  // a J row without partners
        const auto& y = m.at(k);
        std::get<0>(k) = "H1";
        const auto& h1 = m.at(k);
        std::get<0>(k) = "H2";
        const auto& h2 = m.at(k);
        // One Hankel function can be far smaller than J and Y through cancellation, so the
        // rounding of the stored values is measured against the terms, not the result.
        const double scale = std::max(std::abs(j.value), std::abs(y.value));
        const cplx i(0.0, 1.0);
        EXPECT_LT(std::abs(h1.value - (j.value + i * y.value)) / scale, 4e-16) << describe(j);
        EXPECT_LT(std::abs(h2.value - (j.value - i * y.value)) / scale, 4e-16) << describe(j);
        ++checked;
    }
    // An exact count keeps the skips above from quietly emptying the test.
    EXPECT_EQ(checked, 20);
}

// Ai Bi' - Ai' Bi = 1/pi (DLMF 9.2.7) in the data.
TEST(ReferenceData, AiryWronskian) {
    const auto m = by_key();
    int checked = 0;
    for (const auto& [key, ai] : m) {
        if (std::get<0>(key) != "Ai" || std::get<4>(key)) continue;
        Key k = key;
        std::get<0>(k) = "Aip";
        if (m.find(k) == m.end()) continue;  // an Ai row without partners
        const cplx aip = m.at(k).value;
        std::get<0>(k) = "Bi";
        const cplx bi = m.at(k).value;
        std::get<0>(k) = "Bip";
        const cplx bip = m.at(k).value;
        // An overflowed Bi or a vanishing Ai would spoil the products below.
        if (!std::isfinite(std::abs(bi)) || std::abs(ai.value) < 1e-300) continue;
        // The two products can nearly cancel, so the error is taken relative to the sum of their
        // sizes. At z = 0 they are about 0.159 and -0.159, and their difference is 0.318 = 1/pi.
        const double scale = std::abs(ai.value * bip) + std::abs(aip * bi);
        EXPECT_LT(std::abs(ai.value * bip - aip * bi - 1.0 / M_PI) / scale, 4e-16) << describe(ai);
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

// Scaled value = plain value times the family's factor (formed here in doubles, which is
// accurate for the moderate arguments of the example table).
TEST(ReferenceData, ScaledIsPlainTimesFactor) {
    const auto m = by_key();
    int checked = 0;
    for (const auto& [key, s] : m) {
        if (!std::get<4>(key)) continue;
        Key k = key;
        std::get<4>(k) = false;
        const auto it = m.find(k);
        // Both rows must be in range: a plain value stored as infinity cannot be multiplied back
        // to a finite scaled one.
        if (it == m.end() || !quorvane::test::in_double_range(it->second) ||
            !quorvane::test::in_double_range(s)) continue;
        const cplx z = s.z, i(0.0, 1.0);
        // This is (2/3) z^(3/2) on the principal branch, so z = 4 gives 16/3. On the negative real
        // axis the sign of a zero Im z picks the side of the cut.
        const cplx zeta = 2.0 / 3.0 * z * std::sqrt(z);
        const std::map<std::string, cplx> factor = {
            {"J", std::exp(-std::fabs(z.imag()))}, {"Y", std::exp(-std::fabs(z.imag()))},
            {"I", std::exp(-std::fabs(z.real()))}, {"K", std::exp(z)},
            {"H1", std::exp(-i * z)},              {"H2", std::exp(i * z)},
            {"Ai", std::exp(zeta)},                {"Aip", std::exp(zeta)},
            {"Bi", std::exp(-std::fabs(zeta.real()))}, {"Bip", std::exp(-std::fabs(zeta.real()))}};
        const cplx expected = it->second.value * factor.at(s.func);
        EXPECT_LT(std::abs(s.value - expected), 1e-14 * std::abs(expected)) << describe(s);
        // The envelope is a real magnitude, so it scales by the modulus of the factor, which is
        // complex for K, H1, H2, Ai and Aip.
        EXPECT_NEAR(s.env, it->second.env * std::abs(factor.at(s.func)), 1e-14 * s.env) << describe(s);
        ++checked;
    }
    EXPECT_GT(checked, 120);
}

}  // namespace
