// The module under the floating-point environments a Windows host may run with: the x87
// precision control at 53 bits (the default of programs built with Microsoft's tools) or a
// hostile one (24-bit x87 precision, rounding toward zero, flush-to-zero, denormals-are-zero
// and unmasked exceptions). The module evaluates with IEEE defaults whatever the host's
// settings, gives the same bits as under the defaults, and hands the host's settings back.
#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host.hpp"

namespace {

using quorvane::host::Array;
using quorvane::host::Module;

struct Environment {
    unsigned short x87_control;
    unsigned int mxcsr;
};

Environment current() {
    Environment e;
    __asm__ volatile("fnstcw %0" : "=m"(e.x87_control));
    e.mxcsr = _mm_getcsr();
    return e;
}

void install(const Environment& e) {
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(e.x87_control));
    _mm_setcsr(e.mxcsr);
}

struct Point {
    double code, order, re, im, scaling;
};

// Overflow, NaN and pole answers, large orders and arguments (exp, log, pow, sin, cos of the C
// runtime), both half-planes, the Airy functions.
const Point points[] = {
    {74, 0.5, 3, 4, 0},        {89, 60, -900, 0, 1},     {72, 250, -900, -1.0 / 1024, 0},
    {73, 0, 800, 0, 0},        {73, 250, 779.4, -450, 1}, {75, 1, 0, 0, 0},
    {75, 250, 636.4, 636.4, 0}, {144, -1.5, -5e8, 0, 0},  {74, 3, std::nan(""), 1, 0},
    {65, 0, -7.25, 0, 0},      {65, 1, 200, 346.4, 1},   {66, 0, -57.9, -15.5, 0},
    {66, 1, 2, 3, 0},          {89, 0.25, 1e-300, 0, 0}, {74, 2.5, 1e-310, 1e-310, 0},
};

class FloatingPointEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module_ = Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
        ASSERT_NE(module_, nullptr) << error;
    }

    // The value and flag bits of every point, each evaluated with the environment `e` in
    // force around the call; checks that the call leaves `e` as it found it.
    std::vector<std::uint64_t> evaluate(const Environment& e) {
        std::vector<std::uint64_t> bits;
        const Environment outside = current();
        for (const Point& p : points) {
            Array code = quorvane::host::make_array(1, 1, false);
            Array order = quorvane::host::make_array(1, 1, false);
            Array z = quorvane::host::make_array(1, 1, true);
            Array scaling = quorvane::host::make_array(1, 1, false);
            vq_handle h[4] = {code.get(), order.get(), z.get(), scaling.get()};
            *VQGETPR(&h[0]) = p.code;
            *VQGETPR(&h[1]) = p.order;
            *VQGETPR(&h[2]) = p.re;
            *VQGETPI(&h[2]) = p.im;
            *VQGETPR(&h[3]) = p.scaling;
            const std::vector<vq_handle> inputs(h, h + 4);
            install(e);
            quorvane::host::CallOutcome out = module_->call(2, inputs);
            const Environment after = current();
            install(outside);
            EXPECT_EQ(after.x87_control, e.x87_control) << "x87 control word not restored";
            EXPECT_EQ(after.mxcsr & ~0x3fu, e.mxcsr & ~0x3fu) << "MXCSR not restored";
            if (out.failed) {
                ADD_FAILURE() << out.message;
                continue;
            }
            vq_handle values = out.outputs[0].get();
            vq_handle flags = out.outputs[1].get();
            for (double d : {*VQGETPR(&values), *VQGETPI(&values), *VQGETPR(&flags)}) {
                std::uint64_t b;
                std::memcpy(&b, &d, sizeof b);
                bits.push_back(b);
            }
        }
        return bits;
    }

    std::unique_ptr<Module> module_;
};

TEST_F(FloatingPointEnvironment, ResultsDoNotDependOnTheHostsSettings) {
    const Environment defaults = current();
    const std::vector<std::uint64_t> expected = evaluate(defaults);
    ASSERT_EQ(expected.size(), 3 * std::size(points));

    // Precision 53 bits (bits 8-9 = 10), as in a host built with Microsoft's tools.
    Environment msvc = defaults;
    msvc.x87_control = static_cast<unsigned short>((defaults.x87_control & ~0x0300u) | 0x0200u);
    EXPECT_EQ(evaluate(msvc), expected);

    // Precision 24 bits, rounding toward zero, overflow, zero-divide and invalid unmasked
    // (x87 and SSE), flush-to-zero and denormals-are-zero.
    Environment hostile;
    hostile.x87_control = static_cast<unsigned short>((defaults.x87_control & ~0x0f3fu) | 0x0c32u);
    hostile.mxcsr = (defaults.mxcsr & ~0xffffu) | 0x6000u | 0x8000u | 0x0040u | 0x1900u;
    EXPECT_EQ(evaluate(hostile), expected);
}

}  // namespace
