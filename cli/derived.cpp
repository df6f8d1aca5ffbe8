// The command's derived functions, evaluated through the C++ API with the module's shape rules
// (see derived.hpp).
#include "derived.hpp"

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <new>

#include <quorvane/quorvane.hpp>

namespace quorvane::cli {

using complex = std::complex<double>;
using Single = complex (*)(double, complex, quorvane::Scaling, quorvane::Flag*);
using Sequence = quorvane::Flag (*)(double, complex, std::span<complex>, quorvane::Scaling,
                                    std::span<quorvane::Flag>);

// One entry of the table below: a name and two overloads of one API function. `single` returns the
// value at one order and reports its flag through the pointer; `sequence` takes only the first
// order and fills the spans with the values and flags of consecutive orders.
struct DerivedFunction {
    const char* name;
    Single single;
    Sequence sequence;
};

namespace {

// The same identifier is given twice on purpose: the pointer type of each member selects the
// overload, so a function can be listed only if it has both signatures.
#define QV_DERIVED(name, f) {name, quorvane::f, quorvane::f}
constexpr DerivedFunction table[] = {
    QV_DERIVED("jp", besselj_prime),       QV_DERIVED("yp", bessely_prime),
    QV_DERIVED("ip", besseli_prime),       QV_DERIVED("kp", besselk_prime),
    QV_DERIVED("h1p", hankel1_prime),      QV_DERIVED("h2p", hankel2_prime),
    QV_DERIVED("sj", sph_besselj),         QV_DERIVED("sy", sph_bessely),
    QV_DERIVED("si", sph_besseli),         QV_DERIVED("sk", sph_besselk),
    QV_DERIVED("sh1", sph_hankel1),        QV_DERIVED("sh2", sph_hankel2),
    QV_DERIVED("sjp", sph_besselj_prime),  QV_DERIVED("syp", sph_bessely_prime),
    QV_DERIVED("sip", sph_besseli_prime),  QV_DERIVED("skp", sph_besselk_prime),
    QV_DERIVED("sh1p", sph_hankel1_prime), QV_DERIVED("sh2p", sph_hankel2_prime),
    QV_DERIVED("psi", riccati_psi),        QV_DERIVED("xi", riccati_xi),
    QV_DERIVED("psip", riccati_psi_prime), QV_DERIVED("xip", riccati_xi_prime),
};
#undef QV_DERIVED

// Only `text` is folded to lower case, so the names in the table must be lower case themselves. A
// text that is too short fails inside the loop.
bool same_name(std::string_view text, const char* name) {
    std::size_t i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != name[i]) return false;
    }
    // Rejects a longer text that merely begins with the name: "sjp" against "sj" leaves i at 2
    // while the size is 3.
    return i == text.size();
}

quorvane::host::CallOutcome failure(const char* message) {
    quorvane::host::CallOutcome outcome;
    outcome.failed = true;
    outcome.message = message;
    return outcome;
}

// The scaling the module reads from SCALE: trunc(SCALE + 1) = 1 plain, 2 scaled; anything else
// (also NaN and values beyond 32 bits) an invalid selector, which the API answers with flag 1.
quorvane::Scaling scaling_of(const std::vector<vq_handle>& inputs) {
    if (inputs.size() < 4) return quorvane::Scaling::plain;
    vq_handle s = inputs[3];
    // The truncation is toward zero, after the addition: a SCALE of 0.9 gives trunc(1.9) = 1,
    // plain, while -0.5 gives trunc(0.5) = 0, which is invalid.
    const double selector = std::trunc(VQGETSCALAR(&s) + 1.0);
    if (selector == 1.0) return quorvane::Scaling::plain;
    if (selector == 2.0) return quorvane::Scaling::scaled;
    return static_cast<quorvane::Scaling>(-1);
}

}  // namespace

// The pointer returned refers to the constant table, so it stays valid for the whole run and the
// caller has nothing to free.
const DerivedFunction* derived_function(std::string_view name) {
    for (const DerivedFunction& f : table)
        if (same_name(name, f.name)) return &f;
    return nullptr;
}

// This list is written out separately from the table; a name added to one must be added to the
// other.
const char* derived_function_names() {
    return "jp yp ip kp h1p h2p sj sy si sk sh1 sh2 sjp syp sip skp sh1p sh2p psi xi psip xip";
}

quorvane::host::CallOutcome call_derived(const DerivedFunction& function,
                                         const std::vector<vq_handle>& inputs) {
    if (inputs.size() < 3) return failure("Not enough input arguments.");
    if (inputs.size() > 4) return failure("Too many input arguments.");
    vq_handle nu = inputs[1];
    vq_handle z = inputs[2];
    if (VQISCOMPLEX(&nu) == 1) return failure("NU must be real.");
    const std::int32_t nu_rows = VQGETM(&nu), nu_columns = VQGETN(&nu);
    const std::int32_t z_rows = VQGETM(&z), z_columns = VQGETN(&z);
    // The products are formed in 64 bits because two 32-bit dimensions can multiply to more than
    // 32 bits hold.
    const std::int64_t order_count = static_cast<std::int64_t>(nu_rows) * nu_columns;
    const std::int64_t argument_count = static_cast<std::int64_t>(z_rows) * z_columns;
    const quorvane::Scaling scaling = scaling_of(inputs);
    quorvane::host::CallOutcome outcome;
    if (order_count == 0 || argument_count == 0) {
        outcome.outputs.push_back(quorvane::host::make_array(static_cast<std::int32_t>(order_count),
                                                             static_cast<std::int32_t>(argument_count), false));
        outcome.outputs.push_back(quorvane::host::make_array(static_cast<std::int32_t>(order_count),
                                                             static_cast<std::int32_t>(argument_count), false));
        return outcome;
    }
    const double* orders = VQGETPR(&nu);
    const double* z_real = VQGETPR(&z);
    // A null pointer marks a real Z; the loop below then takes 0 as each imaginary part.
    const double* z_imag = VQISCOMPLEX(&z) == 1 ? VQGETPI(&z) : nullptr;
    // Several orders make a table only when NU and Z lie in different directions or Z is a scalar:
    // a 1 x 3 NU with a 4 x 1 Z gives a 4 x 3 table, but with a 1 x 3 Z it pairs the elements one
    // by one.
    const bool table_case = order_count > 1 && ((nu_rows == 1 && z_columns == 1) ||
                                                (nu_columns == 1 && z_rows == 1));
    // The sequence call is given orders[0] alone, so the others must follow in exact steps of 1,
    // as 0.5 1.5 2.5 do. The negated comparison also refuses a NaN order.
    if (table_case)
        for (std::int64_t j = 1; j < order_count; ++j)
            if (!(orders[j] - orders[j - 1] == 1.0)) return failure("NU must be the same size as Z or a scalar.");
    const std::int32_t rows = table_case ? static_cast<std::int32_t>(argument_count) : z_rows;
    const std::int32_t columns = table_case ? static_cast<std::int32_t>(order_count) : z_columns;
    quorvane::host::Array values = quorvane::host::make_array(rows, columns, true);
    quorvane::host::Array flags = quorvane::host::make_array(rows, columns, false);
    if (!values || !flags) throw std::bad_alloc();
    vq_handle hv = values.get(), hf = flags.get();
    double* out_re = VQGETPR(&hv);
    double* out_im = VQGETPI(&hv);
    double* out_flag = VQGETPR(&hf);
    // Room for the sequence of one argument, reused for the next one; both vectors stay empty when
    // no table is built.
    std::vector<complex> member(table_case ? static_cast<std::size_t>(order_count) : 0);
    std::vector<quorvane::Flag> member_flag(member.size());
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (std::int64_t k = 0; k < argument_count; ++k) {
        const complex zk(z_real[k], z_imag != nullptr ? z_imag[k] : 0.0);
        if (table_case) {
            function.sequence(orders[0], zk, member, scaling, member_flag);
            for (std::int64_t i = 0; i < order_count; ++i) {
                // The arrays are stored column by column, so the orders of one argument lie
                // argument_count apart: with 4 arguments, k = 1 and i = 2 give position 9, the
                // second row of the third column.
                const std::int64_t position = k + i * argument_count;
                out_re[position] = member[i].real();
                out_im[position] = member[i].imag();
                out_flag[position] = static_cast<double>(member_flag[i]);
            }
            continue;
        }
        // These initial values are the answer of an element that has no order.
        complex v(nan, nan);
        quorvane::Flag flag = quorvane::Flag::input_error;
        // A single order serves every element; otherwise orders and arguments pair by storage
        // position, whatever their shapes. With 2 orders and a 2 x 2 Z, elements 2 and 3 keep the
        // NaN, and orders beyond the last argument are not read.
        if (order_count == 1 || k < order_count) v = function.single(orders[order_count == 1 ? 0 : k], zk, scaling, &flag);
        out_re[k] = v.real();
        out_im[k] = v.imag();
        out_flag[k] = static_cast<double>(flag);
    }
    outcome.outputs.push_back(std::move(values));
    outcome.outputs.push_back(std::move(flags));
    return outcome;
}

}  // namespace quorvane::cli
