// Whether the uniform-expansion kernels and the overflow pre-test answer (the large-order path
// of I, and with it J and I at large order or large |z|, depends on them): the tests that need
// that path assert it first, so that a kernel that stops answering fails loudly.
#pragma once

#include "common/airy_support.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::test {

inline bool uniform_kernels_available() {
    using namespace quorvane::detail;
    const Limits& p = double_limits();
    complex buffer[16], prefactor, log_term, root_term, sum;
    int terms = 0;
    debye_expansion(complex(50.0, 0.0), 100.0, Family::i, false, p, terms, prefactor,
                    log_term, root_term, sum, buffer);
    complex airy_argument(7.0, 7.0), a_sum, b_sum;
    airy_type_expansion(complex(150.0, -0.0), 100.0, false, p, prefactor, airy_argument,
                        log_term, root_term, a_sum, b_sum);
    return terms >= 2 && airy_argument != complex(7.0, 7.0) && i_pretest_available();
}

}  // namespace quorvane::test
