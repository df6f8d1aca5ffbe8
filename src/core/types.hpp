// The types of the core: what the integers of the evaluation routines mean.
//  * Scaling: plain values or exponentially scaled ones (the same values as the public API's
//    quorvane::Scaling). Inside the core only plain and scaled occur once a request has passed
//    its input check; the gateway's invalid selector is a value outside both (invalid_scaling,
//    answered with flag 1 by the checks that test is_valid).
//  * Family: which of I and K a large-order kernel or pre-test forms (methods/).
//  * Rotation: how K is continued into the left half-plane, K(ν, z) with z = −z'·e^(±iπ)
//    (DLMF 10.34.2, m = ±1): none for Re z >= 0 (K directly), plus_pi for the upper side of
//    the cut (arg z = π, m = +1), minus_pi for the lower side (arg z = −π, m = −1).
//  * Outcome and SequenceResult: how an evaluation routine of a sequence of members ended
//    (done, overflow, a method's termination condition not met), how many of the highest
//    members it set to zero because they underflow, and how many of the lowest members it left
//    open for another method.
#pragma once

#include <iosfwd>

namespace quorvane::detail {

enum class Scaling : int { plain = 0, scaled = 1 };

enum class Family : int { i, k };

enum class Rotation : int { none = 0, plus_pi = 1, minus_pi = -1 };

enum class Outcome : int { ok, overflow, no_convergence };

// The result of an evaluation routine for values[0..count−1], members of increasing order.
// zeroed: the members that underflow, set to zero: the highest ones of an I sequence, the
// lowest ones of a K sequence (the routines that fail report the outcome alone). open:
// values[0..open−1] are not computed and left to the caller's next method (0 when the routine
// finished).
struct SequenceResult {
    Outcome outcome = Outcome::ok;
    int zeroed = 0;
    int open = 0;

    constexpr bool ok() const { return outcome == Outcome::ok; }
    friend constexpr bool operator==(const SequenceResult&, const SequenceResult&) = default;
};

// The value the gateway and the API give a scaling argument that is neither plain nor scaled.
inline constexpr Scaling invalid_scaling = static_cast<Scaling>(-1);

constexpr bool is_valid(Scaling scaling) {
    return scaling == Scaling::plain || scaling == Scaling::scaled;
}

// "plain", "scaled" or "invalid scaling <n>", for messages (tests and tools).
std::ostream& operator<<(std::ostream& out, Scaling scaling);
// "ok", "overflow", "no convergence"; a result as "{outcome, zeroed z, open o}".
std::ostream& operator<<(std::ostream& out, Outcome outcome);
std::ostream& operator<<(std::ostream& out, const SequenceResult& result);

}  // namespace quorvane::detail
