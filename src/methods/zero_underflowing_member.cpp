// zero_underflowing_member: in the search of the large-order K forms for two consecutive
// members in range, member `member` is below range: it is set to zero and counted in
// underflow_count, and so is the member below it when that one was kept, since a member
// between two underflowing ones does not start the forward recurrence.
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

void zero_underflowing_member(complex* values, int member, int& underflow_count) {
    values[member - 1] = complex(0.0, 0.0);
    ++underflow_count;
    if (member > 1 && values[member - 2] != complex(0.0, 0.0)) {
        values[member - 2] = complex(0.0, 0.0);
        ++underflow_count;
    }
}

}  // namespace quorvane::detail
