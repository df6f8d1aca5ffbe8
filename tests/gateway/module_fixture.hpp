// Calls of the real plug-in module through the host layer's loader, with small helpers to
// build input arrays and read outputs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host.hpp"

namespace gateway_test {

using quorvane::host::Array;
using quorvane::host::CallOutcome;
using quorvane::host::Module;
using cplx = std::complex<double>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Values fill the array in column order: {1, 2, 3, 4} as 2 by 2 has 1, 2 as its first column. The
// loop has no bound of its own, so pass at most rows × columns values.
inline Array real_array(int rows, int columns, std::initializer_list<double> values) {
    Array a = quorvane::host::make_array(rows, columns, false);
    vq_handle h = a.get();
    int k = 0;
    for (double v : values) VQGETPR(&h)[k++] = v;
    return a;
}

inline Array scalar(double v) { return real_array(1, 1, {v}); }

inline Array complex_array(int rows, int columns, std::initializer_list<cplx> values) {
    Array a = quorvane::host::make_array(rows, columns, true);
    vq_handle h = a.get();
    int k = 0;
    for (cplx v : values) {
        VQGETPR(&h)[k] = v.real();
        VQGETPI(&h)[k] = v.imag();
        ++k;
    }
    return a;
}

struct Shape {
    int rows;
    int columns;
    bool is_complex;
    bool operator==(const Shape&) const = default;
};

inline Shape shape(const Array& a) {
    vq_handle h = a.get();
    return {VQGETM(&h), VQGETN(&h), VQISCOMPLEX(&h) == 1};
}

// Found by argument-dependent lookup, so a failed comparison of shapes prints "2x3 complex" rather
// than raw bytes.
inline std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << s.rows << "x" << s.columns << (s.is_complex ? " complex" : " real");
}

// Element k (column order) of an output.
inline cplx value(const Array& a, int k) {
    vq_handle h = a.get();
    // A real array has a null imaginary pointer; its elements then read as v + 0i.
    const double* im = VQGETPI(&h);
    return {VQGETPR(&h)[k], im != nullptr ? im[k] : 0.0};
}
inline double real_value(const Array& a, int k) {
    vq_handle h = a.get();
    return VQGETPR(&h)[k];
}

// Opens the module once per test suite and shares it among that suite's tests. Derived fixtures
// use the same static pointer, which works because suites run one after another and each teardown
// clears it.
class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        module_ = Module::open(QUORVANE_MODULE_DIR, "quorvane", error).release();
        ASSERT_NE(module_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete module_;
        module_ = nullptr;
    }

    // Calls the module; checks that the call leaves no block or array behind.
    CallOutcome call(int outputs, const std::vector<const Array*>& inputs) {
        std::vector<vq_handle> handles;
        // The handles are borrowed: the Arrays keep ownership and must outlive the call.
        for (const Array* a : inputs) handles.push_back(a->get());
        const long arrays_before = quorvane::host::live_arrays();
        const long blocks_before = quorvane::host::live_blocks();
        CallOutcome outcome = module_->call(outputs, handles);
        // The outcome's counts tell what the module itself left behind. The live counts below
        // check the host's totals, which could balance even after a careless call because the host
        // reclaims leftovers.
        EXPECT_EQ(outcome.blocks_left, 0) << "work blocks not freed by the module";
        EXPECT_EQ(outcome.arrays_left, 0) << "arrays created but not returned";
        EXPECT_EQ(quorvane::host::live_blocks(), blocks_before);
        // The outputs are still held by the outcome and so count as live: with 4 arrays before the
        // call and 2 outputs, 6 are expected.
        EXPECT_EQ(quorvane::host::live_arrays(),
                  arrays_before + static_cast<long>(outcome.outputs.size()));
        if (outcome.failed) {
            EXPECT_TRUE(outcome.outputs.empty());
        }
        return outcome;
    }

    // One element of `code` at (order, z[, scaling]) with both outputs: value and flag.
    std::pair<cplx, int> element(double code, double order, cplx z,
                                 std::optional<double> scaling = std::nullopt) {
        // The scaling array is built either way but passed only if the caller gave a value. An
        // explicit 0.0 therefore makes a call with four inputs, an omitted one a call with three.
        Array c = scalar(code), n = scalar(order), zz = complex_array(1, 1, {z}),
              s = scalar(scaling.value_or(0.0));
        CallOutcome out = scaling ? call(2, {&c, &n, &zz, &s}) : call(2, {&c, &n, &zz});
        if (out.failed) {
            // ASSERT macros need a void function, so the failure is recorded here and the test
            // goes on with NaN and flag -1.
            ADD_FAILURE() << out.message;
            return {cplx(nan, nan), -1};
        }
        return {value(out.outputs[0], 0), static_cast<int>(real_value(out.outputs[1], 0))};
    }

    static Module* module_;
};

inline Module* ModuleTest::module_ = nullptr;

}  // namespace gateway_test
