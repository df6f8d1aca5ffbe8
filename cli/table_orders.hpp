// The command's check of a table's orders, made before the module is called so that the
// message can say which rule failed: when NU is a row and Z a column (or NU a column and Z a
// row, or Z a scalar) and NU holds more than one order, the module evaluates a table of the
// consecutive orders n, n+1, ..., and refuses any other NU with its fixed host message about
// sizes.
#pragma once

#include <cstdint>

namespace quorvane::cli {

// The index (from 0) of the first order of NU that does not follow the one before it by
// exactly 1 when the shapes ask for a table, or -1 (no table, or consecutive orders); a NaN
// or infinite order breaks the run, as in the module. `nu` holds the nu_rows * nu_columns
// orders.
std::int64_t first_nonconsecutive_order(std::int32_t nu_rows, std::int32_t nu_columns,
                                        const double* nu, std::int32_t z_rows,
                                        std::int32_t z_columns);

}  // namespace quorvane::cli
