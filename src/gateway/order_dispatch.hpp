// Per-element evaluation for the Bessel and Hankel codes at any real order: sequences of
// consecutive orders split so that every member has the value and flag of its own order, on
// top of the any-order evaluations of the function table. Shared by the plug-in gateway and
// the public C++ API.
#pragma once

#include "core/core.hpp"
#include "gateway/function_table.hpp"

namespace quorvane::detail {

// The evaluation of a range of members of a sequence of consecutive orders: evaluate(first,
// members) evaluates members first .. first + members − 1 as one sequence into their slots and
// returns the flag of that evaluation.
class MemberRanges {
public:
    virtual int evaluate(int first, int members) const = 0;

protected:
    ~MemberRanges() = default;
};

// Evaluates members 0 .. count − 1 together and gives each the value and flag its own order
// gives (member_flags[0..count-1]): when the whole sequence does not come back with flag 0,
// runs of members of equal own flag are evaluated as shorter sequences.
void evaluate_sequence(const MemberRanges& ranges, int count, int* member_flags);

// Evaluates `count` members of orders order, order+1, ... at z for code 72, 144, 73, 74, 75 or
// 89 into result[0..count-1]. first_term, second_term and scratch are caller-owned work
// sequences of `count` members. member_flags[0..count-1] receives the flag of each member, the
// flag a single evaluation at its order gives; error_flag the largest of them.
void order_dispatch(int code, complex z, double order, Scaling scaling, int count, complex* result,
                    complex* first_term, complex* second_term, complex* scratch, int& error_flag,
                    int* member_flags);

}  // namespace quorvane::detail
