// k_evaluate at orders so small that 1/order overflows (subnormal orders, found by fuzzing the
// module: K, and H, Y and I at negative orders through it, came back NaN with flag 0). Such
// an order is 0 to double precision, so the result must be K at order 0 and 1, finite, for
// every |z| of the series region and beyond.
#include <gtest/gtest.h>

#include <cmath>

#include "methods/k_methods.hpp"
#include "core/core.hpp"

using namespace quorvane::detail;

TEST(KTinyOrder, SubnormalOrdersGiveTheOrderZeroValues) {
    const Limits& p = double_limits();
    for (const complex z : {complex(1.0, 0.0), complex(1e-300, 0.0), complex(0.5, -1.5), complex(1.9, 0.3),
                            complex(5.0, 2.0)}) {
        complex at_zero[2];
        SequenceResult code_zero;
        k_evaluate(z, 0.0, Scaling::plain, 2, at_zero, code_zero, p);
        ASSERT_EQ(code_zero, SequenceResult{});
        for (const double order : {4.9406564584124654e-324, 1e-310, 2.2e-308, 1e-300, 1e-17}) {
            complex values[2];
            SequenceResult code;
            k_evaluate(z, order, Scaling::plain, 2, values, code, p);
            EXPECT_EQ(code, SequenceResult{}) << order;
            for (int m = 0; m < 2; ++m) {
                ASSERT_TRUE(std::isfinite(values[m].real()) && std::isfinite(values[m].imag()))
                    << "order " << order << " z " << z.real() << "," << z.imag();
                // K(nu, z) / K(0, z) - 1 is about nu log(2/z) at small nu.
                const double allowed = 4e-16 + 2.0 * order * std::abs(std::log(2.0 / z));
                EXPECT_LE(std::abs(values[m] - at_zero[m]), allowed * std::abs(at_zero[m]))
                    << "order " << order << " member " << m;
            }
        }
    }
}
