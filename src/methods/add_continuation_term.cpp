// add_continuation_term: one member of the continued large-order K,
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2):
// value holds the K part K(μ, zr) on entry and the member on return, sign_phase is e^(−imπμ),
// i_part the I term −imπ·I(μ, zr), both true values. In the scaled form a member
// whose K part and I part both lie at or below bound (the callers pass 1000·smallest normal,
// the range-1 threshold times tol) is zero and counted in underflow_count; the K part needs no
// further factor before that test.
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void add_continuation_term(complex i_part, complex sign_phase, Scaling scaling, double bound,
                           complex& value, int& underflow_count) {
    complex k_part = value;
    if (scaling == Scaling::scaled && complex_abs(k_part) <= bound &&
        complex_abs(i_part) <= bound) {
        k_part = complex(0.0, 0.0);
        i_part = complex(0.0, 0.0);
        ++underflow_count;
    }
    value = sign_phase * k_part + i_part;
}

}  // namespace quorvane::detail
