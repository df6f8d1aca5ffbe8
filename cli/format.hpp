// Output formats of the quorvane command: doubles in shortest round-trip form.
#pragma once

#include <string>

namespace quorvane::cli {

// Shortest text that reads back to the same double (std::to_chars); nan, inf and -inf for the
// non-finite values (a NaN's sign is not shown).
void append_real(std::string& out, double x);

// re+imi / re-imi, each part as append_real; the sign shown is the imaginary part's sign bit
// (1-0i for a negative zero), and a NaN imaginary part is written +nani.
void append_complex(std::string& out, double re, double im);

// A JSON value for x: a number, or the string "nan", "inf" or "-inf".
void append_json_real(std::string& out, double x);

}  // namespace quorvane::cli
