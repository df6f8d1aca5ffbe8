// machine_int: the integer constants by selector 1..16. Entries 14..16 (binary digits, smallest
// and largest exponent) are computed from machine_real, once per process, under the
// thread-safe initialisation of a function-local static.
#include <cmath>

#include "core/core.hpp"

namespace quorvane::detail {

namespace {
struct IntegerTable {
    int entry[16];
    IntegerTable() : entry{5, 6, 0, 6, 32, 4, 2, 31, 2147483647, 2, 0, 0, 0, 0, 0, 0} {
        constexpr double log2_e = 1.4426950408889634;
        entry[13] = static_cast<int>(1.5 - std::log(machine_real(4)) * log2_e);
        entry[14] = static_cast<int>(std::log(machine_real(1)) * log2_e + 0.5);
        entry[15] = static_cast<int>(std::log(machine_real(2)) * log2_e - 0.5);
    }
};
}  // namespace

int machine_int(int selector) {
    static const IntegerTable table;
    if (selector < 1 || selector > 16) return 0;
    return table.entry[selector - 1];
}

}  // namespace quorvane::detail
