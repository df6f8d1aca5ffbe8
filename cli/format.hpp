// Output formats of the quorvane command: doubles in shortest round-trip form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::cli {

// Shortest text that reads back to the same double, as std::to_chars writes it (shortest.hpp);
// nan, inf and -inf for the
// non-finite values (a NaN's sign is not shown).
void append_real(std::string& out, double x);

// The text of append_real written at `p`, which has room for real_text_room characters; the
// end of the text.
constexpr std::size_t real_text_room = 32;
char* write_real(char* p, double x);

// re+imi / re-imi, each part as append_real; the sign shown is the imaginary part's sign bit
// (1-0i for a negative zero), and a NaN imaginary part is written +nani.
void append_complex(std::string& out, double re, double im);

// A JSON value for x: a number, or the string "nan", "inf" or "-inf".
void append_json_real(std::string& out, double x);

// `text` fit for a terminal: every byte outside printable ASCII (0x20..0x7e) as \xHH and the
// backslash as \\, so that bytes echoed from the input in a message can neither move the
// cursor nor set the title, and the text shown still says which bytes were there.
std::string printable(std::string_view text);

// The one-line note on the flags of `count` elements that the command prints when the flags
// themselves are not shown: "3 of 10 elements carry flags: 2 flag 2 (overflow), 1 flag 3
// (reduced precision); --flags shows them". Empty when every flag is 0.
std::string flag_summary(const double* flags, std::size_t count);

}  // namespace quorvane::cli
