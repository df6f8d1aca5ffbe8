// Fuzz target: the reader of `quorvane --batch`, calling the real module through the host
// layer, on any bytes fed in chunks split where the input says. Checked: one output line per
// input line (a last line without a newline counts), each output line either blank (for a
// blank input line or a comment), "error", or three fields; a diagnostic exactly for each
// "error"; nothing left alive in the host afterwards; and, with an output writer that fails,
// that the reader stops writing at the failure.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "batch.hpp"
#include "host.hpp"

namespace {

const quorvane::host::Module* module_ = nullptr;

[[noreturn]] void violation(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "batch_fuzz: invariant violated: %s %s\n", what, detail.c_str());
    std::abort();
}

#define CHECK(cond, ...)                              \
    do {                                              \
        if (!(cond)) violation(#cond, ##__VA_ARGS__); \
    } while (0)

bool blank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r') return false;
    return true;
}

// A comment: the first character that is not a blank is #.
bool comment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first != std::string_view::npos && line[first] == '#';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    module_ = quorvane::host::Module::open(QUORVANE_MODULE_DIR, "quorvane", error).release();
    if (module_ == nullptr) {
        std::fprintf(stderr, "batch_fuzz: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the chunk length (1..256), the rest is the input.
    const std::size_t chunk = static_cast<std::size_t>(bytes[0]) + 1;
    const std::string_view input(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const long arrays_before = quorvane::host::live_arrays();
    const long blocks_before = quorvane::host::live_blocks();
    std::string out, err;
    {
        quorvane::cli::BatchReader reader(
            *module_,
            [&out](std::string_view t) {
                out.append(t);
                return true;
            },
            [&err](std::string_view t) {
                err.append(t);
                return true;
            });
        for (std::size_t p = 0; p < input.size(); p += chunk) reader.feed(input.substr(p, chunk));
        reader.finish();
        CHECK(reader.malformed() == !err.empty());
    }
    CHECK(quorvane::host::live_arrays() == arrays_before && quorvane::host::live_blocks() == blocks_before,
          "host objects left alive");

    // Split both into lines.
    std::size_t input_lines = 0;
    for (char c : input) input_lines += c == '\n';
    if (!input.empty() && input.back() != '\n') ++input_lines;
    CHECK(out.empty() || out.back() == '\n');
    std::size_t output_lines = 0, errors = 0, diagnostics = 0;
    for (char c : err) diagnostics += c == '\n';
    std::size_t in_pos = 0, out_pos = 0;
    while (out_pos < out.size()) {
        const std::size_t out_end = out.find('\n', out_pos);
        const std::string_view answer(out.data() + out_pos, out_end - out_pos);
        std::size_t in_end = input.find('\n', in_pos);
        if (in_end == std::string_view::npos) in_end = input.size();
        CHECK(in_pos <= input.size(), "more output lines than input lines");
        const std::string_view line = input.substr(in_pos, in_end - in_pos);
        if (answer == "error") {
            CHECK(!comment(line) || line.size() > quorvane::cli::BatchReader::max_line,
                  "a comment answered error");
            ++errors;
        } else if (answer.empty()) {
            CHECK(blank(line) || comment(line), "blank answer to a line neither blank nor a comment");
        } else {
            std::size_t spaces = 0;
            for (char c : answer) spaces += c == ' ';
            CHECK(spaces == 2, std::string(answer));
            CHECK(!blank(line) && !comment(line));
        }
        ++output_lines;
        out_pos = out_end + 1;
        in_pos = in_end + 1;
    }
    CHECK(output_lines == input_lines,
          std::to_string(output_lines) + " output lines for " + std::to_string(input_lines) + " input lines");
    CHECK(errors == diagnostics);

    // The same input with an output writer that fails at its second write: no write after it.
    int writes = 0, writes_after_failure = 0;
    {
        quorvane::cli::BatchReader reader(
            *module_,
            [&writes, &writes_after_failure](std::string_view) {
                writes_after_failure += writes >= 2;
                return ++writes < 2;
            },
            [](std::string_view) { return true; });
        for (std::size_t p = 0; p < input.size(); p += chunk) reader.feed(input.substr(p, chunk));
        reader.finish();
        CHECK(reader.output_failed() == (writes >= 2));
    }
    CHECK(writes_after_failure == 0, "output written after a failed write");
    CHECK(quorvane::host::live_arrays() == arrays_before && quorvane::host::live_blocks() == blocks_before,
          "host objects left alive after a failed write");
    return 0;
}
