// Fuzz target: the public C++ API against the plug-in module. Any order and argument (the
// same mix of ordinary and extreme numbers as the gateway target), any function, plain or
// scaled, and sequences of 0 to 40 members with flag spans of the right size, none, or a wrong
// one. Checked (abort on violation):
// - a single value and its flag are bit-identical to the module's answer for the same element
//   (the API and the module run the same per-element code);
// - a sequence with a flag span of the right size has every member and flag bit-identical to
//   the module's table row for the same consecutive orders, and returns the first member's
//   flag; with no flag span the values are the same;
// - a flag span of the wrong size makes every member an input error (flag 1, NaN);
// - nothing is written outside the spans (the spans sit inside guarded buffers).
#include <fuzzer/FuzzedDataProvider.h>

#include <quorvane/quorvane.hpp>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "host.hpp"

namespace {

using quorvane::Flag;
using quorvane::Scaling;
using cplx = std::complex<double>;

const quorvane::host::Module* module_ = nullptr;

[[noreturn]] void violation(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "api_fuzz: invariant violated: %s %s\n", what, detail.c_str());
    std::abort();
}

#define CHECK(cond, ...)                              \
    do {                                              \
        if (!(cond)) violation(#cond, ##__VA_ARGS__); \
    } while (0)

std::string text(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

double pick_number(FuzzedDataProvider& data) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr double specials[] = {0.0,  -0.0,   1.0,    -1.0,   0.5,     -0.5,   2.5,    -2.5,
                                          85.92, 86.0,  -85.9,  100.5,  500.0,   1e6,    1e300,  -1e300,
                                          1e-300, -1e-300, 4.9e-324, inf, -inf,  nan,    1e9,    710.0,
                                          -710.0, 32768.5, 1.0737e9};
    switch (data.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: return specials[data.ConsumeIntegralInRange<std::size_t>(0, std::size(specials) - 1)];
        case 1: return data.ConsumeFloatingPointInRange<double>(-40.0, 40.0);
        case 2: return static_cast<double>(data.ConsumeIntegralInRange<int>(-600, 600)) * 0.5;
        case 3: {
            const double m = data.ConsumeFloatingPointInRange<double>(-1.0, 1.0);
            return std::ldexp(m, data.ConsumeIntegralInRange<int>(-1080, 1030));
        }
        default: return data.ConsumeFloatingPoint<double>();
    }
}

bool same_bits(double a, double b) {
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || (std::isnan(a) && std::isnan(b));
}

bool same(cplx a, cplx b) { return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag()); }

// The module's answer: a table row (count > 1, NU a row, Z a scalar) or one element.
void module_row(int code, double nu, cplx z, bool scaled, int count, std::vector<cplx>& values,
                std::vector<int>& flags) {
    using quorvane::host::make_array;
    auto c = make_array(1, 1, false), n = make_array(1, count, false), zz = make_array(1, 1, true),
         s = make_array(1, 1, false);
    vq_handle ch = c.get(), nh = n.get(), zh = zz.get(), sh = s.get();
    VQGETPR(&ch)[0] = code;
    for (int j = 0; j < count; ++j) VQGETPR(&nh)[j] = j == 0 ? nu : nu + j;  // keeps -0
    VQGETPR(&zh)[0] = z.real();
    VQGETPI(&zh)[0] = z.imag();
    VQGETPR(&sh)[0] = scaled ? 1.0 : 0.0;
    const auto outcome = module_->call(2, {ch, nh, zh, sh});
    values.clear();
    flags.clear();
    if (outcome.failed) return;  // orders that do not step by 1 (nu huge): no table
    vq_handle v = outcome.outputs[0].get(), f = outcome.outputs[1].get();
    for (int j = 0; j < count; ++j) {
        values.emplace_back(VQGETPR(&v)[j], VQGETPI(&v)[j]);
        flags.push_back(static_cast<int>(VQGETPR(&f)[j]));
    }
}

using Single = cplx (*)(double, cplx, Scaling, Flag*);
using Sequence = Flag (*)(double, cplx, std::span<cplx>, Scaling, std::span<Flag>);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    module_ = quorvane::host::Module::open(QUORVANE_MODULE_DIR, "quorvane", error).release();
    if (module_ == nullptr) {
        std::fprintf(stderr, "api_fuzz: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    static constexpr int codes[] = {74, 89, 73, 75, 72, 144, 65, 66};
    static const Single singles[] = {quorvane::besselj, quorvane::bessely, quorvane::besseli,
                                     quorvane::besselk, quorvane::hankel1, quorvane::hankel2};
    static const Sequence sequences[] = {quorvane::besselj, quorvane::bessely, quorvane::besseli,
                                         quorvane::besselk, quorvane::hankel1, quorvane::hankel2};
    const int which = data.ConsumeIntegralInRange<int>(0, 7);
    const int code = codes[which];
    const bool scaled = data.ConsumeBool();
    const Scaling scaling = scaled ? Scaling::scaled : Scaling::plain;
    const double nu = pick_number(data);
    const cplx z(pick_number(data), data.ConsumeBool() ? 0.0 : pick_number(data));
    const std::string where = "code " + std::to_string(code) + " nu " + text(nu) + " z (" + text(z.real()) + "," +
                              text(z.imag()) + ") scaled " + std::to_string(scaled);

    // Single value against the module's element.
    std::vector<cplx> expected;
    std::vector<int> expected_flags;
    Flag flag = Flag::normal;
    cplx v;
    if (code == 65 || code == 66) {
        // The derivative selector is an int here; the module truncates NU toward zero.
        const int derivative = data.ConsumeIntegralInRange<int>(-1, 2);
        v = code == 65 ? quorvane::airyai(z, derivative, scaling, &flag) : quorvane::airybi(z, derivative, scaling, &flag);
        module_row(code, derivative, z, scaled, 1, expected, expected_flags);
        CHECK(expected.size() == 1);
        CHECK(same(v, expected[0]) && static_cast<int>(flag) == expected_flags[0], where);
        return 0;
    }
    v = singles[which](nu, z, scaling, &flag);
    module_row(code, nu, z, scaled, 1, expected, expected_flags);
    CHECK(expected.size() == 1);
    CHECK(same(v, expected[0]) && static_cast<int>(flag) == expected_flags[0],
          where + " api (" + text(v.real()) + "," + text(v.imag()) + ") flag " + std::to_string(static_cast<int>(flag)) +
              " module (" + text(expected[0].real()) + "," + text(expected[0].imag()) + ") flag " +
              std::to_string(expected_flags[0]));

    // A sequence inside guarded buffers.
    const int count = data.ConsumeIntegralInRange<int>(0, 40);
    const int flag_mode = data.ConsumeIntegralInRange<int>(0, 3);  // 0 none, 1 right, 2 short, 3 long
    const int flag_count = flag_mode == 0 ? 0 : flag_mode == 1 ? count : flag_mode == 2 ? count - 1 : count + 1;
    constexpr int guard = 4;
    const cplx guard_value(-12345.0, 6789.0);
    std::vector<cplx> out(count + 2 * guard, guard_value);
    std::vector<Flag> flags(std::max(flag_count, 0) + 2 * guard, static_cast<Flag>(77));
    const std::span<cplx> out_span(out.data() + guard, count);
    const std::span<Flag> flag_span(flags.data() + guard, std::max(flag_count, 0));
    const Flag first = sequences[which](nu, z, out_span, scaling, flag_span);
    for (int g = 0; g < guard; ++g) {
        CHECK(same(out[g], guard_value) && same(out[guard + count + g], guard_value), "write outside the values");
        CHECK(flags[g] == static_cast<Flag>(77) && flags[guard + std::max(flag_count, 0) + g] == static_cast<Flag>(77),
              "write outside the flags");
    }
    if (count == 0) return 0;
    if (flag_count != count && flag_count > 0) {
        for (int j = 0; j < count; ++j) CHECK(std::isnan(out_span[j].real()), "wrong flag span: " + where);
        for (int j = 0; j < flag_count; ++j) CHECK(flag_span[j] == Flag::input_error, "wrong flag span: " + where);
        CHECK(first == Flag::input_error, where);
        return 0;
    }
    module_row(code, nu, z, scaled, count, expected, expected_flags);
    if (expected.empty()) return 0;  // the module refuses orders that do not step by 1
    for (int j = 0; j < count; ++j) {
        CHECK(same(out_span[j], expected[j]), where + " member " + std::to_string(j));
        if (flag_count == count) CHECK(static_cast<int>(flag_span[j]) == expected_flags[j], where + " member flag");
    }
    CHECK(static_cast<int>(first) == expected_flags[0], where + " returned flag");
    return 0;
}
