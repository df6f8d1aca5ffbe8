// The general path's value of I or K at a real argument: i_evaluate / k_evaluate on one member,
// as the drivers call them. The real-axis paths are tested against it.
#pragma once

#include <gtest/gtest.h>

#include <complex>

#include "core/core.hpp"
#include "methods/k_methods.hpp"
#include "select/select.hpp"

namespace quorvane::test {

inline double general_ik(bool is_k, double order, double x, detail::Scaling scaling) {
    using namespace detail;
    const Limits& p = double_limits();
    complex v[1];
    SequenceResult r;
    if (is_k) {
        k_evaluate(complex(x, 0.0), order, scaling, 1, v, r, p);
    } else {
        i_evaluate(complex(x, 0.0), order, scaling, 1, v, r, p);
    }
    EXPECT_TRUE(r.ok() && r.zeroed == 0) << (is_k ? "K" : "I") << order << "(" << x << ")";
    return v[0].real();
}

}  // namespace quorvane::test
