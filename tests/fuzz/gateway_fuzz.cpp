// Fuzz target: the plug-in module through the host layer's loader. The input bytes choose the
// numbers of inputs and outputs, each input's shape (empty, scalar, row, column, matrix),
// realness, and values drawn from a mix of ordinary and extreme numbers; the call's outcome
// is checked against the gateway's rules (abort on any violation):
// - an argument error ends the call with its exact message and leaves no output and no block;
// - outputs have the shapes the pairing of NU with Z gives (table or elementwise);
// - every flag is an integer in 0..5; flags 1 and 5 show complex NaN and flag 2 +inf + 0i,
//   except that the imaginary part is exactly 0 on the real axis where the function is real
//   (Re z > 0 off the Hankel codes; Re z <= 0 the Airy codes, scaled Ai and Ai' at 0 only,
//   and J and I of integer order) and for a NaN z with Im z = 0 off the Hankel codes;
// - a NaN in z gives flag 5 (whatever the code); otherwise an unlisted code gives 0 + 0i
//   with flag 0;
// - code 68 gives the five machine constants exactly at output positions 1..5 (column
//   order, table columns included), flag 1 beyond;
// - a value with flag 0 or 3 is neither NaN nor infinite, except at z = 0 (whose special
//   values are infinite for some codes);
// - conjugate symmetry holds (a second call at conj Z, the Hankel kinds swapped);
// - every array and VQCALLOC block of the call is released.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host.hpp"

namespace {

using quorvane::host::Array;
using quorvane::host::CallOutcome;
using quorvane::host::Module;

const Module* module_ = nullptr;

[[noreturn]] void violation(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "gateway_fuzz: invariant violated: %s %s\n", what, detail.c_str());
    std::abort();
}

#define CHECK(cond, ...)                            \
    do {                                            \
        if (!(cond)) violation(#cond, ##__VA_ARGS__); \
    } while (0)

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A number from the mix: ordinary values, signed zeros, denormals, NaN, infinities, the ends
// of the double range, huge orders, integers, half-integers, raw bit patterns.
double pick_number(FuzzedDataProvider& data) {
    static constexpr double specials[] = {0.0,     -0.0,    1.0,     -1.0,   0.5,     -0.5,
                                          2.0,     -2.0,    1.5,     -1.5,   85.92,   85.0,
                                          86.0,    100.5,   500.0,   1e6,    -1e6,    1e300,
                                          -1e300,  1e-300,  -1e-300, 4.9e-324, -4.9e-324,
                                          2.2e-308, inf,    -inf,    nan,    1e9,     -1e9,
                                          1e15,    1e16,    1e17,    2147483648.0, -2147483649.0,
                                          1.7976931348623157e308, 700.0, 710.0, -710.0, 17.5,
                                          65.0,    66.0,    68.0,    72.0,   73.0,    74.0,
                                          75.0,    89.0,    144.0};
    switch (data.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
            return specials[data.ConsumeIntegralInRange<std::size_t>(0, std::size(specials) - 1)];
        case 1: return data.ConsumeFloatingPointInRange<double>(-40.0, 40.0);
        case 2: return static_cast<double>(data.ConsumeIntegralInRange<int>(-600, 600)) * 0.5;
        case 3: {
            const double m = data.ConsumeFloatingPointInRange<double>(-1.0, 1.0);
            return std::ldexp(m, data.ConsumeIntegralInRange<int>(-1080, 1030));
        }
        case 4: return data.ConsumeFloatingPoint<double>();
        default: {
            std::uint64_t bits = data.ConsumeIntegral<std::uint64_t>();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            return x;
        }
    }
}

struct Input {
    Array array;
    std::int32_t rows = 0, columns = 0;
    bool is_complex = false;
    std::vector<double> re, im;
};

void pick_shape(FuzzedDataProvider& data, std::int32_t& rows, std::int32_t& columns) {
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: rows = columns = 0; break;
        case 1: rows = 0; columns = data.ConsumeIntegralInRange<int>(0, 3); break;
        case 2: rows = data.ConsumeIntegralInRange<int>(1, 3); columns = 0; break;
        case 3:
        case 4: rows = columns = 1; break;
        case 5: rows = 1; columns = data.ConsumeIntegralInRange<int>(1, 6); break;
        case 6: rows = data.ConsumeIntegralInRange<int>(1, 6); columns = 1; break;
        default:
            rows = data.ConsumeIntegralInRange<int>(1, 3);
            columns = data.ConsumeIntegralInRange<int>(1, 3);
    }
}

Input make_input(FuzzedDataProvider& data, int position) {
    Input in;
    pick_shape(data, in.rows, in.columns);
    in.is_complex = data.ConsumeBool() && (position != 1 || data.ConsumeIntegralInRange<int>(0, 7) == 0);
    const int n = in.rows * in.columns;
    const bool consecutive = position == 1 && data.ConsumeBool();
    for (int k = 0; k < n; ++k) {
        double re;
        if (position == 0 && data.ConsumeIntegralInRange<int>(0, 7) != 0) {
            static constexpr double codes[] = {65, 66, 68, 72, 144, 73, 74, 75, 89, 88, 0, 74.9, -75};
            re = codes[data.ConsumeIntegralInRange<std::size_t>(0, std::size(codes) - 1)];
        } else if (position == 3 && data.ConsumeIntegralInRange<int>(0, 3) != 0) {
            re = data.ConsumeBool() ? 0.0 : 1.0;
        } else if (consecutive && k > 0) {
            re = in.re[k - 1] + 1.0;
        } else {
            re = pick_number(data);
        }
        in.re.push_back(re);
        if (in.is_complex) in.im.push_back(data.ConsumeBool() ? 0.0 : pick_number(data));
    }
    in.array = quorvane::host::make_array(in.rows, in.columns, in.is_complex);
    vq_handle h = in.array.get();
    for (int k = 0; k < n; ++k) {
        VQGETPR(&h)[k] = in.re[k];
        if (in.is_complex) VQGETPI(&h)[k] = in.im[k];
    }
    return in;
}

std::string text(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

bool listed(int code) {
    switch (code) {
        case 65: case 66: case 68: case 72: case 144: case 73: case 74: case 75: case 89: return true;
        default: return false;
    }
}

int truncated_code(double x) {
    if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int>(x);
    return 0;
}

void check_outcome(int asked, const std::vector<Input>& inputs, const CallOutcome& outcome) {
    const int n_in = static_cast<int>(inputs.size());
    CHECK(outcome.blocks_left == 0, "work blocks left by the module");
    CHECK(outcome.arrays_left == 0, "arrays created and not returned");
    // The argument errors, in the order the gateway tests them.
    const char* expected_error = nullptr;
    if (n_in < 3) {
        expected_error = "Not enough input arguments.";
    } else if (n_in > 4) {
        expected_error = "Too many input arguments.";
    } else if (inputs[1].is_complex) {
        expected_error = "NU must be real.";
    }
    std::int32_t order_count = 0, argument_count = 0;
    bool table = false;
    if (expected_error == nullptr) {
        order_count = inputs[1].rows * inputs[1].columns;
        argument_count = inputs[2].rows * inputs[2].columns;
        if (order_count > 0 && argument_count > 0) {
            table = order_count > 1 && ((inputs[1].rows == 1 && inputs[2].columns == 1) ||
                                        (inputs[1].columns == 1 && inputs[2].rows == 1));
            if (table) {
                for (int j = 1; j < order_count; ++j) {
                    const double step = inputs[1].re[j] - inputs[1].re[j - 1];
                    if (!(step == 1.0)) expected_error = "NU must be the same size as Z or a scalar.";
                }
            }
        }
    }
    if (expected_error != nullptr) {
        CHECK(outcome.failed, expected_error);
        CHECK(outcome.message == expected_error, outcome.message);
        CHECK(outcome.outputs.empty());
        return;
    }
    if (asked > 2) {
        // The module fills at most two outputs; the host refuses a call that leaves one unset.
        CHECK(outcome.failed && outcome.message == "Output 3 not assigned by the call.", outcome.message);
        CHECK(outcome.outputs.empty());
        return;
    }
    CHECK(!outcome.failed, outcome.message);
    const bool two = asked >= 2;
    CHECK(outcome.outputs.size() == (two ? 2u : 1u));
    vq_handle values = outcome.outputs[0].get();
    CHECK(values != nullptr);
    vq_handle flags = two ? outcome.outputs[1].get() : nullptr;
    CHECK(!two || flags != nullptr);
    if (order_count == 0 || argument_count == 0) {
        CHECK(VQGETM(&values) == order_count && VQGETN(&values) == argument_count);
        CHECK(VQISCOMPLEX(&values) == 0);
        if (two) CHECK(VQGETM(&flags) == order_count && VQGETN(&flags) == argument_count && VQISCOMPLEX(&flags) == 0);
        return;
    }
    const std::int32_t rows = table ? argument_count : inputs[2].rows;
    const std::int32_t columns = table ? order_count : inputs[2].columns;
    CHECK(VQGETM(&values) == rows && VQGETN(&values) == columns && VQISCOMPLEX(&values) == 1);
    if (two) CHECK(VQGETM(&flags) == rows && VQGETN(&flags) == columns && VQISCOMPLEX(&flags) == 0);
    const int code = truncated_code(inputs[0].re[0]);
    const bool hankel = code == 72 || code == 144;
    // Scaled when the scaling argument truncates, with 1 added, to the selector 2.
    const double scaling_argument =
        inputs.size() == 4 && !inputs[3].re.empty() ? inputs[3].re[0] + 1.0 : 1.0;
    const bool scaled = scaling_argument >= 2.0 && scaling_argument < 3.0;
    const std::int32_t count = table ? order_count : 1;
    const double* re = VQGETPR(&values);
    const double* im = VQGETPI(&values);
    const double* fl = two ? VQGETPR(&flags) : nullptr;
    for (std::int32_t k = 0; k < argument_count; ++k) {
        const double zr = inputs[2].re[k];
        const double zi = inputs[2].is_complex ? inputs[2].im[k] : 0.0;
        const bool z_nan = std::isnan(zr) || std::isnan(zi);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int64_t p = k + static_cast<std::int64_t>(i) * argument_count;
            const double vr = re[p], vi = im[p];
            const double order = table ? inputs[1].re[0] + i
                                       : inputs[1].re[order_count > 1 && k < order_count ? k : 0];
            const std::string where = "code " + std::to_string(code) + " order " + text(order) + " scaling " +
                                      (inputs.size() == 4 && !inputs[3].re.empty() ? text(inputs[3].re[0]) : std::string("-")) +
                                      " element " + std::to_string(k) + " member " + std::to_string(i) + " z=(" +
                                      text(zr) + "," + text(zi) + ") value=(" + text(vr) + "," + text(vi) + ")";
            // The order the gateway gives an element that has none is 0.
            const double member_order =
                !table && order_count > 1 && k >= order_count ? 0.0 : order;
            bool real_function = false;
            if (zi == 0.0 && !z_nan) {
                if (zr > 0.0) real_function = !hankel;
                else if (code == 66) real_function = true;
                else if (code == 65) real_function = !scaled || zr == 0.0;
                else if (code == 74 || code == 73)
                    real_function = std::trunc(member_order) == member_order;
            }
            const bool clean_imag = real_function || (!hankel && z_nan && zi == 0.0);
            if (clean_imag) CHECK(vi == 0.0, where);
            if (!listed(code) && !z_nan) {
                CHECK(vr == 0.0 && vi == 0.0, where);
                if (two) CHECK(fl[p] == 0.0, where);
                continue;
            }
            if (!two) continue;
            const double f = fl[p];
            CHECK(f == 0.0 || f == 1.0 || f == 2.0 || f == 3.0 || f == 4.0 || f == 5.0, where);
            if (z_nan) CHECK(f == 5.0, where);
            // Code 68: the constant of the member's own output position p (column order).
            if (code == 68 && !z_nan && p >= 5) {
                CHECK(f == 1.0, where);  // no constant beyond position 5
            }
            if (f == 1.0 || f == 5.0) {
                CHECK(std::isnan(vr) && (clean_imag || std::isnan(vi)), where);
            } else if (f == 2.0) {
                CHECK(vr == inf && vi == 0.0, where);
            } else if (code == 68 && !z_nan) {
                // The machine constants at positions 1..5; none beyond.
                static constexpr double constants[] = {2.2250738585072014e-308, 1.7976931348623157e308,
                                                       1.1102230246251565e-16, 2.220446049250313e-16,
                                                       0.30102999566398120};
                CHECK(p < 5 && f == 0.0 && vr == constants[p] && vi == 0.0, where);
            } else {
                const bool z_zero = zr == 0.0 && zi == 0.0;
                // An infinite part with flag 0 or 3 is a special value at z = 0 (the
                // overflow of a value is flag 2).
                if (!z_zero) CHECK(std::isfinite(vr) || std::isnan(vr) || f == 4.0, "infinite value " + where);
                if (!z_zero) CHECK(std::isfinite(vi) || std::isnan(vi) || f == 4.0, "infinite value " + where);
                // Flag 4 says the value has no significance left: NaN is allowed there.
                if (f != 4.0)
                    CHECK(!std::isnan(vr) && !std::isnan(vi), "NaN value with flag " + text(f) + " " + where);
            }
        }
    }
}

// Conjugate symmetry: f(nu, conj z) = conj f(nu, z) with the same flag for J, Y, I, K, Ai, Bi
// and the derivatives, and H1(nu, conj z) = conj H2(nu, z), at every element off the real axis,
// for finite z: a second call at conj Z (the Hankel kinds swapped) agrees to 1e-12 (mostly to
// the last bit).
void check_conjugate(const std::vector<Input>& inputs, const CallOutcome& outcome) {
    if (outcome.failed || outcome.outputs.size() != 2 || inputs.size() < 3 || !inputs[2].is_complex) return;
    const int code = truncated_code(inputs[0].re[0]);
    int mirrored_code = code;
    if (code == 72) mirrored_code = 144;
    if (code == 144) mirrored_code = 72;
    if (!listed(code) || code == 68) return;
    const Input& z = inputs[2];
    Array code_array = quorvane::host::make_array(1, 1, false);
    Array conj_z = quorvane::host::make_array(z.rows, z.columns, true);
    vq_handle ch = code_array.get(), zh = conj_z.get();
    VQGETPR(&ch)[0] = static_cast<double>(mirrored_code);
    const int n = z.rows * z.columns;
    for (int k = 0; k < n; ++k) {
        VQGETPR(&zh)[k] = z.re[k];
        VQGETPI(&zh)[k] = -z.im[k];
    }
    std::vector<vq_handle> handles = {ch, inputs[1].array.get(), zh};
    if (inputs.size() == 4) handles.push_back(inputs[3].array.get());
    const CallOutcome mirrored = module_->call(2, handles);
    CHECK(!mirrored.failed, mirrored.message);
    vq_handle a = outcome.outputs[0].get(), af = outcome.outputs[1].get();
    vq_handle b = mirrored.outputs[0].get(), bf = mirrored.outputs[1].get();
    const std::int64_t members = static_cast<std::int64_t>(VQGETM(&a)) * VQGETN(&a);
    CHECK(members == static_cast<std::int64_t>(VQGETM(&b)) * VQGETN(&b));
    const std::int32_t rows = VQGETM(&a);
    for (std::int64_t p = 0; p < members; ++p) {
        // Row p mod rows is element k of Z (in both the table and the elementwise case).
        const std::int64_t k = rows == n ? p % rows : p;
        if (k >= n) continue;
        const double zi = z.im[k];
        // An infinite part is not a point the functions are evaluated at: the answer there is
        // a flag without a value (2, 4 or 5), which need not agree between z and conj z.
        if (!(zi != 0.0) || !std::isfinite(z.re[k]) || !std::isfinite(zi)) continue;
        const double ar = VQGETPR(&a)[p], ai = VQGETPI(&a)[p], br = VQGETPR(&b)[p], bi = VQGETPI(&b)[p];
        const std::string where = "conjugate symmetry, code " + std::to_string(code) + " z=(" + text(z.re[k]) +
                                  "," + text(zi) + ") order " + text(inputs[1].re[0]) + " value (" + text(ar) +
                                  "," + text(ai) + ") mirrored (" + text(br) + "," + text(bi) + ") flags " +
                                  text(VQGETPR(&af)[p]) + " " + text(VQGETPR(&bf)[p]);
        CHECK(VQGETPR(&af)[p] == VQGETPR(&bf)[p], where);
        const bool both_nan = (std::isnan(ar) || std::isnan(ai)) && (std::isnan(br) || std::isnan(bi));
        if (both_nan) continue;
        const double size_a = std::hypot(ar, ai), size_b = std::hypot(br, bi);
        // Near the ends of the range the values are formed through logarithms (relative error
        // of about 1e-13) and may be set to 0 below the underflow limit; elsewhere the two
        // calls agree to the last bits.
        if (size_a < 1e-280 || size_b < 1e-280 || !(size_a < 1e280) || !(size_b < 1e280)) {
            CHECK(!std::isnan(size_a) && !std::isnan(size_b), where);
            continue;
        }
        CHECK(std::hypot(ar - br, ai + bi) <= 1e-12 * std::max(size_a, size_b), where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    module_ = Module::open(QUORVANE_MODULE_DIR, "quorvane", error).release();
    if (module_ == nullptr) {
        std::fprintf(stderr, "gateway_fuzz: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int asked = data.ConsumeIntegralInRange<int>(0, 6) == 6 ? data.ConsumeIntegralInRange<int>(0, 6)
                                                                   : data.ConsumeIntegralInRange<int>(1, 2);
    // Mostly three or four inputs; sometimes any count from 0 to 6.
    const int draw = data.ConsumeIntegralInRange<int>(0, 9);
    const int n_in = draw <= 6 ? draw : (draw <= 8 ? 3 : 4);
    std::vector<Input> inputs;
    for (int i = 0; i < n_in; ++i) inputs.push_back(make_input(data, i));
    // Argument 1 is read through its first element: an empty one reads as 0 (unlisted).
    if (n_in >= 1 && inputs[0].re.empty()) inputs[0].re.push_back(0.0);
    std::vector<vq_handle> handles;
    for (const Input& in : inputs) handles.push_back(in.array.get());
    const bool conjugate_check = data.ConsumeBool();

    const long arrays_before = quorvane::host::live_arrays();
    const long blocks_before = quorvane::host::live_blocks();
    {
        const CallOutcome outcome = module_->call(asked, handles);
        CHECK(quorvane::host::live_blocks() == blocks_before, "VQCALLOC blocks alive after the call");
        CHECK(quorvane::host::live_arrays() == arrays_before + static_cast<long>(outcome.outputs.size()),
              "arrays alive after the call");
        check_outcome(asked, inputs, outcome);
        if (conjugate_check) check_conjugate(inputs, outcome);
    }
    CHECK(quorvane::host::live_arrays() == arrays_before, "outputs not released");
    return 0;
}
