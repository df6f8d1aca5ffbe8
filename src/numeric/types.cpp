// The printed names of the core's types, for messages of tests and tools.
#include "numeric/types.hpp"

#include <ostream>

namespace quorvane::detail {

std::ostream& operator<<(std::ostream& out, Scaling scaling) {
    switch (scaling) {
        case Scaling::plain:
            return out << "plain";
        case Scaling::scaled:
            return out << "scaled";
    }
    return out << "invalid scaling " << static_cast<int>(scaling);
}

}  // namespace quorvane::detail
