// Checks of one member of a sequence of consecutive orders (a module table or an API sequence)
// against its mpmath reference (tests/data/sequence_members.csv, tools/cases/sequence_members.py)
// and against the single call at its order: each member must carry its own value and flag.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/reference.hpp"

namespace quorvane::test {

// The reference rows by (func, nu, z, scaled).
class MemberReferences {
public:
    explicit MemberReferences(const std::string& file) {
        for (const ReferenceValue& r : load_reference(file))
            rows_[{r.func, r.nu, r.z.real(), r.z.imag(), r.scaled}] = r;
    }
    const ReferenceValue* find(const std::string& func, double nu, std::complex<double> z,
                               bool scaled) const {
        const auto it = rows_.find({func, nu, z.real(), z.imag(), scaled});
        return it == rows_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::tuple<std::string, double, double, double, bool>, ReferenceValue> rows_;
};

// The accuracy targets of single values: 1e-13 of the envelope; for J and I widened to
// 4·eps·(|nu| + |z| + |ln|f||), the size of the exponents their large-|z| forms round.
inline double member_target(const ReferenceValue& r) {
    if (r.func != "J" && r.func != "I") return 1e-13;
    constexpr double eps = 2.220446049250313e-16;
    const double log_size =
        std::isfinite(r.log10abs) ? std::fabs(r.log10abs) * 2.302585092994046 : 0.0;
    return std::max(1e-13, 4.0 * eps * (std::fabs(r.nu) + std::abs(r.z) + log_size));
}

// The member's flag against the single call at its order: equal, except near the top of the
// double range, where the single call's overflow test keeps a margin and is not monotone in the
// order (it may refuse 1e299 at one order and admit 1e301 at the next): there the member may be
// finite (above 1e280) where the single call refuses it, or the reverse.
inline void expect_flag_of_single_call(std::complex<double> value, int flag,
                                       std::complex<double> single_value, int single_flag,
                                       const std::string& where) {
    const auto near_limit = [](std::complex<double> v) {
        return std::isfinite(std::abs(v)) && std::abs(v) > 1e280;
    };
    if ((flag == 0 && single_flag == 2 && near_limit(value)) ||
        (flag == 2 && single_flag == 0 && near_limit(single_value)))
        return;
    EXPECT_EQ(flag, single_flag) << where;
}

// The member (value, flag) against the reference:
//  - beyond the largest double: flag 2, +inf + 0i;
//  - a normal double: flag 0 and the value within the target, except that flag 2 may stand
//    within 17 decimal orders of the largest double (the drivers refuse a value from the
//    leading term of its expansion, with a margin);
//  - below the normal range: flag 0 and a value of at most 1e-280 (such values may be zeroed).
// bound, when not 0, replaces the target (see the caller).
inline void expect_member_matches_reference(std::complex<double> value, int flag,
                                            const ReferenceValue& r, const std::string& where,
                                            double bound = 0.0) {
    const double largest = 308.2547155599167;  // log10 of the largest double
    if (r.log10abs > largest) {
        EXPECT_EQ(flag, 2) << where << " " << describe(r);
        EXPECT_EQ(value, std::complex<double>(INFINITY, 0.0)) << where;
        return;
    }
    if (in_double_range(r)) {
        if (flag == 2 && r.log10abs > largest - 17.0) return;
        EXPECT_EQ(flag, 0) << where << " " << describe(r) << " got " << value;
        if (flag == 0) {
            EXPECT_LE(envelope_error(value, r), bound > 0.0 ? bound : member_target(r))
                << where << " " << describe(r) << " got " << value;
        }
        return;
    }
    EXPECT_EQ(flag, 0) << where << " " << describe(r);
    EXPECT_LE(std::abs(value), 1e-280) << where << " " << describe(r);
}

}  // namespace quorvane::test
