// The line reader of `quorvane --batch` (see batch.hpp).
#include "batch.hpp"

#include "format.hpp"
#include "literal.hpp"

namespace quorvane::cli {

int letter_code(std::string_view text) {
    struct Entry {
        const char* letter;
        int code;
    };
    static constexpr Entry table[] = {{"J", 74}, {"Y", 89}, {"I", 73}, {"K", 75},
                                      {"H", 72}, {"H1", 72}, {"H2", 144}, {"A", 65},
                                      {"B", 66}, {"D", 68}};
    if (text.empty() || text.size() > 2) return 0;
    char upper[3] = {0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i)
        upper[i] = (text[i] >= 'a' && text[i] <= 'z') ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    for (const Entry& e : table)
        if (std::string_view(upper) == e.letter) return e.code;
    return 0;
}

BatchReader::BatchReader(const quorvane::host::Module& module, Writer write_output,
                         Writer write_error)
    : module_(module), write_output_(std::move(write_output)), write_error_(std::move(write_error)) {
    code_ = quorvane::host::make_array(1, 1, false);
    nu_ = quorvane::host::make_array(1, 1, false);
    z_ = quorvane::host::make_array(1, 1, true);
    scale_ = quorvane::host::make_array(1, 1, false);
    inputs_ = {code_.get(), nu_.get(), z_.get(), scale_.get()};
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
        if (overlong_) {
            report(line_number_, "line longer than " + std::to_string(max_line) + " characters");
            overlong_ = false;
        } else if (pending_.empty()) {
            answer(chunk.substr(0, newline), line_number_);
        } else {
            pending_.append(chunk.substr(0, newline));
            answer(pending_, line_number_);
            pending_.clear();
        }
        chunk.remove_prefix(newline + 1);
        if (out_.size() > (1 << 16)) flush();
    }
}

void BatchReader::finish() {
    if (output_failed_) return;
    if (overlong_) {
        report(++line_number_, "line longer than " + std::to_string(max_line) + " characters");
        overlong_ = false;
    } else if (!pending_.empty()) {
        answer(pending_, ++line_number_);
        pending_.clear();
    }
    flush();
}

void BatchReader::flush() {
    if (out_.empty() || output_failed_) return;
    output_failed_ = !write_output_(out_);
    out_.clear();
}

void BatchReader::report(std::int64_t line_number, const std::string& reason) {
    out_ += "error\n";
    malformed_ = true;
    flush();  // keep the output and the diagnostics in step
    write_error_("quorvane: line " + std::to_string(line_number) + ": " + printable(reason) +
                 "\n");
}

void BatchReader::answer(std::string_view line, std::int64_t line_number) {
    static const char* names[] = {"CODE", "NU", "ZRE", "ZIM", "SCALING"};
    std::string_view fields[5];
    int count = 0;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t' || line[p] == '\r')) ++p;
        if (p == line.size()) break;
        std::size_t end = p;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        if (count < 5) fields[count] = line.substr(p, end - p);
        ++count;
        p = end;
    }
    if (count == 0 || fields[0].front() == '#') {  // blank, or a comment
        out_ += '\n';
        return;
    }
    if (count != 5) {
        report(line_number, "expected 5 fields CODE NU ZRE ZIM SCALING, found " +
                                std::to_string(count));
        return;
    }
    double numbers[5];
    for (int i = 0; i < 5; ++i) {
        const int code = i == 0 ? letter_code(fields[0]) : 0;
        if (code != 0) {
            numbers[0] = code;
        } else if (!parse_real(fields[i], numbers[i])) {
            report(line_number, std::string(names[i]) + " \"" + std::string(fields[i]) +
                                    "\" is not a number");
            return;
        }
    }
    *VQGETPR(&inputs_[0]) = numbers[0];
    *VQGETPR(&inputs_[1]) = numbers[1];
    *VQGETPR(&inputs_[2]) = numbers[2];
    *VQGETPI(&inputs_[2]) = numbers[3];
    *VQGETPR(&inputs_[3]) = numbers[4];
    const quorvane::host::CallOutcome outcome = module_.call(2, inputs_);
    if (outcome.failed) {
        report(line_number, outcome.message);
        return;
    }
    vq_handle values = outcome.outputs[0].get();
    vq_handle flags = outcome.outputs[1].get();
    append_real(out_, *VQGETPR(&values));
    out_ += ' ';
    append_real(out_, *VQGETPI(&values));
    out_ += ' ';
    append_real(out_, *VQGETPR(&flags));
    out_ += '\n';
}

}  // namespace quorvane::cli
