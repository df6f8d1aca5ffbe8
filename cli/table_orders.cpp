// The command's check of a table's orders (see table_orders.hpp).
#include "table_orders.hpp"

namespace quorvane::cli {

std::int64_t first_nonconsecutive_order(std::int32_t nu_rows, std::int32_t nu_columns,
                                        const double* nu, std::int32_t z_rows,
                                        std::int32_t z_columns) {
    const std::int64_t order_count = std::int64_t{nu_rows} * nu_columns;
    const std::int64_t argument_count = std::int64_t{z_rows} * z_columns;
    const bool table = order_count > 1 && argument_count > 0 &&
                       ((nu_rows == 1 && z_columns == 1) || (nu_columns == 1 && z_rows == 1));
    if (!table) return -1;
    for (std::int64_t j = 1; j < order_count; ++j) {
        const double step = nu[j] - nu[j - 1];
        if (!(step == 1.0)) return j;  // a NaN or infinite order makes the step NaN or infinite
    }
    return -1;
}

}  // namespace quorvane::cli
