// The line reader of `quorvane --batch`: each input line "CODE NU ZRE ZIM SCALING" is one call
// of the module, answered by one output line "VRE VIM FLAG" (or "error" for a malformed line,
// a blank line for a blank one and for a comment, a line whose first non-blank character is
// #: output line k always answers input line k). Input arrives in chunks split anywhere; output and
// diagnostics go to the writers given, so the reader runs on standard input in the command and
// on memory in tests and fuzzing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host.hpp"

namespace quorvane::cli {

// The function code of a function letter (J Y I K H H1 H2 A B D, either case), or 0.
int letter_code(std::string_view text);

class BatchReader {
public:
    // A writer returns false when the text could not be written.
    using Writer = std::function<bool(std::string_view)>;

    // `write_output` receives whole answered lines, `write_error` whole diagnostic lines
    // ("quorvane: line N: reason\n", bytes from the input shown escaped). Output is buffered;
    // it is handed over before each diagnostic, when the buffer grows large, and by flush().
    // Once write_output has returned false the reader answers nothing more: feed(), finish()
    // and flush() then return at once, and output_failed() says so.
    BatchReader(const quorvane::host::Module& module, Writer write_output, Writer write_error);

    // The next piece of input (any length, split anywhere).
    void feed(std::string_view chunk);
    // End of input: answers a last line that has no newline, then flushes.
    void finish();
    // Hands the buffered output to write_output.
    void flush();
    // Whether any line was malformed (or refused by the module).
    bool malformed() const { return malformed_; }
    // Whether write_output has failed (and the reader stopped).
    bool output_failed() const { return output_failed_; }

    // A line of five numbers needs far less; a longer one is malformed and is not kept.
    static constexpr std::size_t max_line = 1 << 16;

private:
    void report(std::int64_t line_number, const std::string& reason);
    void answer(std::string_view line, std::int64_t line_number);

    const quorvane::host::Module& module_;
    Writer write_output_;
    Writer write_error_;
    quorvane::host::Array code_, nu_, z_, scale_;
    std::vector<vq_handle> inputs_;
    std::string out_;
    std::string pending_;    // an incomplete line carried over between chunks
    bool overlong_ = false;  // the current line has outgrown max_line and is being skipped
    std::int64_t line_number_ = 0;
    bool malformed_ = false;
    bool output_failed_ = false;
};

}  // namespace quorvane::cli
