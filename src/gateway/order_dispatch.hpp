// Per-element evaluation for the Bessel and Hankel codes at any real order: the special values
// at z = 0 and the reflection formulas for negative orders, on top of the drivers (which take
// orders >= 0 only). Shared by the plug-in gateway and the public C++ API.
#pragma once

#include "numeric/numeric.hpp"

namespace quorvane::detail {

// Function codes of the Bessel and Hankel families (character codes of the letters).
enum FunctionCode : int {
    code_airy_ai = 65,
    code_airy_bi = 66,
    code_machine_constants = 68,
    code_hankel_1 = 72,
    code_hankel_2 = 144,
    code_bessel_i = 73,
    code_bessel_j = 74,
    code_bessel_k = 75,
    code_bessel_y = 89,
};

// Evaluates `count` members of orders order, order+1, ... at z for code 72, 144, 73, 74, 75 or
// 89 into result[0..count-1]. first_term, second_term and scratch are caller-owned work
// sequences of `count` members. error_flag receives the element's flag; member_flags[0..count-1]
// the flag of each member (they differ only in a sequence whose first order is negative).
void order_dispatch(int code, complex z, double order, int scaling, int count, complex* result,
                    complex* first_term, complex* second_term, complex* scratch,
                    int& error_flag, int* member_flags);

}  // namespace quorvane::detail
