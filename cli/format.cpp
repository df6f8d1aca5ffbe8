// Output formats of the quorvane command (see format.hpp).
#include "format.hpp"

#include "shortest.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace quorvane::cli {

// No terminating null is written, so a caller must use the returned end to know the length.
char* write_real(char* p, double x) {
    if (std::isnan(x)) {
        std::memcpy(p, "nan", 3);
        return p + 3;
    }
    if (std::isinf(x)) {
        const std::size_t length = x > 0 ? 3 : 4;
        std::memcpy(p, x > 0 ? "inf" : "-inf", length);
        return p + length;
    }
    // The longest shortest form of a double, -2.2250738585072014e-308, has 24 characters.
    return write_shortest(p, x);
}

void append_real(std::string& out, double x) {
    char buffer[real_text_room];
    out.append(buffer, write_real(buffer, x));
}

void append_complex(std::string& out, double re, double im) {
    append_real(out, re);
    // The sign is written here and the magnitude passed on through fabs, since append_real would
    // otherwise add a second minus. Testing the sign bit instead of im < 0 keeps the minus of a
    // negative zero.
    const bool negative = !std::isnan(im) && std::signbit(im);
    out += negative ? '-' : '+';
    append_real(out, std::isnan(im) ? im : std::fabs(im));
    out += 'i';
}

void append_json_real(std::string& out, double x) {
    // JSON numbers cannot express infinities or NaN, hence the quoted form below.
    if (std::isfinite(x)) {
        append_real(out, x);
        return;
    }
    out += '"';
    append_real(out, x);
    out += '"';
}

std::string printable(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xe9 could be negative, and
        // the shift below would index outside `digits`.
        const unsigned char byte = static_cast<unsigned char>(c);
        // This test must precede the range test, because the backslash (0x5c) is itself printable.
        // Doubling it keeps an escape distinct from the same characters typed in the input.
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte <= 0x7e) {
            shown += c;
        } else {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 15];
        }
    }
    return shown;
}

std::string flag_summary(const double* flags, std::size_t count) {
    static const char* meanings[] = {"", "input error", "overflow", "reduced precision",
                                     "no significance", "no convergence"};
    // Indexed directly by flag value, so slot 0 stays unused.
    std::size_t per_flag[6] = {0, 0, 0, 0, 0, 0};
    std::size_t other = 0;  // a value outside 1..5 (none is produced today)
    for (std::size_t k = 0; k < count; ++k) {
        const double f = flags[k];
        if (f == 0.0) continue;
        bool listed = false;
        // Comparing instead of converting the flag to an index sends NaN, 2.5 or 7 to `other`;
        // none of them can reach the array.
        for (int code = 1; code <= 5; ++code)
            if (f == code) {
                ++per_flag[code];
                listed = true;
            }
        if (!listed) ++other;
    }
    std::size_t flagged = other;
    for (int code = 1; code <= 5; ++code) flagged += per_flag[code];
    if (flagged == 0) return std::string();
    // The verb follows the number of elements and the noun the number flagged: "1 of 1 element
    // carries a flag", but "1 of 10 elements carry a flag".
    std::string text = std::to_string(flagged) + " of " + std::to_string(count) +
                       (count == 1 ? " element carries" : " elements carry") +
                       (flagged == 1 ? " a flag: " : " flags: ");
    bool first = true;
    for (int code = 1; code <= 5; ++code) {
        if (per_flag[code] == 0) continue;
        if (!first) text += ", ";
        first = false;
        text += std::to_string(per_flag[code]) + " flag " + std::to_string(code) + " (" +
                meanings[code] + ")";
    }
    // `first` is still true when no listed flag occurred, and then no comma is wanted.
    if (other > 0)
        text += std::string(first ? "" : ", ") + std::to_string(other) + " with another value";
    return text + "; --flags shows them";
}

}  // namespace quorvane::cli
