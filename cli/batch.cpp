// The line reader of `quorvane --batch` (see batch.hpp).
#include "batch.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "format.hpp"
#include "literal.hpp"

namespace quorvane::cli {

namespace {

// The function codes whose answer for an element depends on that element's own order,
// argument and scaling only, so that a line gives the same answer as an element of a longer
// call: 65 66 72 73 74 75 89 144. Code 68 answers the machine constant of the element's
// position in the call (the first one for a line on its own), and unlisted or fractional
// codes are rare: those lines are called one by one.
bool groups_well(double code) {
    return code == 65 || code == 66 || code == 72 || code == 73 || code == 74 || code == 75 ||
           code == 89 || code == 144;
}

// The same double, bit for bit (the module reads code and scaling as doubles).
bool same_bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The bytes that separate the fields of a line: blank, tab, carriage return (one table lookup
// per byte instead of three comparisons).
constexpr auto separator_table = [] {
    std::array<bool, 256> table{};
    table[' '] = table['\t'] = table['\r'] = true;
    return table;
}();
inline bool is_separator(char c) { return separator_table[static_cast<unsigned char>(c)]; }

// The end of the field that starts at p: the first separator from p on, or the end of the
// text. Eight bytes at a time while none of them is below '!' (every separator is), then
// byte by byte.
std::size_t field_end(std::string_view text, std::size_t p) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    while (p + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + p, 8);
        // Nonzero exactly when some byte of the word is below 0x21.
        if (((word - ones * 0x21) & ~word & (ones * 0x80)) != 0) break;
        p += 8;
    }
    while (p < text.size() && !is_separator(text[p])) ++p;
    return p;
}

// Most groups a block is split into; a block with more distinct codes and scalings calls
// the module once per line for the rest.
constexpr std::size_t max_groups = 64;

}  // namespace

int letter_code(std::string_view text) {
    if (text.empty() || text.size() > 2) return 0;
    const char first = text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
    if (text.size() == 2) {  // H1, H2
        if (first != 'H') return 0;
        return text[1] == '1' ? 72 : text[1] == '2' ? 144 : 0;
    }
    switch (first) {
        case 'J': return 74;
        case 'Y': return 89;
        case 'I': return 73;
        case 'K': return 75;
        case 'H': return 72;
        case 'A': return 65;
        case 'B': return 66;
        case 'D': return 68;
        default: return 0;
    }
}

BatchReader::BatchReader(const quorvane::host::Module& module, Writer write_output,
                         Writer write_error)
    : module_(module), write_output_(std::move(write_output)), write_error_(std::move(write_error)) {
    code_ = quorvane::host::make_array(1, 1, false);
    nu_ = quorvane::host::make_array(1, 1, false);
    z_ = quorvane::host::make_array(1, 1, true);
    scale_ = quorvane::host::make_array(1, 1, false);
    inputs_ = {code_.get(), nu_.get(), z_.get(), scale_.get()};
    lines_.reserve(block_lines);
}

void BatchReader::feed(std::string_view chunk) {
    while (!output_failed_) {
        const std::size_t newline = chunk.find('\n');
        if (newline == std::string_view::npos) {
            if (!overlong_) pending_.append(chunk);
            if (pending_.size() > max_line) {
                overlong_ = true;
                pending_.clear();
            }
            return;
        }
        ++line_number_;
        // Too long however the input was split: what was carried over and what ends it here.
        if (overlong_ || pending_.size() + newline > max_line) {
            add_malformed(line_number_, "line longer than " + std::to_string(max_line) + " characters");
            overlong_ = false;
            pending_.clear();
        } else if (pending_.empty()) {
            read_line(chunk.substr(0, newline), line_number_);
        } else {
            pending_.append(chunk.substr(0, newline));
            read_line(pending_, line_number_);
            pending_.clear();
        }
        chunk.remove_prefix(newline + 1);
        if (lines_.size() >= block_lines || reason_bytes_ > block_message_bytes) answer_block();
    }
}

void BatchReader::finish() {
    if (output_failed_) return;
    if (overlong_) {
        add_malformed(++line_number_, "line longer than " + std::to_string(max_line) + " characters");
        overlong_ = false;
    } else if (!pending_.empty()) {
        read_line(pending_, ++line_number_);
        pending_.clear();
    }
    flush();
}

void BatchReader::flush() {
    if (output_failed_) return;
    answer_block();
    write_buffered();
}

void BatchReader::write_buffered() {
    if (out_.empty() || output_failed_) return;
    output_failed_ = !write_output_(out_);
    out_.clear();
}

void BatchReader::add_malformed(std::int64_t line_number, std::string reason) {
    Line& line = lines_.emplace_back();
    line.kind = Line::Kind::malformed;
    line.number = line_number;
    line.reason = static_cast<std::uint32_t>(reasons_.size());
    reason_bytes_ += reason.size();
    reasons_.push_back(std::move(reason));
}

void BatchReader::read_line(std::string_view text, std::int64_t line_number) {
    static const char* names[] = {"CODE", "NU", "ZRE", "ZIM", "SCALING"};
    std::string_view fields[5];
    int count = 0;
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && is_separator(text[p])) ++p;
        if (p == text.size()) break;
        const std::size_t end = field_end(text, p);
        if (count < 5) fields[count] = text.substr(p, end - p);
        ++count;
        p = end;
    }
    if (count == 0 || fields[0].front() == '#') {  // blank, or a comment
        Line& line = lines_.emplace_back();
        line.number = line_number;
        return;
    }
    if (count != 5) {
        add_malformed(line_number, "expected 5 fields CODE NU ZRE ZIM SCALING, found " +
                                       std::to_string(count));
        return;
    }
    double numbers[5];
    for (int i = 0; i < 5; ++i) {
        const int code = i == 0 ? letter_code(fields[0]) : 0;
        if (code != 0) {
            numbers[0] = code;
        } else if (!parse_real(fields[i], numbers[i])) {
            add_malformed(line_number, std::string(names[i]) + " \"" + std::string(fields[i]) +
                                           "\" is not a number");
            return;
        }
    }
    Line& line = lines_.emplace_back();
    line.kind = Line::Kind::request;
    line.number = line_number;
    line.code = numbers[0];
    line.nu = numbers[1];
    line.re = numbers[2];
    line.im = numbers[3];
    line.scaling = numbers[4];
}

// Answers every request of the block, then writes the block's answers in input order.
void BatchReader::answer_block() {
    if (lines_.empty()) return;
    group_count_ = 0;
    std::size_t last = 0;  // the group found last: consecutive lines often share one
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind != Line::Kind::request) continue;
        if (!groups_well(line.code)) {
            evaluate_single(line);
            continue;
        }
        std::size_t g = last < group_count_ && same_bits(groups_[last].code, line.code) &&
                                same_bits(groups_[last].scaling, line.scaling)
                            ? last
                            : group_count_;
        for (std::size_t k = 0; g == group_count_ && k < group_count_; ++k)
            if (same_bits(groups_[k].code, line.code) && same_bits(groups_[k].scaling, line.scaling))
                g = k;
        if (g == group_count_) {
            if (group_count_ == max_groups) {
                evaluate_single(line);
                continue;
            }
            if (groups_.size() == group_count_) groups_.emplace_back();
            groups_[g].code = line.code;
            groups_[g].scaling = line.scaling;
            groups_[g].members.clear();
            ++group_count_;
        }
        groups_[g].members.push_back(static_cast<std::uint32_t>(i));
        last = g;
    }
    for (std::size_t g = 0; g < group_count_; ++g) evaluate_group(groups_[g]);
    write_answers();
}

// One elementwise call for the group: NU and Z columns of the members' orders and arguments.
// Should the call fail (memory running out), each member is called on its own, so that every
// line gets the answer or the message its own call gives.
void BatchReader::evaluate_group(const Group& group) {
    const std::size_t n = group.members.size();
    if (n == 1) {
        evaluate_single(lines_[group.members[0]]);
        return;
    }
    const auto rows = static_cast<std::int32_t>(n);
    quorvane::host::Array nu = quorvane::host::make_array(rows, 1, false);
    quorvane::host::Array z = quorvane::host::make_array(rows, 1, true);
    quorvane::host::CallOutcome outcome;
    if (nu && z) {
        vq_handle nu_handle = nu.get();
        vq_handle z_handle = z.get();
        double* orders = VQGETPR(&nu_handle);
        double* re = VQGETPR(&z_handle);
        double* im = VQGETPI(&z_handle);
        for (std::size_t k = 0; k < n; ++k) {
            const Line& line = lines_[group.members[k]];
            orders[k] = line.nu;
            re[k] = line.re;
            im[k] = line.im;
        }
        *VQGETPR(&inputs_[0]) = group.code;
        *VQGETPR(&inputs_[3]) = group.scaling;
        outcome = module_.call(2, {inputs_[0], nu_handle, z_handle, inputs_[3]});
    }
    if (!nu || !z || outcome.failed) {
        outcome = {};
        nu.reset();
        z.reset();
        for (const std::uint32_t member : group.members) evaluate_single(lines_[member]);
        return;
    }
    vq_handle values = outcome.outputs[0].get();
    vq_handle flags = outcome.outputs[1].get();
    const double* value_re = VQGETPR(&values);
    const double* value_im = VQGETPI(&values);
    const double* flag = VQGETPR(&flags);
    for (std::size_t k = 0; k < n; ++k) {
        Line& line = lines_[group.members[k]];
        line.value_re = value_re[k];
        line.value_im = value_im[k];
        line.flag = flag[k];
    }
}

// The call of one line: 1 x 1 arguments.
void BatchReader::evaluate_single(Line& line) {
    *VQGETPR(&inputs_[0]) = line.code;
    *VQGETPR(&inputs_[1]) = line.nu;
    *VQGETPR(&inputs_[2]) = line.re;
    *VQGETPI(&inputs_[2]) = line.im;
    *VQGETPR(&inputs_[3]) = line.scaling;
    const quorvane::host::CallOutcome outcome = module_.call(2, inputs_);
    if (outcome.failed) {
        line.failed = true;
        line.reason = static_cast<std::uint32_t>(reasons_.size());
        reasons_.push_back(outcome.message);
        return;
    }
    vq_handle values = outcome.outputs[0].get();
    vq_handle flags = outcome.outputs[1].get();
    line.value_re = *VQGETPR(&values);
    line.value_im = *VQGETPI(&values);
    line.flag = *VQGETPR(&flags);
}

// The block's answers in input order. A malformed or refused line is answered "error" and
// reported on write_error, after the output before it has been handed over, so that the two
// streams stay in step; the output is also handed over whenever it outgrows 64 KiB. A failed
// write stops the answering at once.
void BatchReader::write_answers() {
    for (const Line& line : lines_) {
        if (line.kind == Line::Kind::blank) {
            out_ += '\n';
        } else if (line.kind == Line::Kind::malformed || line.failed) {
            out_ += "error\n";
            malformed_ = true;
            write_buffered();
            write_error_("quorvane: line " + std::to_string(line.number) + ": " +
                         printable(reasons_[line.reason]) + "\n");
        } else {
            char text[3 * real_text_room];
            char* p = write_real(text, line.value_re);
            *p++ = ' ';
            p = write_real(p, line.value_im);
            *p++ = ' ';
            if (line.flag >= 0 && line.flag <= 9 && line.flag == static_cast<int>(line.flag) &&
                !std::signbit(line.flag)) {
                *p++ = static_cast<char>('0' + static_cast<int>(line.flag));  // as write_real
            } else {
                p = write_real(p, line.flag);
            }
            *p++ = '\n';
            out_.append(text, p);
        }
        if (!output_failed_ && out_.size() > (1 << 16)) write_buffered();
        if (output_failed_) break;
    }
    lines_.clear();
    reasons_.clear();
    reason_bytes_ = 0;
}

}  // namespace quorvane::cli
