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

// Where the members of one element go: values[0..count-1], the flag of each member in
// flags[0..count-1], and the caller-owned work sequences of `count` members each.
struct ElementMembers {
    complex* values;
    int* flags;
    OrderWork work;
};

// Evaluates `count` members of orders order, order+1, ... at z for code 72, 144, 73, 74, 75 or
// 89 into members.values. Each member's flag is the flag a single evaluation at its order
// gives; returns the largest of them (the element's flag).
int order_dispatch(int code, complex z, double order, Scaling scaling, int count,
                   const ElementMembers& members);

}  // namespace quorvane::detail
