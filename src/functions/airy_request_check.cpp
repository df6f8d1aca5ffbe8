// airy_request_check: the input check of the Airy drivers. derivative must be 0 or 1 and
// scaling plain or scaled: otherwise error_flag 1, value NaN and false. On success error_flag is 0
// and an argument on the real axis with Im z = −0 is taken as +0: Ai and Bi are entire, so the
// value on the cut is the same from both sides, and this makes √z, ζ and the continuation
// (Ai) or the rotation (Bi) all come from the upper side.
#include <limits>

#include "functions/functions.hpp"

namespace quorvane::detail {

bool airy_request_check(complex& z, int derivative, Scaling scaling, complex& value,
                        int& error_flag) {
    if ((derivative != 0 && derivative != 1) || !is_valid(scaling)) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        error_flag = 1;
        value = complex(nan, nan);
        return false;
    }
    error_flag = 0;
    if (z.imag() == 0.0) z = complex(z.real(), 0.0);
    return true;
}

}  // namespace quorvane::detail
