// The types of the core: what the integers of the evaluation routines mean.
//  * Scaling: plain values or exponentially scaled ones (the same values as the public API's
//    quorvane::Scaling). Inside the core only plain and scaled occur once a request has passed
//    its input check; the gateway's invalid selector is a value outside both (invalid_scaling,
//    answered with flag 1 by the checks that test is_valid).
//  * Family: which of I and K a large-order kernel or pre-test forms (uniform/).
//  * Rotation: how K is continued into the left half-plane, K(ν, z) with z = −z'·e^(±iπ)
//    (DLMF 10.34.2, m = ±1): none for Re z >= 0 (K directly), plus_pi for the upper side of
//    the cut (arg z = π, m = +1), minus_pi for the lower side (arg z = −π, m = −1).
#pragma once

#include <iosfwd>

namespace quorvane::detail {

enum class Scaling : int { plain = 0, scaled = 1 };

enum class Family : int { i, k };

enum class Rotation : int { none = 0, plus_pi = 1, minus_pi = -1 };

// The value the gateway and the API give a scaling argument that is neither plain nor scaled.
inline constexpr Scaling invalid_scaling = static_cast<Scaling>(-1);

constexpr bool is_valid(Scaling scaling) {
    return scaling == Scaling::plain || scaling == Scaling::scaled;
}

// "plain", "scaled" or "invalid scaling <n>", for messages (tests and tools).
std::ostream& operator<<(std::ostream& out, Scaling scaling);

}  // namespace quorvane::detail
