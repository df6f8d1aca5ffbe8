// cylinder_members: consecutive orders of one Bessel or Hankel family through the public
// sequence functions, split where the orders become non-negative (members of negative order are
// formed one by one by the reflection formulas; the rest as one recurrence-backed sequence).
#include <cmath>

#include "api/derived.hpp"

namespace quorvane::derived {

namespace {
Flag family_sequence(Family family, double first, complex z, Scaling scaling,
                     std::span<complex> values, std::span<Flag> flags) {
    switch (family) {
        case Family::j: return besselj(first, z, values, scaling, flags);
        case Family::y: return bessely(first, z, values, scaling, flags);
        case Family::i: return besseli(first, z, values, scaling, flags);
        case Family::k: return besselk(first, z, values, scaling, flags);
        case Family::h1: return hankel1(first, z, values, scaling, flags);
        case Family::h2: return hankel2(first, z, values, scaling, flags);
    }
    return Flag::input_error;
}
}  // namespace

void cylinder_members(Family family, double first, complex z, Scaling scaling,
                      std::span<complex> values, std::span<Flag> flags) {
    const std::size_t count = values.size();
    if (count == 0) return;
    // Number of members of negative order: first + k < 0 for k < negative (an order that is not
    // finite leaves the whole sequence to the one call, which answers it as an input error).
    std::size_t negative = 0;
    if (std::isfinite(first) && first < 0.0) {
        const double m = std::ceil(-first);
        negative = m >= static_cast<double>(count) ? count : static_cast<std::size_t>(m);
        while (negative > 0 && first + static_cast<double>(negative - 1) >= 0.0) --negative;
        while (negative < count && first + static_cast<double>(negative) < 0.0) ++negative;
    }
    if (negative > 0 && negative < count) {
        family_sequence(family, first, z, scaling, values.first(negative), flags.first(negative));
        family_sequence(family, first + static_cast<double>(negative), z, scaling,
                        values.subspan(negative), flags.subspan(negative));
        return;
    }
    family_sequence(family, first, z, scaling, values, flags);
}

}  // namespace quorvane::derived
