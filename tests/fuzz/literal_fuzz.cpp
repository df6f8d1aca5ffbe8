// Fuzz target: the quorvane command's host-array literal parser and number parser, on any
// bytes. Either a parse or a stated reason, never a crash; a parse is a consistent array
// (rows * columns elements, an imaginary block exactly when complex).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "literal.hpp"

namespace {

[[noreturn]] void violation(const char* what) {
    std::fprintf(stderr, "literal_fuzz: invariant violated: %s\n", what);
    std::abort();
}

#define CHECK(cond)                     \
    do {                                \
        if (!(cond)) violation(#cond);  \
    } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    quorvane::cli::Literal literal;
    std::string reason;
    // A lower element limit than the command's keeps every run short; the limit's own logic is
    // the same.
    if (quorvane::cli::parse_literal(text, literal, reason, 100000)) {
        CHECK(literal.rows >= 0 && literal.columns >= 0);
        CHECK(static_cast<std::int64_t>(literal.rows) * literal.columns <= 100000);
        const std::size_t n = static_cast<std::size_t>(literal.rows) * static_cast<std::size_t>(literal.columns);
        CHECK(literal.real.size() == n);
        CHECK(literal.is_complex ? literal.imag.size() == n : literal.imag.empty());
    } else {
        CHECK(!reason.empty());
    }
    double value = 0.0;
    (void)quorvane::cli::parse_real(text, value);
    return 0;
}
