// The public C++ API: each function runs one element through the same per-element dispatch and
// member finishing as the plug-in gateway, so values and flags are those of the module.
#include "quorvane/quorvane.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"
#include "gateway/real_axis_entry.hpp"

namespace quorvane {

namespace {

using detail::complex;

// The core's Scaling of the public one: plain and scaled as they are; any other value of Scaling
// (a cast integer) is the invalid selector, answered with flag 1 like every input error.
detail::Scaling scaling_selector(Scaling scaling) {
    switch (scaling) {
        case Scaling::plain:
            return detail::Scaling::plain;
        case Scaling::scaled:
            return detail::Scaling::scaled;
    }
    return detail::invalid_scaling;
}

complex single_value(int code, double order, complex z, Scaling scaling, Flag* flag) {
    complex result[1] = {}, first[1] = {}, second[1] = {}, scratch[1] = {};
    int member_flag[1] = {0};
    detail::dispatch_element({code, z, order, scaling_selector(scaling)},
                             {result, member_flag, {first, second, scratch}});
    int written = member_flag[0];
    const complex value =
        detail::finish_member(code, order, scaling_selector(scaling), z, result[0], written);
    if (flag != nullptr) *flag = static_cast<Flag>(written);
    return value;
}

// One value: the real-axis regions first (gateway/real_axis_entry.hpp), then the per-element
// dispatch and member finishing.
// Inlined into each public function, so that its constant code selects its regions at compile
// time.
[[gnu::always_inline]] inline complex one_value(int code, double order, complex z, Scaling scaling,
                                                Flag* flag) {
    complex value;
    int f = 0;
    if (detail::real_axis_entry(code, order, z, scaling_selector(scaling), value, f)) {
        if (flag != nullptr) *flag = static_cast<Flag>(f);
        return value;
    }
    return single_value(code, order, z, scaling, flag);
}

// Work storage of one sequence: on the stack for short sequences, else allocated once per call
// (never inside the evaluation).
class SequenceStore {
public:
    explicit SequenceStore(std::size_t count) {
        if (count <= inline_members) {
            terms_ = inline_terms_;
            flags_ = inline_flags_;
        } else {
            heap_terms_.assign(3 * count, complex());
            heap_flags_.assign(count, 0);
            terms_ = heap_terms_.data();
            flags_ = heap_flags_.data();
        }
        count_ = count;
    }
    complex* first() { return terms_; }
    complex* second() { return terms_ + count_; }
    complex* scratch() { return terms_ + 2 * count_; }
    int* flags() { return flags_; }

private:
    static constexpr std::size_t inline_members = 32;
    complex inline_terms_[3 * inline_members] = {};
    int inline_flags_[inline_members] = {};
    std::vector<complex> heap_terms_;
    std::vector<int> heap_flags_;
    complex* terms_ = nullptr;
    int* flags_ = nullptr;
    std::size_t count_ = 0;
};

Flag sequence(int code, double order, complex z, std::span<complex> out, Scaling scaling,
              std::span<Flag> flags) {
    if (out.empty()) return Flag::normal;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const bool flags_mismatch = !flags.empty() && flags.size() != out.size();
    if (flags_mismatch || out.size() > static_cast<std::size_t>(INT32_MAX)) {
        for (complex& v : out) v = complex(nan, nan);
        for (Flag& f : flags) f = Flag::input_error;
        return Flag::input_error;
    }
    const int count = static_cast<int>(out.size());
    for (complex& v : out) v = complex();
    SequenceStore store(out.size());
    detail::dispatch_element({code, z, order, scaling_selector(scaling), count},
                             {out.data(), store.flags(), {store.first(), store.second(),
                                                          store.scratch()}});
    for (int i = 0; i < count; ++i) {
        int written = store.flags()[i];
        out[i] = detail::finish_member(code, order + i, scaling_selector(scaling), z, out[i],
                                       written);
        store.flags()[i] = written;
        if (!flags.empty()) flags[i] = static_cast<Flag>(written);
    }
    return static_cast<Flag>(store.flags()[0]);
}

}  // namespace

#define QUORVANE_BESSEL_FAMILY(name, code)                                                    \
    std::complex<double> name(double nu, std::complex<double> z, Scaling scaling, Flag* flag) { \
        return one_value(code, nu, z, scaling, flag);                                          \
    }                                                                                          \
    Flag name(double nu, std::complex<double> z, std::span<std::complex<double>> out,          \
              Scaling scaling, std::span<Flag> flags) {                                        \
        return sequence(code, nu, z, out, scaling, flags);                                     \
    }

QUORVANE_BESSEL_FAMILY(besselj, detail::code_bessel_j)
QUORVANE_BESSEL_FAMILY(bessely, detail::code_bessel_y)
QUORVANE_BESSEL_FAMILY(besseli, detail::code_bessel_i)
QUORVANE_BESSEL_FAMILY(besselk, detail::code_bessel_k)
QUORVANE_BESSEL_FAMILY(hankel1, detail::code_hankel_1)
QUORVANE_BESSEL_FAMILY(hankel2, detail::code_hankel_2)

#undef QUORVANE_BESSEL_FAMILY

std::complex<double> airyai(std::complex<double> z, int derivative, Scaling scaling, Flag* flag) {
    return one_value(detail::code_airy_ai, static_cast<double>(derivative), z, scaling, flag);
}

std::complex<double> airybi(std::complex<double> z, int derivative, Scaling scaling, Flag* flag) {
    return one_value(detail::code_airy_bi, static_cast<double>(derivative), z, scaling, flag);
}

}  // namespace quorvane
