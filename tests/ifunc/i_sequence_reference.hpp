// Reference sequences for the I methods: the rows of a table that hold consecutive orders
// nu, nu+1, ... at one argument and one scaling, grouped so that a routine can be asked for the
// whole sequence (or its lowest members) in one call and every member checked.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "core/core.hpp"

namespace quorvane::test {

using detail::Scaling;

struct ReferenceSequence {
    std::complex<double> z;
    double nu = 0.0;
    Scaling scaling = Scaling::plain;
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
        s.scaling = r.scaled ? Scaling::scaled : Scaling::plain;
        s.members.push_back(r);
        out.push_back(s);
    }
    return out;
}

// A method under test: fills values[0..count-1] for orders nu.. and returns its result code.
using SequenceMethod = std::function<int(std::complex<double> z, double nu, Scaling scaling,
                                         int count, std::complex<double>* values)>;

// Largest value a zeroed (underflowing) member may have: members are zeroed when the exponent
// of their leading coefficient is below -exp_limit (|I| < 1e-303) or, in the rescaled band,
// when their smaller component is at or below 1000 x the smallest normal double while the
// larger one is within 1/tolerance of it (|I| < 1e-288).
constexpr double zeroed_member_bound = 1e-288;

// The lowest `count` members of s as evaluated into values: each must lie in the double range
// (a fatal failure otherwise: call through ASSERT_NO_FATAL_FAILURE), its error against the
// envelope goes into stats.
inline void add_member_errors(const ReferenceSequence& s, const std::complex<double>* values,
                              int count, ErrorStats& stats) {
    for (int j = 0; j < count; ++j) {
        const auto& r = s.members[j];
        ASSERT_TRUE(in_double_range(r)) << describe(r);
        stats.add(envelope_error(values[j], r), r);
    }
}

// Prints the summary of every region and checks it: at least one point, and the largest and
// the median error within the bounds.
inline void expect_region_errors(const ErrorStats* stats, const char* const* names, int regions,
                                 double max_error, double median_error) {
    for (int b = 0; b < regions; ++b) {
        std::cout << stats[b].summary() << "\n";
        EXPECT_GT(stats[b].count(), 0u) << names[b];
        EXPECT_LE(stats[b].max(), max_error) << stats[b].summary();
        EXPECT_LE(stats[b].median(), median_error) << stats[b].summary();
    }
}

}  // namespace quorvane::test
