// The types of the core: what the integers of the evaluation routines mean.
//  * Scaling: plain values or exponentially scaled ones (the same values as the public API's
//    quorvane::Scaling). Inside the core only plain and scaled occur once a request has passed
//    its input check; the gateway's invalid selector is a value outside both (invalid_scaling,
//    answered with flag 1 by the checks that test is_valid).
#pragma once

#include <iosfwd>

namespace quorvane::detail {

enum class Scaling : int { plain = 0, scaled = 1 };

// The value the gateway and the API give a scaling argument that is neither plain nor scaled.
inline constexpr Scaling invalid_scaling = static_cast<Scaling>(-1);

constexpr bool is_valid(Scaling scaling) {
    return scaling == Scaling::plain || scaling == Scaling::scaled;
}

// "plain", "scaled" or "invalid scaling <n>", for messages (tests and tools).
std::ostream& operator<<(std::ostream& out, Scaling scaling);

}  // namespace quorvane::detail
