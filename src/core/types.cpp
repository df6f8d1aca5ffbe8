// The printed names of the core's types, for messages of tests and tools.
#include "core/types.hpp"

#include <ostream>

namespace quorvane::detail {

std::ostream& operator<<(std::ostream& out, Scaling scaling) {
    switch (scaling) {
        case Scaling::plain:
            return out << "plain";
        case Scaling::scaled:
            return out << "scaled";
    }
    // Reached by a value outside both enumerators: invalid_scaling prints as "invalid scaling -1".
    // Without the cast to int, this line would call the same operator again without end.
    return out << "invalid scaling " << static_cast<int>(scaling);
}

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    switch (outcome) {
        case Outcome::ok:
            return out << "ok";
        case Outcome::overflow:
            return out << "overflow";
        case Outcome::no_convergence:
            return out << "no convergence";
    }
    // The enumerators count from 0, so a stray value 3 prints as "invalid outcome 3".
    return out << "invalid outcome " << static_cast<int>(outcome);
}

std::ostream& operator<<(std::ostream& out, const SequenceResult& result) {
    // The outcome goes through the overload above; a default-constructed result prints as "{ok,
    // zeroed 0, open 0}".
    return out << '{' << result.outcome << ", zeroed " << result.zeroed << ", open "
               << result.open << '}';
}

}  // namespace quorvane::detail
