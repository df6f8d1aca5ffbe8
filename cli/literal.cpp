// Parser of host-array literals (see literal.hpp).
#include "literal.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quorvane::cli {

namespace {

constexpr std::int64_t max_elements = std::numeric_limits<std::int32_t>::max();

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// One element: a real number, or a complex number whose imaginary part ends in i (or j).
bool parse_element(std::string_view token, double& re, double& im, bool& has_imag,
                   std::string& reason) {
    has_imag = false;
    re = 0.0;
    im = 0.0;
    if (token.empty()) {
        reason = "empty element";
        return false;
    }
    const char last = token.back();
    if (last != 'i' && last != 'j' && last != 'I' && last != 'J') {
        if (parse_real(token, re)) return true;
        reason = quoted(token) + " is not a number";
        return false;
    }
    // "...inf" ends in f, "...nan" in n: a trailing i is always the imaginary unit.
    std::string_view body = token.substr(0, token.size() - 1);
    // The real and imaginary parts split at the last sign that is neither the first
    // character nor the sign of an exponent (1e-5).
    std::size_t split = std::string_view::npos;
    for (std::size_t p = body.size(); p-- > 1;) {
        if (body[p] != '+' && body[p] != '-') continue;
        const char before = body[p - 1];
        const bool exponent = (before == 'e' || before == 'E') && p >= 2 &&
                              ((body[p - 2] >= '0' && body[p - 2] <= '9') || body[p - 2] == '.');
        if (!exponent) {
            split = p;
            break;
        }
    }
    std::string_view real_text = split == std::string_view::npos ? std::string_view() : body.substr(0, split);
    std::string_view imag_text = split == std::string_view::npos ? body : body.substr(split);
    if (!real_text.empty() && !parse_real(real_text, re)) {
        reason = quoted(token) + " is not a number (real part " + quoted(real_text) + ")";
        return false;
    }
    // A bare unit: i, +i, -i, 3+i.
    if (imag_text.empty() || imag_text == "+") {
        im = 1.0;
    } else if (imag_text == "-") {
        im = -1.0;
    } else if (!parse_real(imag_text, im)) {
        reason = quoted(token) + " is not a number (imaginary part " + quoted(imag_text) + ")";
        return false;
    }
    has_imag = true;
    return true;
}

struct Row {
    std::vector<double> real;
    std::vector<double> imag;
    bool any_imag = false;
};

// A range a:b or a:step:b of real numbers, appended to the row.
bool append_range(std::string_view token, Row& row, std::int64_t& room, std::string& reason) {
    double parts[3];
    int n = 0;
    std::size_t start = 0;
    for (std::size_t p = 0; p <= token.size(); ++p) {
        if (p < token.size() && token[p] != ':') continue;
        if (n == 3) {
            reason = "range " + quoted(token) + " has more than three parts";
            return false;
        }
        std::string_view part = token.substr(start, p - start);
        if (!parse_real(part, parts[n])) {
            reason = "range " + quoted(token) + ": " + quoted(part) + " is not a real number";
            return false;
        }
        ++n;
        start = p + 1;
    }
    const double first = parts[0];
    const double step = n == 3 ? parts[1] : 1.0;
    const double last = n == 3 ? parts[2] : parts[1];
    if (!std::isfinite(first) || !std::isfinite(step) || !std::isfinite(last)) {
        reason = "range " + quoted(token) + " needs finite bounds and step";
        return false;
    }
    if (step == 0.0) return true;  // empty, as is a range running the wrong way
    const double steps = (last - first) / step;
    if (!(steps >= 0.0)) return true;
    if (steps + 1.0 > static_cast<double>(room)) {
        reason = "range " + quoted(token) + " has too many elements";
        return false;
    }
    // A relative allowance so that 0:0.1:0.3 ends at 0.3 despite rounding of the quotient.
    auto count = static_cast<std::int64_t>(std::floor(steps * (1.0 + 1e-12) + 1e-12)) + 1;
    if (count > room) {
        reason = "range " + quoted(token) + " has too many elements";
        return false;
    }
    room -= count;
    for (std::int64_t k = 0; k < count; ++k) {
        row.real.push_back(first + static_cast<double>(k) * step);
        row.imag.push_back(0.0);
    }
    return true;
}

// `room` is the number of elements the literal may still take; it shrinks as they are added.
bool append_token(std::string_view token, Row& row, std::int64_t& room, std::string& reason) {
    if (token.find(':') != std::string_view::npos) return append_range(token, row, room, reason);
    if (room < 1) {
        reason = "too many elements";
        return false;
    }
    --room;
    double re = 0.0;
    double im = 0.0;
    bool has_imag = false;
    if (!parse_element(token, re, im, has_imag, reason)) return false;
    row.real.push_back(re);
    row.imag.push_back(im);
    row.any_imag = row.any_imag || has_imag;
    return true;
}

// One row of a matrix: elements separated by blanks or commas.
bool parse_row(std::string_view text, Row& row, std::int64_t& room, std::string& reason) {
    std::size_t p = 0;
    bool after_comma = false;
    bool any_token = false;
    while (p < text.size()) {
        while (p < text.size() && is_space(text[p])) ++p;
        if (p == text.size()) break;
        if (text[p] == ',') {
            if (after_comma || !any_token) {
                reason = "empty element before a comma";
                return false;
            }
            after_comma = true;
            ++p;
            continue;
        }
        std::size_t end = p;
        while (end < text.size() && !is_space(text[end]) && text[end] != ',') ++end;
        if (!append_token(text.substr(p, end - p), row, room, reason)) return false;
        after_comma = false;
        any_token = true;
        p = end;
    }
    if (after_comma) {
        reason = "a comma ends a row";
        return false;
    }
    return true;
}

bool finish(std::vector<Row>& rows, Literal& literal, std::string& reason) {
    const std::size_t columns = rows.empty() ? 0 : rows.front().real.size();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].real.size() != columns) {
            reason = "row " + std::to_string(r + 1) + " has " + std::to_string(rows[r].real.size()) +
                     " elements, row 1 has " + std::to_string(columns);
            return false;
        }
    }
    if (static_cast<std::int64_t>(rows.size()) * static_cast<std::int64_t>(columns) > max_elements) {
        reason = "too many elements";
        return false;
    }
    literal.rows = static_cast<std::int32_t>(rows.size());
    literal.columns = static_cast<std::int32_t>(columns);
    literal.is_complex = false;
    for (const Row& row : rows) literal.is_complex = literal.is_complex || row.any_imag;
    const std::size_t n = rows.size() * columns;
    literal.real.assign(n, 0.0);
    literal.imag.assign(literal.is_complex ? n : 0, 0.0);
    for (std::size_t c = 0; c < columns; ++c) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            literal.real[c * rows.size() + r] = rows[r].real[c];
            if (literal.is_complex) literal.imag[c * rows.size() + r] = rows[r].imag[c];
        }
    }
    return true;
}

}  // namespace

bool parse_real(std::string_view text, double& value) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return false;
    // A plain decimal (digits with at most one point, no exponent) whose digits form an integer
    // m <= 2^53 with k <= 22 of them after the point is m / 10^k, and m and 10^k are exact
    // doubles: the one correctly rounded division gives the correctly rounded value, which is
    // what the general conversion gives. Whole numbers (74, 0, 1) and short decimals (0.5,
    // -2.75) skip the general conversion; a longer text (17 digits and a point at the most
    // here) goes to it directly.
    if (digits.size() <= 17) {
        static constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::uint64_t whole = 0;  // at most 17 digits: no overflow
        std::size_t k = 0;
        std::size_t point = digits.size();  // position of the point, if any
        std::size_t digit_count = 0;
        for (; k < digits.size(); ++k) {
            const char c = digits[k];
            if (c >= '0' && c <= '9') {
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
                ++digit_count;
            } else if (c == '.' && point == digits.size()) {
                point = k;
            } else {
                break;
            }
        }
        const std::size_t after_point = point == digits.size() ? 0 : digits.size() - point - 1;
        if (k == digits.size() && digit_count > 0 && whole <= (std::uint64_t{1} << 53) &&
            after_point <= 22) {
            const double magnitude = static_cast<double>(whole) / powers_of_ten[after_point];
            value = negative ? -magnitude : magnitude;
            return true;
        }
    }
    double magnitude = 0.0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    auto [ptr, ec] = std::from_chars(begin, end, magnitude);
    if (ptr != end) return false;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the double range: the rounded value (inf, or 0 / a subnormal).
        std::string copy(digits);
        magnitude = std::strtod(copy.c_str(), nullptr);
    } else if (ec != std::errc()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool parse_literal(std::string_view text, Literal& literal, std::string& reason,
                   std::int64_t element_limit) {
    std::int64_t room = std::min<std::int64_t>(std::max<std::int64_t>(element_limit, 0), max_elements);
    std::string_view t = trim(text);
    if (t.empty()) {
        reason = "empty argument (use [] for an empty array)";
        return false;
    }
    std::vector<Row> rows;
    if (t.front() != '[') {
        if (t.find_first_of(" \t\r\n,;") != std::string_view::npos) {
            reason = "several elements must be enclosed in brackets, e.g. [1 2]";
            return false;
        }
        if (t.back() == ']') {
            reason = "closing bracket without opening bracket";
            return false;
        }
        Row row;
        if (!append_token(t, row, room, reason)) return false;
        rows.push_back(std::move(row));
        return finish(rows, literal, reason);
    }
    if (t.back() != ']') {
        reason = "missing closing bracket";
        return false;
    }
    std::string_view inner = t.substr(1, t.size() - 2);
    if (inner.find_first_of("[]") != std::string_view::npos) {
        reason = "nested or unbalanced brackets";
        return false;
    }
    std::size_t start = 0;
    for (std::size_t p = 0; p <= inner.size(); ++p) {
        if (p < inner.size() && inner[p] != ';' && inner[p] != '\n') continue;
        std::string_view part = inner.substr(start, p - start);
        start = p + 1;
        if (trim(part).empty()) continue;  // [], [1 2;] and blank lines add no row
        Row row;
        if (!parse_row(part, row, room, reason)) return false;
        rows.push_back(std::move(row));
    }
    return finish(rows, literal, reason);
}

}  // namespace quorvane::cli
