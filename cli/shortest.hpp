// The shortest decimal text of a double that reads back to it, laid out as std::to_chars lays
// it out without a format argument, at the cost of a few integer multiplications (the batch
// mode formats two such numbers per answered line).
#pragma once

namespace quorvane::cli {

// Writes the text of the finite double x at p (room for 32 characters) and returns its end:
// the same characters as std::to_chars(p, p + 32, x).
char* write_shortest(char* p, double x);

}  // namespace quorvane::cli
