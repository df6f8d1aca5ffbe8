// The batch reader in process, over the real module: it answers blocks of lines with one
// module call per function code and scaling, and must give exactly what one call per line
// gives. A generated mixed input (every function code and letter, code 68 whose answer
// depends on the element's position in a call, unlisted and fractional codes, NaN and
// infinite numbers, negative, huge and non-integer orders, invalid scalings, blank lines,
// comments, CR-LF endings and malformed lines) is checked against one 1 x 1 call of the
// module per line, fed in pieces of several sizes, with and without a flush after each piece.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "batch.hpp"
#include "format.hpp"
#include "host.hpp"

namespace {

using quorvane::cli::BatchReader;

const quorvane::host::Module& module() {
    static const std::unique_ptr<quorvane::host::Module> loaded = [] {
        std::string error;
        auto m = quorvane::host::Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
        if (!m) ADD_FAILURE() << error;
        return m;
    }();
    return *loaded;
}

// A number as the input writes it, and the double the reader must read from it.
struct Number {
    std::string text;
    double value;
};

Number shortest(double x) {
    Number n{"", x};
    quorvane::cli::append_real(n.text, x);
    return n;
}

class Generator {
public:
    std::uint64_t next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return state_ >> 33;
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() % 1000003) / 1000003.0;
    }
    template <std::size_t N>
    const Number& pick(const Number (&table)[N]) {
        return table[below(N)];
    }

private:
    std::uint64_t state_ = 20261224;
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The expected answer of a request line: the module called once with 1 x 1 arguments.
std::string one_call(double code, double nu, double re, double im, double scaling) {
    auto real = [](double v) {
        quorvane::host::Array a = quorvane::host::make_array(1, 1, false);
        vq_handle h = a.get();
        *VQGETPR(&h) = v;
        return a;
    };
    quorvane::host::Array c = real(code), n = real(nu), s = real(scaling);
    quorvane::host::Array z = quorvane::host::make_array(1, 1, true);
    vq_handle zh = z.get();
    *VQGETPR(&zh) = re;
    *VQGETPI(&zh) = im;
    const quorvane::host::CallOutcome outcome = module().call(2, {c.get(), n.get(), zh, s.get()});
    EXPECT_FALSE(outcome.failed) << outcome.message;
    if (outcome.failed) return "error\n";
    vq_handle values = outcome.outputs[0].get();
    vq_handle flags = outcome.outputs[1].get();
    std::string line;
    quorvane::cli::append_real(line, *VQGETPR(&values));
    line += ' ';
    quorvane::cli::append_real(line, *VQGETPI(&values));
    line += ' ';
    quorvane::cli::append_real(line, *VQGETPR(&flags));
    return line + "\n";
}

struct Expected {
    std::string input, out, err;
    std::vector<std::size_t> out_before_diagnostic;  // output bytes due before each diagnostic
};

Expected mixed_input(std::size_t lines) {
    const Number codes[] = {{"74", 74},  {"J", 74},   {"j", 74},    {"Y", 89},     {"89", 89},
                            {"I", 73},   {"K", 75},   {"75", 75},   {"H", 72},     {"h1", 72},
                            {"H2", 144}, {"144", 144}, {"A", 65},   {"65", 65},    {"B", 66},
                            {"D", 68},   {"68", 68},  {"68", 68},   {"88", 88},    {"74.5", 74.5},
                            {"-74", -74}, {"1e300", 1e300}, {"nan", nan}, {"74.0", 74}};
    const Number orders[] = {{"0", 0},       {"1", 1},         {"0.5", 0.5},  {"-2.5", -2.5},
                             {"3.25", 3.25}, {"10.3", 10.3},   {"-1", -1},    {"50", 50},
                             {"1e300", 1e300}, {"nan", nan},   {"inf", inf},  {"-inf", -inf},
                             {"-0", -0.0},   {"2", 2},         {"-3", -3}};
    const Number specials[] = {{"0", 0},         {"-0", -0.0},       {"nan", nan},
                               {"inf", inf},     {"-inf", -inf},     {"1e-300", 1e-300},
                               {"1e5", 1e5},     {"-700", -700},     {"1e400", inf},
                               {"+2.5", 2.5},    {"1E-3", 1e-3},     {"-1e-400", -0.0}};
    const Number scalings[] = {{"0", 0},     {"1", 1},        {"0", 0},   {"1", 1},
                               {"0.5", 0.5}, {"2", 2},        {"nan", nan}, {"-0", -0.0},
                               {"-0.5", -0.5}, {"1e10", 1e10}, {"-1", -1}, {"0.99999999999999999", 1}};
    Generator g;
    Expected e;
    for (std::size_t k = 1; k <= lines; ++k) {
        const std::size_t kind = g.below(100);
        const char* end = g.below(10) == 0 ? "\r\n" : "\n";
        if (kind < 2) {
            e.input += g.below(2) == 0 ? std::string(" \t") + end : std::string("# note") + end;
            e.out += "\n";
            continue;
        }
        if (kind < 4) {
            e.input += "74 0 1 0" + std::string(end);  // four fields
            e.out += "error\n";
            e.out_before_diagnostic.push_back(e.out.size());
            e.err += "quorvane: line " + std::to_string(k) +
                     ": expected 5 fields CODE NU ZRE ZIM SCALING, found 4\n";
            continue;
        }
        if (kind < 5) {
            e.input += "J 1 2 x3 0" + std::string(end);
            e.out += "error\n";
            e.out_before_diagnostic.push_back(e.out.size());
            e.err += "quorvane: line " + std::to_string(k) + ": ZIM \"x3\" is not a number\n";
            continue;
        }
        const Number& code = g.pick(codes);
        const Number nu = g.below(3) == 0 ? g.pick(orders) : shortest(g.uniform(-20, 20));
        const Number re = g.below(8) == 0 ? g.pick(specials) : shortest(g.uniform(-30, 30));
        const Number im = g.below(8) == 0 ? g.pick(specials) : shortest(g.uniform(-30, 30));
        const Number& scaling = g.pick(scalings);
        const char* blank = g.below(4) == 0 ? " \t " : " ";
        e.input += code.text + blank + nu.text + blank + re.text + " " + im.text + " " +
                   scaling.text + end;
        e.out += one_call(code.value, nu.value, re.value, im.value, scaling.value);
    }
    return e;
}

TEST(BatchReader, BlocksAnswerAsOneCallPerLine) {
    // More lines than a block holds, and more than 64 KiB of output.
    const Expected e = mixed_input(3 * BatchReader::block_lines + 123);
    struct Feeding {
        std::size_t piece;
        bool flush_each;  // as the command does before it waits for more input
    };
    const long arrays_before = quorvane::host::live_arrays();
    const long blocks_before = quorvane::host::live_blocks();
    for (const Feeding f : {Feeding{e.input.size(), false}, Feeding{65536, true},
                            Feeding{1000, true}, Feeding{7, false}, Feeding{1, true}}) {
        std::string out, err;
        std::vector<std::size_t> out_before_diagnostic;
        {
            BatchReader reader(
                module(),
                [&out](std::string_view t) {
                    out.append(t);
                    return true;
                },
                [&](std::string_view t) {
                    out_before_diagnostic.push_back(out.size());
                    err.append(t);
                    return true;
                });
            for (std::size_t p = 0; p < e.input.size(); p += f.piece) {
                reader.feed(std::string_view(e.input).substr(p, f.piece));
                if (f.flush_each) reader.flush();
            }
            reader.finish();
            EXPECT_TRUE(reader.malformed());
            EXPECT_FALSE(reader.output_failed());
        }
        EXPECT_TRUE(out == e.out) << "pieces of " << f.piece;
        for (std::size_t k = 0, line = 1, p = 0; k < e.out.size() && k < out.size(); ++k) {
            if (out[k] != e.out[k]) {
                ADD_FAILURE() << "first difference in output line " << line << ": "
                              << out.substr(p, out.find('\n', p) - p) << " instead of "
                              << e.out.substr(p, e.out.find('\n', p) - p);
                break;
            }
            if (out[k] == '\n') {
                ++line;
                p = k + 1;
            }
        }
        EXPECT_EQ(err, e.err) << "pieces of " << f.piece;
        EXPECT_EQ(out_before_diagnostic, e.out_before_diagnostic) << "pieces of " << f.piece;
        EXPECT_EQ(quorvane::host::live_arrays(), arrays_before);
        EXPECT_EQ(quorvane::host::live_blocks(), blocks_before);
    }
}

TEST(BatchReader, ALineTooLongIsMalformedHoweverTheInputIsSplit) {
    const std::size_t max = BatchReader::max_line;
    for (const std::size_t length : {max, max + 1, max + max / 2, 3 * max}) {
        const std::string input = std::string(length, '7') + "\n74 0 1 0 0\n";
        const std::string reason = length > max ? "line longer than 65536 characters"
                                                : "expected 5 fields CODE NU ZRE ZIM SCALING, found 1";
        for (const std::size_t piece : {input.size(), max, max - 1, std::size_t{4096}}) {
            std::string out, err;
            BatchReader reader(
                module(),
                [&out](std::string_view t) {
                    out.append(t);
                    return true;
                },
                [&err](std::string_view t) {
                    err.append(t);
                    return true;
                });
            for (std::size_t p = 0; p < input.size(); p += piece)
                reader.feed(std::string_view(input).substr(p, piece));
            reader.finish();
            EXPECT_EQ(out, "error\n0.7651976865579666 0 0\n") << length << " in pieces of " << piece;
            EXPECT_EQ(err, "quorvane: line 1: " + reason + "\n") << length << " in pieces of " << piece;
        }
    }
}

TEST(BatchReader, MessagesHeldStayBounded) {
    // Malformed lines quote the field at fault, up to 64 KiB each: a block is answered once
    // their messages pass block_message_bytes, however few lines it has.
    const std::string field(60000, 'x');
    std::string input;
    for (int k = 0; k < 100; ++k) input += "74 0 " + field + " 0 0\n";
    std::size_t diagnostics = 0;
    BatchReader reader(
        module(), [](std::string_view) { return true; },
        [&diagnostics](std::string_view) {
            ++diagnostics;
            return true;
        });
    reader.feed(input);  // no flush: only the bound makes the reader answer now
    EXPECT_GE(diagnostics, 100 - BatchReader::block_message_bytes / field.size());
    EXPECT_LT(diagnostics, 100u);
    reader.finish();
    EXPECT_EQ(diagnostics, 100u);
}

TEST(BatchReader, FunctionLettersAreWholeFields) {
    // A letter followed by a NUL byte (or anything else) is no function letter.
    std::string out, err;
    BatchReader reader(
        module(),
        [&out](std::string_view t) {
            out.append(t);
            return true;
        },
        [&err](std::string_view t) {
            err.append(t);
            return true;
        });
    static constexpr char input[] = "j 0 1 0 0\n74 0 1 0 0\nJ\0 0 1 0 0\nh2 0 1 0 0\n144 0 1 0 0\nH3 0 1 0 0\n";
    reader.feed(std::string_view(input, sizeof input - 1));
    reader.finish();
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < out.size(); p = out.find('\n', p) + 1)
        lines.push_back(out.substr(p, out.find('\n', p) - p));
    ASSERT_EQ(lines.size(), 6u) << out;
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[2], "error");
    EXPECT_EQ(lines[3], lines[4]);
    EXPECT_NE(lines[3], lines[0]);
    EXPECT_EQ(lines[5], "error");
    EXPECT_EQ(err, "quorvane: line 3: CODE \"J\\x00\" is not a number\n"
                   "quorvane: line 6: CODE \"H3\" is not a number\n");
}

TEST(BatchReader, AFailedWriteStopsTheAnswering) {
    // The first write fails: the diagnostic of the line that caused it still goes out (as
    // the output before it was handed over), nothing after it.
    const std::string input = "74 0 1 0 0\nbad\n75 1 1 0 0\nbad\n";
    int writes = 0;
    std::string err;
    BatchReader reader(
        module(),
        [&writes](std::string_view) {
            ++writes;
            return false;
        },
        [&err](std::string_view t) {
            err.append(t);
            return true;
        });
    reader.feed(input);
    reader.finish();
    reader.flush();
    EXPECT_TRUE(reader.output_failed());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(err, "quorvane: line 2: expected 5 fields CODE NU ZRE ZIM SCALING, found 1\n");
}

}  // namespace
