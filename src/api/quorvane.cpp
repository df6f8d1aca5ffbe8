// The public C++ API: each function runs one element through the same per-element dispatch and
// member finishing as the plug-in gateway, so values and flags are those of the module.
#include "quorvane/quorvane.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"
#include "methods/real_airy.hpp"
#include "select/real_airy_region.hpp"
#include "select/real_general_region.hpp"
#include "select/regions.hpp"
#include "select/real_order01_jy_region.hpp"
#include "select/half_integer_region.hpp"
#include "select/real_order01_ik_region.hpp"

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

// J and Y of order 0 and 1 at real x: the value of the real-axis forms straight away, by the
// same predicate, flag rule and forms as the drivers (select/real_order01_jy_region.hpp), since
// the per-element dispatch costs several times the evaluation there. true: value and flag set.
inline bool real_axis_order01(int code, double order, complex z, Scaling scaling, Flag* flag,
                              complex& value) {
    if (code != detail::code_bessel_j && code != detail::code_bessel_y) return false;
    double v = 0.0;
    if (!detail::real_order01_jy_value(code == detail::code_bessel_y, z, order,
                                       scaling_selector(scaling), v)) {
        return false;
    }
    if (flag != nullptr) *flag = Flag::normal;
    value = complex(v, 0.0);
    return true;
}

// Ai, Ai', Bi, Bi' at real x inside the real-axis Airy region: the method's value straight
// away, by the same input rules and predicate as the drivers (select/real_airy_region.hpp;
// their flag there is 0 and the value is what finish_member would write: real with Im +0, or
// complex for scaled Ai, Ai' on x < 0), since the per-element dispatch costs about as much as
// the evaluation there. true: value and flag set.
inline bool real_axis_airy(bool bi, int derivative, complex z, Scaling scaling, Flag* flag,
                           complex& value) {
    const detail::Scaling s = scaling_selector(scaling);
    if ((derivative != 0 && derivative != 1) || !detail::is_valid(s) ||
        !detail::real_airy_region(z, s)) {
        return false;
    }
    value = bi ? detail::real_airy_bi(z.real(), derivative, s)
               : detail::real_airy_ai(z.real(), derivative, s);
    if (flag != nullptr) *flag = Flag::normal;
    return true;
}

// I and K of orders 0 and 1 and the half-integer orders at real x > 0, likewise straight from
// their regions (select/real_order01_ik_region.hpp, select/half_integer_region.hpp), which
// answer only where the drivers' flag is 0, or for plain I (orders 0, 1/2, 1) past exp_limit
// with the drivers' overflow (flag 2, finished as every member is). None of the per-element dispatch's special
// cases (z = 0 or NaN, negative orders, input errors) arises there. true: value and flag set.
inline bool real_axis_ik_half(int code, double order, complex z, Scaling scaling, Flag* flag,
                              complex& value) {
    if (!(z.imag() == 0.0 && z.real() > 0.0)) return false;
    using detail::Family;
    using detail::HalfFamily;
    const detail::Scaling s = scaling_selector(scaling);
    int f = 0;
    bool taken = false;
    switch (code) {
        case detail::code_bessel_i:
            taken = detail::real_order01_ik_entry(Family::i, order, z, s, value, f) ||
                    detail::half_integer_entry(HalfFamily::i, order, z, s, value, f);
            break;
        case detail::code_bessel_k:
            taken = detail::real_order01_ik_entry(Family::k, order, z, s, value, f) ||
                    detail::half_integer_entry(HalfFamily::k, order, z, s, value, f);
            break;
        case detail::code_bessel_j: taken = detail::half_integer_entry(HalfFamily::j, order, z, s, value, f); break;
        case detail::code_bessel_y: taken = detail::half_integer_entry(HalfFamily::y, order, z, s, value, f); break;
        default: break;
    }
    if (!taken) return false;
    if (f != 0) value = detail::finish_member(code, order, s, z, value, f);
    if (flag != nullptr) *flag = static_cast<Flag>(f);
    return true;
}

// J, Y, I, K of general order at real x > 0 (one value), likewise straight from the real-axis
// region of general order (select/real_general_region.hpp) with the flag the drivers give
// there (that of |z| = x and the order: 0 or 3 in the region), asked after the regions above
// as the drivers ask it; what it declines goes through the per-element dispatch. K takes the
// order as its driver does (below 1e-150 it is 0, which the region leaves out).
inline bool real_axis_general(int code, double order, complex z, Scaling scaling, Flag* flag,
                              complex& value) {
    const detail::Scaling s = scaling_selector(scaling);
    // From x = 1e-300 up: below the underflow limit (about 2.2e-305) the K and Y drivers
    // answer flag 2 before any evaluation.
    if (!detail::is_valid(s) || !(z.imag() == 0.0 && z.real() >= 1e-300)) return false;
    const double nu = (code == detail::code_bessel_k) ? detail::k_evaluation_order(order) : order;
    const int f = detail::real_axis_significance_flag(z.real(), nu);
    if (!detail::real_general_request(z, nu, 1, f)) return false;
    double v = 0.0;
    bool taken = false;
    switch (code) {
        case detail::code_bessel_j: taken = detail::real_j_value(nu, z.real(), v); break;
        case detail::code_bessel_y: taken = detail::real_y_value(nu, z.real(), v); break;
        case detail::code_bessel_i: taken = detail::real_i_value(nu, z.real(), s, v); break;
        case detail::code_bessel_k: taken = detail::real_k_value(nu, z.real(), s, v); break;
        default: break;
    }
    if (!taken) return false;
    value = complex(v, 0.0);
    if (flag != nullptr) *flag = static_cast<Flag>(f);
    return true;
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
        complex value;                                                                         \
        if (real_axis_order01(code, nu, z, scaling, flag, value)) return value;                \
        if (real_axis_ik_half(code, nu, z, scaling, flag, value)) return value;                \
        if (real_axis_general(code, nu, z, scaling, flag, value)) return value;                \
        return single_value(code, nu, z, scaling, flag);                                       \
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
    complex value;
    if (real_axis_airy(false, derivative, z, scaling, flag, value)) return value;
    return single_value(detail::code_airy_ai, static_cast<double>(derivative), z, scaling, flag);
}

std::complex<double> airybi(std::complex<double> z, int derivative, Scaling scaling, Flag* flag) {
    complex value;
    if (real_axis_airy(true, derivative, z, scaling, flag, value)) return value;
    return single_value(detail::code_airy_bi, static_cast<double>(derivative), z, scaling, flag);
}

}  // namespace quorvane
