// K, H1, H2 and Y end to end: the plug-in module called through the host layer's loader, against
// the committed mpmath tables (tools/cases/khy_*.py) with the requirements of
// drivers/khy_check.hpp, and the negative-order and special-value cases of the gateway.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/reference.hpp"
#include "drivers/khy_check.hpp"
#include "drivers/khy_eval.hpp"
#include "gateway/module_fixture.hpp"

namespace {

using namespace gateway_test;
using quorvane::test::ReferenceValue;
using quorvane::test::khy::Summary;

class KHYModule : public ModuleTest {
protected:
    struct Result {
        std::vector<cplx> values;
        std::vector<int> flags;
    };

    // Elementwise call: order k with argument k, all of one function and scaling.
    Result elementwise(double code, const std::vector<double>& orders,
                       const std::vector<cplx>& args, int scaled) {
        const int m = static_cast<int>(orders.size());
        Array c = scalar(code);
        Array nu = quorvane::host::make_array(1, m, false);
        Array z = quorvane::host::make_array(1, m, true);
        vq_handle hn = nu.get();
        vq_handle hz = z.get();
        for (int k = 0; k < m; ++k) {
            VQGETPR(&hn)[k] = orders[k];
            VQGETPR(&hz)[k] = args[k].real();
            VQGETPI(&hz)[k] = args[k].imag();
        }
        Array s = scalar(scaled);
        return collect(call(2, {&c, &nu, &z, &s}), m);
    }

    // Table case: the row of orders first, first + 1, ... at one argument.
    Result table(double code, double first, int count, cplx arg, int scaled) {
        Array c = scalar(code);
        Array nu = quorvane::host::make_array(1, count, false);
        vq_handle hn = nu.get();
        for (int k = 0; k < count; ++k) VQGETPR(&hn)[k] = first + k;
        Array z = complex_array(1, 1, {arg});
        Array s = scalar(scaled);
        return collect(call(2, {&c, &nu, &z, &s}), count);
    }

    static Result collect(const CallOutcome& out, int m) {
        Result r;
        if (out.failed || out.outputs.size() != 2) {
            ADD_FAILURE() << "call failed: " << out.message;
            return r;
        }
        for (int k = 0; k < m; ++k) {
            r.values.push_back(value(out.outputs[0], k));
            r.flags.push_back(static_cast<int>(real_value(out.outputs[1], k)));
        }
        return r;
    }

    // Every row of a table through the module, one call per function and scaling.
    void run_table(const std::string& file, const std::string& title) {
        const std::vector<ReferenceValue> rows = quorvane::test::load_reference(file);
        std::map<std::pair<std::string, bool>, std::vector<const ReferenceValue*>> groups;
        for (const ReferenceValue& r : rows) groups[{r.func, r.scaled}].push_back(&r);
        Summary s;
        for (const auto& [key, members] : groups) {
            std::vector<double> orders;
            std::vector<cplx> args;
            for (const ReferenceValue* r : members) {
                orders.push_back(r->nu);
                args.push_back(r->z);
            }
            const Result got = elementwise(quorvane::test::function_code(key.first), orders, args,
                                           key.second ? 1 : 0);
            if (got.values.size() != members.size()) return;
            for (std::size_t k = 0; k < members.size(); ++k) {
                quorvane::test::khy::check_point(*members[k], got.values[k], got.flags[k],
                                                 quorvane::test::khy::group_of(*members[k]), s);
            }
        }
        quorvane::test::khy::report(s, title + " (through the module)");
        quorvane::test::khy::expect_targets(s);
    }
};

TEST_F(KHYModule, NonNegativeOrdersOverThePlane) {
    run_table("khy_plane.csv", "K, H1, H2, Y, orders 0..1000");
}

TEST_F(KHYModule, NegativeOrdersOverThePlane) {
    run_table("khy_negative.csv", "J, Y, I, K, H1, H2 at negative orders");
}

TEST_F(KHYModule, ScatteredPoints) {
    run_table("khy_scattered.csv", "scattered points, all orders");
}

TEST_F(KHYModule, SinglePoints) {
    run_table("khy_edges.csv", "single points");
}

// Table rows of five consecutive orders (also starting at a negative order): each member as
// its own reference row.
TEST_F(KHYModule, TableRows) {
    const std::vector<ReferenceValue> rows = quorvane::test::load_reference("khy_sequences.csv");
    Summary s;
    for (std::size_t i = 0; i + 5 <= rows.size();) {
        bool whole = true;
        for (int k = 1; k < 5 && whole; ++k) {
            whole = rows[i + k].func == rows[i].func && rows[i + k].z == rows[i].z &&
                    rows[i + k].scaled == rows[i].scaled && rows[i + k].nu == rows[i].nu + k;
        }
        if (!whole) {
            ++i;
            continue;
        }
        const Result got = table(quorvane::test::function_code(rows[i].func), rows[i].nu, 5,
                                 rows[i].z, rows[i].scaled ? 1 : 0);
        if (got.values.size() != 5) return;
        for (int k = 0; k < 5; ++k) {
            quorvane::test::khy::check_point(rows[i + k], got.values[k], got.flags[k],
                                             quorvane::test::khy::group_of(rows[i + k]), s);
        }
        i += 5;
    }
    quorvane::test::khy::report(s, "table rows of 5 orders (through the module)");
    quorvane::test::khy::expect_targets(s);
}

TEST_F(KHYModule, OrderMinusOneHalf) {
    const cplx one(1.0, 0.0);
    // √(2/π)·cos 1, √(2/π)·sin 1, √(2/π)·cosh 1; imaginary parts exactly 0 on the positive axis.
    const std::pair<double, double> cases[] = {{74, 0.43109886801837616},
                                               {89, 0.6713967071418031},
                                               {73, 1.2312002145929675}};
    for (const auto& [code, expected] : cases) {
        const auto [plain, flag] = element(code, -0.5, one);
        EXPECT_EQ(flag, 0) << code;
        EXPECT_NEAR(plain.real(), expected, 2e-16 * std::fabs(expected) * 8) << code;
        EXPECT_EQ(plain.imag(), 0.0) << code;
        const auto [scaled, scaled_flag] = element(code, -0.5, one, 1.0);
        EXPECT_EQ(scaled_flag, 0) << code;
        // J and Y scale by e^(−|Im z|) = 1 here, I by e^(−1).
        const double factor = code == 73 ? std::exp(-1.0) : 1.0;
        EXPECT_NEAR(scaled.real(), expected * factor, 2e-15) << code;
    }
    for (cplx z : {cplx(1.0, 0.0), cplx(3.0, 4.0), cplx(-2.5, 0.5), cplx(-1.0, 0.0)}) {
        for (double scaling : {0.0, 1.0}) {
            EXPECT_EQ(element(72, -0.5, z, scaling).first,
                      cplx(0.0, 1.0) * element(72, 0.5, z, scaling).first);
            EXPECT_EQ(element(144, -0.5, z, scaling).first,
                      cplx(0.0, -1.0) * element(144, 0.5, z, scaling).first);
        }
    }
}

TEST_F(KHYModule, ValuesAtZero) {
    const cplx zero(0.0, 0.0);
    // J and I: −∞ − 0i at a negative non-integer order, the driver's value otherwise.
    EXPECT_EQ(element(74, -0.5, zero), std::make_pair(cplx(-inf, -0.0), 0));
    EXPECT_EQ(element(73, -0.5, zero), std::make_pair(cplx(-inf, -0.0), 0));
    EXPECT_EQ(element(89, 2.0, zero), std::make_pair(cplx(-inf, -0.0), 0));
    EXPECT_EQ(element(75, -2.5, zero), std::make_pair(cplx(inf, 0.0), 0));
    // H1, H2: +∞ + 0i with flag 2, as at every |z| below the smallest usable argument.
    for (double code : {72.0, 144.0}) {
        EXPECT_EQ(element(code, 0.5, zero), std::make_pair(cplx(inf, 0.0), 2));
        EXPECT_EQ(element(code, -2.5, zero), std::make_pair(cplx(inf, 0.0), 2));
    }
    // Y at a negative half-odd order is ±J(−ν, z), which vanishes at 0.
    const auto [y_half, y_flag] = element(89, -0.5, zero);
    EXPECT_EQ(std::abs(y_half), 0.0);
    EXPECT_EQ(y_flag, 0);
    // The table row [−1.5 −0.5 0.5] at z = 0 for J: −∞, −∞ and J(0.5, 0) = 0.
    const Result row = table(74, -1.5, 3, zero, 0);
    ASSERT_EQ(row.values.size(), 3u);
    EXPECT_EQ(row.values[0], cplx(-inf, -0.0));
    EXPECT_EQ(row.values[1], cplx(-inf, -0.0));
    EXPECT_EQ(std::abs(row.values[2]), 0.0);
    EXPECT_EQ(row.flags, (std::vector<int>{0, 0, 0}));
}

TEST_F(KHYModule, NegativeIntegerTableRow) {
    // [−2 −1 0] at z = 1: J(2, 1), −J(1, 1), J(0, 1).
    const Result row = table(74, -2.0, 3, {1.0, 0.0}, 0);
    ASSERT_EQ(row.values.size(), 3u);
    const double expected[3] = {0.1149034849319005, -0.44005058574493355, 0.7651976865579666};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(row.values[k].real(), expected[k], 4e-16) << k;
        EXPECT_EQ(row.values[k].imag(), 0.0) << k;
        EXPECT_EQ(row.flags[k], 0) << k;
    }
}

// J(−1.25, z) = cos(1.25π)·J(1.25, z) − sin(1.25π)·Y(1.25, z): at z = 1e−300 the Y evaluation
// overflows while the J evaluation does not, and the element shows the second evaluation's
// flag; in a table row the other members keep theirs.
TEST_F(KHYModule, FlagOfTheSecondEvaluation) {
    const cplx tiny(1e-300, 0.0);
    EXPECT_EQ(element(74, -1.25, tiny), std::make_pair(cplx(inf, 0.0), 2));
    const Result row = table(74, -1.25, 3, tiny, 0);
    ASSERT_EQ(row.flags.size(), 3u);
    EXPECT_EQ(row.flags, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(row.values[0], cplx(inf, 0.0));
    EXPECT_TRUE(std::isfinite(row.values[1].real()));
}

TEST_F(KHYModule, OverflowAndInputErrors) {
    EXPECT_EQ(element(75, 0.0, {1e-306, 0.0}), std::make_pair(cplx(inf, 0.0), 2));
    EXPECT_EQ(element(75, 1.5, {1e-300, 0.0}), std::make_pair(cplx(inf, 0.0), 2));
    EXPECT_EQ(element(72, 0.0, {0.0, 1e-306}), std::make_pair(cplx(inf, 0.0), 2));
    // Code 73, negative non-integer order, invalid scaling selector: NaN with flag 1 (the
    // real-axis clean-up leaves NaN + 0i).
    const auto [v, flag] = element(73, -0.5, {1.0, 0.0}, 2.0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(std::isnan(v.real()));
    EXPECT_EQ(element(89, 0.0, {1.0, 0.0}, 5.0).second, 1);
}

TEST_F(KHYModule, HankelAtOne) {
    const auto [h, flag] = element(72, 0.0, {1.0, 0.0});
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(h.real(), 0.7651976865579666, 4e-16);
    EXPECT_NEAR(h.imag(), 0.08825696421567696, 1e-16);
}

}  // namespace
