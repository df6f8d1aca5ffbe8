// Output formats of the quorvane command (see format.hpp).
#include "format.hpp"

#include <charconv>
#include <cmath>

namespace quorvane::cli {

void append_real(std::string& out, double x) {
    if (std::isnan(x)) {
        out += "nan";
        return;
    }
    if (std::isinf(x)) {
        out += x > 0 ? "inf" : "-inf";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    out.append(buffer, result.ptr);
}

void append_complex(std::string& out, double re, double im) {
    append_real(out, re);
    const bool negative = !std::isnan(im) && std::signbit(im);
    out += negative ? '-' : '+';
    append_real(out, std::isnan(im) ? im : std::fabs(im));
    out += 'i';
}

void append_json_real(std::string& out, double x) {
    if (std::isfinite(x)) {
        append_real(out, x);
        return;
    }
    out += '"';
    append_real(out, x);
    out += '"';
}

}  // namespace quorvane::cli
