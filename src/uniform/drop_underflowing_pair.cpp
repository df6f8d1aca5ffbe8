// drop_underflowing_pair: in the continuation K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)
// of the scaled large-order K, a member whose K part and I part are both at or below the
// underflow bound is set to zero (both parts) and counted in count; otherwise both parts are
// left as they are. The K part needs no further factor before the test.
#include "uniform/uniform.hpp"

namespace quorvane::detail {

void drop_underflowing_pair(complex& k_part, complex& i_part, double bound, int& count) {
    if (complex_abs(k_part) <= bound && complex_abs(i_part) <= bound) {
        k_part = complex(0.0, 0.0);
        i_part = complex(0.0, 0.0);
        ++count;
    }
}

}  // namespace quorvane::detail
