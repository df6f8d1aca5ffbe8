// Host-array literals of the quorvane command: numbers (1, -2.5, 1e-300, nan, inf, -inf),
// complex numbers (3+4i, 4i, -2-0i, 1e3-2e-5i, i, -i), matrices ([1 2 3], [1,2,3], [1;2;3],
// [1 2; 3 4], []) and ranges (0:3, 0:0.5:2, also as elements of a matrix row: [0:2 7]).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// A parsed literal: rows x columns, elements in column order; `imag` is filled (and the
// array complex) when any element was written with an imaginary part.
struct Literal {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<double> real;
    std::vector<double> imag;
    bool is_complex = false;
};

// Most elements a literal may have (ranges included): 1e8 complex elements take 1.6 GB, and
// the host's arrays hold at most INT32_MAX. The limit is checked before the elements are
// stored, so that an argument like [0:1e8 0:1e8 0:1e8] is refused instead of exhausting memory.
constexpr std::int64_t default_element_limit = 100000000;

// Parses `text`, with at most `element_limit` elements; on failure returns false with the
// reason in `reason`.
bool parse_literal(std::string_view text, Literal& literal, std::string& reason,
                   std::int64_t element_limit = default_element_limit);

// Parses one real number (optional sign, decimal or exponent form, nan, inf, infinity; the
// whole text must be consumed). Values beyond the double range become +-inf or 0 as in strtod.
bool parse_real(std::string_view text, double& value);

}  // namespace quorvane::cli
