// Whether the I pre-test (overflow_pretest) is in place: without it i_evaluate fails for the
// sequences above order 1 at moderate |z| (tests that need them check this and skip).
#pragma once

#include "methods/uniform_methods.hpp"

namespace quorvane::test {

inline bool i_pretest_available() {
    using namespace quorvane::detail;
    const Limits& p = double_limits();
    complex values[2];
    SequenceResult result;
    overflow_pretest(complex(5.0, 1.0), 2.0 / 3.0, Scaling::plain, Family::i, 2, values, result,
                     p);
    return result.ok();
}

}  // namespace quorvane::test
