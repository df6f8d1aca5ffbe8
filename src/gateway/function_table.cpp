// function_table: the entries of the function codes. Codes 65, 66 and 68 give one value per
// evaluation: the Airy functions with the derivative selector trunc(order), the machine
// constant of the member's output position; the Bessel and Hankel codes evaluate sequences of
// orders at any real order.
#include <limits>

#include "functions/functions.hpp"
#include "gateway/function_table.hpp"
#include "gateway/gateway.hpp"

namespace quorvane::detail {

namespace {

// The drivers' underflow count is reported for every call but not used by the gateway.
void airy_ai_member(complex z, double order, Scaling scaling, long long, complex& value,
                    int& flag) {
    int underflow_count = 0;
    flag = 0;
    airy_ai(z, guarded_truncate(order, invalid_derivative), scaling, value, underflow_count, flag);
}

void airy_bi_member(complex z, double order, Scaling scaling, long long, complex& value,
                    int& flag) {
    flag = 0;
    airy_bi(z, guarded_truncate(order, invalid_derivative), scaling, value, flag);
}

void machine_constant_member(complex, double, Scaling, long long position, complex& value,
                             int& flag) {
    flag = 0;
    if (position >= 1 && position <= 5) {
        value = complex(machine_real(static_cast<int>(position)), 0.0);
    } else {
        // machine_real has no constant for this position.
        value = complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
        flag = 1;
    }
}

void no_evaluation(complex, double, Scaling, long long, complex&, int& flag) { flag = 0; }

constexpr FunctionEntry entries[] = {
    {code_airy_ai, true, RealAxis::whole_when_plain, nullptr, airy_ai_member},
    {code_airy_bi, true, RealAxis::whole, nullptr, airy_bi_member},
    {code_machine_constants, false, RealAxis::positive, nullptr, machine_constant_member},
    {code_hankel_1, true, RealAxis::nowhere, h1_any_order, nullptr},
    {code_hankel_2, true, RealAxis::nowhere, h2_any_order, nullptr},
    {code_bessel_i, true, RealAxis::positive_and_integer_orders, i_any_order, nullptr},
    {code_bessel_j, true, RealAxis::positive_and_integer_orders, j_any_order, nullptr},
    {code_bessel_k, true, RealAxis::positive, k_any_order, nullptr},
    {code_bessel_y, true, RealAxis::positive, y_any_order, nullptr},
};

constexpr FunctionEntry unlisted{unlisted_code, false, RealAxis::positive, nullptr, no_evaluation};

}  // namespace

// Every element of every call looks its code up: a switch (a jump table) instead of a search.
const FunctionEntry& function_entry(int code) {
    switch (code) {
        case code_airy_ai: return entries[0];
        case code_airy_bi: return entries[1];
        case code_machine_constants: return entries[2];
        case code_hankel_1: return entries[3];
        case code_hankel_2: return entries[4];
        case code_bessel_i: return entries[5];
        case code_bessel_j: return entries[6];
        case code_bessel_k: return entries[7];
        case code_bessel_y: return entries[8];
        default: return unlisted;
    }
}

// The switch above names each entry by its position.
static_assert(entries[0].code == code_airy_ai && entries[1].code == code_airy_bi &&
              entries[2].code == code_machine_constants && entries[3].code == code_hankel_1 &&
              entries[4].code == code_hankel_2 && entries[5].code == code_bessel_i &&
              entries[6].code == code_bessel_j && entries[7].code == code_bessel_k &&
              entries[8].code == code_bessel_y);

}  // namespace quorvane::detail
