// Runs of consecutive orders in a reference table, for the tests that evaluate sequences: the
// rows at one point (function, z, scaling), sorted by order, split where two orders do not
// differ by exactly 1; only the runs of at least `min_length` rows are kept.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/reference.hpp"

namespace quorvane::test {

using OrderRun = std::vector<const ReferenceValue*>;

inline std::vector<OrderRun> consecutive_order_runs(const std::vector<ReferenceValue>& table,
                                                    std::size_t min_length) {
    std::map<std::tuple<std::string, double, double, bool>, OrderRun> by_point;
    for (const auto& r : table) by_point[{r.func, r.z.real(), r.z.imag(), r.scaled}].push_back(&r);

    std::vector<OrderRun> runs;
    for (auto& [key, rows] : by_point) {
        std::sort(rows.begin(), rows.end(),
                  [](const ReferenceValue* a, const ReferenceValue* b) { return a->nu < b->nu; });
        std::size_t start = 0;
        while (start < rows.size()) {
            std::size_t end = start + 1;
            while (end < rows.size() && rows[end]->nu - rows[end - 1]->nu == 1.0) ++end;
            if (end - start >= min_length) {
                runs.emplace_back(rows.begin() + start, rows.begin() + end);
            }
            start = end;
        }
    }
    return runs;
}

}  // namespace quorvane::test
