// Reference sequences for the I methods: the rows of a table that hold consecutive orders
// nu, nu+1, ... at one argument and one scaling, grouped so that a routine can be asked for the
// whole sequence (or its lowest members) in one call and every member checked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "numeric/numeric.hpp"

namespace quorvane::test {

struct ReferenceSequence {
    std::complex<double> z;
    double nu = 0.0;
    int scaling = 1;  // 1 plain, 2 scaled (the routines' selector)
    std::vector<ReferenceValue> members;
};

inline std::vector<ReferenceSequence> group_sequences(const std::vector<ReferenceValue>& rows) {
    std::vector<ReferenceSequence> out;
    for (const ReferenceValue& r : rows) {
        if (!out.empty()) {
            ReferenceSequence& last = out.back();
            const ReferenceValue& prev = last.members.back();
            if (r.func == prev.func && r.z == prev.z && r.scaled == prev.scaled &&
                r.nu == prev.nu + 1.0) {
                last.members.push_back(r);
                continue;
            }
        }
        ReferenceSequence s;
        s.z = r.z;
        s.nu = r.nu;
        s.scaling = r.scaled ? 2 : 1;
        s.members.push_back(r);
        out.push_back(s);
    }
    return out;
}

// A method under test: fills values[0..count-1] for orders nu.. and returns its result code.
using SequenceMethod = std::function<int(std::complex<double> z, double nu, int scaling,
                                         int count, std::complex<double>* values)>;

// Largest value a zeroed (underflowing) member may have: members are zeroed when the exponent
// of their leading coefficient is below -exp_limit (|I| < 1e-303) or, in the rescaled band,
// when their smaller component is at or below 1000 x the smallest normal double while the
// larger one is within 1/tolerance of it (|I| < 1e-288).
constexpr double zeroed_member_bound = 1e-288;

}  // namespace quorvane::test
