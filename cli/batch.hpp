// The line reader of `quorvane --batch`: each input line "CODE NU ZRE ZIM SCALING" is answered
// as one call of the module with those scalars would answer it, by one output line
// "VRE VIM FLAG" (or "error" for a malformed line, a blank line for a blank one and for a
// comment, a line whose first non-blank character is #: output line k always answers input
// line k). Input arrives in chunks split anywhere; output and diagnostics go to the writers
// given, so the reader runs on standard input in the command and on memory in tests and
// fuzzing.
//
// For speed the reader holds up to block_lines lines, then answers them together: the
// requests of one function code and scaling become one elementwise call of the module (NU and
// Z columns), and the answers are written back in input order. A block is answered when it is
// full and whenever flush() is called (the command calls it before it waits for more input),
// so interactive use still gets each answer as soon as its line is complete.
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
    // Answers the lines held and hands the buffered output to write_output.
    void flush();
    // Whether any line was malformed (or refused by the module).
    bool malformed() const { return malformed_; }
    // Whether write_output has failed (and the reader stopped).
    bool output_failed() const { return output_failed_; }

    // A line of five numbers needs far less; a longer one is malformed and is not kept.
    static constexpr std::size_t max_line = 1 << 16;
    // Most lines held before they are answered, and most bytes of messages of malformed
    // lines (which quote the field at fault) held with them.
    static constexpr std::size_t block_lines = 4096;
    static constexpr std::size_t block_message_bytes = 1 << 20;

private:
    // One input line waiting for its answer.
    struct Line {
        enum class Kind : std::uint8_t { blank, malformed, request };
        Kind kind = Kind::blank;
        bool failed = false;       // the module refused the request: reasons_[reason] says why
        std::uint32_t reason = 0;  // malformed or failed: index into reasons_
        std::int64_t number = 0;
        double code = 0, nu = 0, re = 0, im = 0, scaling = 0;  // the request
        double value_re = 0, value_im = 0, flag = 0;           // its answer
    };
    // The requests of one code and scaling within a block (indices into lines_).
    struct Group {
        double code = 0;
        double scaling = 0;
        std::vector<std::uint32_t> members;
    };

    void read_line(std::string_view line, std::int64_t line_number);
    void add_malformed(std::int64_t line_number, std::string reason);
    void answer_block();
    void evaluate_group(const Group& group);
    void evaluate_single(Line& line);
    void write_answers();
    void write_buffered();

    const quorvane::host::Module& module_;
    Writer write_output_;
    Writer write_error_;
    quorvane::host::Array code_, nu_, z_, scale_;  // 1 x 1 arrays of a call of one line
    std::vector<vq_handle> inputs_;
    std::vector<Line> lines_;            // the block held, in input order
    std::vector<std::string> reasons_;   // the messages of the block's malformed lines
    std::size_t reason_bytes_ = 0;       // their length
    std::vector<Group> groups_;          // the block's groups (kept to reuse their storage)
    std::size_t group_count_ = 0;        // groups_ in use
    std::string out_;
    std::string pending_;    // an incomplete line carried over between chunks
    bool overlong_ = false;  // the current line has outgrown max_line and is being skipped
    std::int64_t line_number_ = 0;
    bool malformed_ = false;
    bool output_failed_ = false;
};

}  // namespace quorvane::cli
