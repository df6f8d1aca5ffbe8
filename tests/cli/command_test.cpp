// The quorvane command end to end: output formats, the module's messages with exit status 1,
// unreadable arguments with exit status 2, --batch, failed reads and writes (exit status 4)
// and memory running out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <quorvane/quorvane.hpp>
#include <quorvane/version.hpp>

#include "format.hpp"

namespace {

// What one shell run leaves behind. The status is the exit code, or -1 when the shell itself did
// not exit normally; out and err hold the raw bytes of the two streams, so the tests can compare
// newlines and escapes exactly.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as the command wrote them. A file that cannot be opened reads as an
// empty string.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Wraps s in single quotes, inside which sh expands nothing, so brackets, semicolons, spaces and
// control bytes reach the command unchanged. A single quote closes the string, adds an escaped
// quote and opens it again: a'b becomes 'a'\''b'. An empty argument becomes '' and is still passed
// as an argument.
std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the command with `args` (and `input` on standard input); env_prefix is put before it.
Result run(const std::vector<std::string>& args, const std::string& input = "",
           const std::string& env_prefix = "") {
    // The process id keeps test processes running side by side from sharing files. Calls within
    // one process reuse the same names, which works because each call waits for its command and
    // removes the files.
    const std::string base = testing::TempDir() + "quorvane_cli." + std::to_string(getpid());
    {
        // The inner block closes the stream, so the input is completely on disk before the shell
        // opens it.
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    // The prefix goes in unquoted so that sh reads it as a variable assignment; it must end with a
    // space, as in "QUORVANE_MODULE_DIR=/nonexistent ".
    std::string command = env_prefix + shell_quote(QUORVANE_CLI);
    for (const std::string& a : args) command += " " + shell_quote(a);
    command += " <" + base + ".in >" + base + ".out 2>" + base + ".err";
    // std::system returns a wait status, not an exit code, hence the macros on the next line. The
    // shell passes on the exit status of the command it ran.
    const int raw = std::system(command.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + ".out"), slurp(base + ".err")};
    // The files can go only now: the initializer of r has already read both outputs into strings.
    for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
    return r;
}

// Runs `script` with sh, the command's path in $Q; the script's exit status and what the
// script as a whole wrote.
Result run_shell(const std::string& script) {
    const std::string base = testing::TempDir() + "quorvane_sh." + std::to_string(getpid());
    // The assignment before sh puts Q into the script's environment, and quoting the script leaves
    // "$Q" for the inner sh to expand. The redirections belong to that sh, so whatever the script
    // does not redirect itself, including its own echo, ends up in these files.
    const std::string command = "Q=" + shell_quote(QUORVANE_CLI) + " sh -c " + shell_quote(script) +
                                " </dev/null >" + base + ".out 2>" + base + ".err";
    const int raw = std::system(command.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + ".out"), slurp(base + ".err")};
    for (const char* ext : {".out", ".err"}) std::remove((base + ext).c_str());
    return r;
}

TEST(Command, MachineConstantsWithFlags) {
    // D picks a constant by the value of Z: 1 to 5 give the smallest normal double, the largest
    // double, 2^-53, 2^-52 and log10(2). With --flags the flags follow on a line of their own, one
    // per value.
    const Result r = run({"D", "0", "[1 2 3 4 5]", "--flags"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "2.2250738585072014e-308+0i 1.7976931348623157e+308+0i 1.1102230246251565e-16+0i "
              "2.220446049250313e-16+0i 0.3010299956639812+0i\n"
              "0 0 0 0 0\n");
    EXPECT_EQ(r.err, "");
}

TEST(Command, ModuleMessagesExitWithStatus1) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // NU is refused for being written as a complex number, not for its value: [1+0i] and -2-0i
    // have a zero imaginary part and still fail.
    const Case cases[] = {
        {{"J", "0", "1", "0", "7"}, "Too many input arguments."},
        {{"J", "0"}, "Not enough input arguments."},
        {{"J", "1i", "2"}, "NU must be real."},
        {{"J", "[1+0i]", "2"}, "NU must be real."},
        {{"J", "-2-0i", "2", "--flags"}, "NU must be real."},
        // The command's own check of a table's orders, before the module's message on sizes.
        {{"J", "[0 2 3]", "[1;2;3;4]"},
         "table orders must be consecutive (n, n+1, n+2, ...), but NU element 2 is 2 after 0 "
         "(a table: NU a row and Z a column or a scalar, or NU a column and Z a row)"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        // The whole of standard error is compared, so a second message or a missing newline fails
        // too.
        EXPECT_EQ(r.err, std::string("quorvane: ") + c.message + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(Command, UnreadableArgumentsExitWithStatus2) {
    struct Case {
        std::vector<std::string> args;
        const char* names;  // what the message must name
    };
    // Each message gives the argument's position and role and, in most cases, quotes its text. A
    // list needs brackets, so "1 2" is no valid Z, and the rows of a matrix must be equally long.
    const Case cases[] = {
        {{"X", "0", "1"}, "argument 1 (FUNC) \"X\""},
        {{"J", "[1 2", "1"}, "argument 2 (NU) \"[1 2\": missing closing bracket"},
        {{"J", "0", "1+"}, "argument 3 (Z) \"1+\""},
        {{"J", "0", "[1 2; 3]"}, "argument 3 (Z) \"[1 2; 3]\": row 2 has 1 elements, row 1 has 2"},
        {{"J", "0", "abc"}, "argument 3 (Z) \"abc\": \"abc\" is not a number"},
        {{"J", "0", "1", "0:1:2:3"}, "argument 4 (SCALE)"},
        {{"J", "0", "1", "0", "[1,,2]"}, "argument 5"},
        {{"J", "0", ""}, "argument 3 (Z)"},
        {{"J", "0", "1 2"}, "argument 3 (Z)"},
        {{"J", "0", "1", "--bogus"}, "unknown option --bogus"},
        {{"J", "0", "1", "--module-dir"},
         "--module-dir needs a directory: --module-dir DIR or --module-dir=DIR"},
        {{"--module-dir", "--flags", "J", "0", "1"},  // an option is not taken for the directory
         "--module-dir needs a directory: --module-dir DIR or --module-dir=DIR"},
        {{"--module-dir=", "J", "0", "1"}, "--module-dir needs a directory"},
        {{"--batch", "--module-dir"}, "--module-dir needs a directory"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.names;
        // The text may stand anywhere in the message, while the prefix must open it: rfind with
        // position 0 can match only at the start, so it returns 0 or npos.
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("quorvane: ", 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(Command, NegativeNumbersAreArgumentsAndEveryArgumentIsPassed) {
    // A negative order and argument, and a raw code: 88 answers 0+0i with flag 0.
    Result r = run({"88", "-0.5", "-2-3i", "--flags"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0+0i\n0\n");
    // -inf and -1 begin with a minus sign as options do, yet must be read as the order and the
    // SCALE. The list in Z gives one value per element.
    r = run({"88", "-inf", "[-1 -2]", "-1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0+0i 0+0i\n");
    EXPECT_EQ(run({"d", "0", "2"}).out, run({"D", "0", "2"}).out);  // letters in either case
    // 68 is the character code of D, so the number and the letter select the same function, and Z
    // = 2 would be the largest double if the constant were chosen by it; the expected output pins
    // what the raw code answers for this call.
    EXPECT_EQ(run({"68", "0", "2"}).out, "2.2250738585072014e-308+0i\n");
    r = run({"88", "0", "-1", "-1", "-1"});  // the fifth argument reaches the module too
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvane: Too many input arguments.\n");
}

TEST(Command, ShapesOfLiteralsAndResults) {
    struct Case {
        std::vector<std::string> args;
        const char* json;
    };
    // In the JSON, values is a list of rows, each a list of [re, im] pairs, and flags has the same
    // rows with one number per element. The range 0:0.5:2 includes its end: 0, 0.5, 1, 1.5, 2 make
    // 5 columns. JSON has no NaN, so it is written as the string "nan". D has five constants here,
    // so element 6 is NaN with flag 1.
    const Case cases[] = {
        {{"88", "0", "[1 2; 3 4]", "--json"},
         R"({"rows":2,"cols":2,"values":[[[0,0],[0,0]],[[0,0],[0,0]]]})"},
        {{"88", "0", "0:0.5:2", "--json"},
         R"({"rows":1,"cols":5,"values":[[[0,0],[0,0],[0,0],[0,0],[0,0]]]})"},
        {{"88", "0", "[1;2;3]", "--json", "--flags"},
         R"({"rows":3,"cols":1,"values":[[[0,0]],[[0,0]],[[0,0]]],"flags":[[0],[0],[0]]})"},
        {{"88", "[0 1 2]", "[1,2]", "--json"}, R"({"rows":1,"cols":2,"values":[[[0,0],[0,0]]]})"},
        {{"88", "0:2", "[1;2]", "--json"},  // table: a row per argument, a column per order
         R"({"rows":2,"cols":3,"values":[[[0,0],[0,0],[0,0]],[[0,0],[0,0],[0,0]]]})"},
        {{"J", "0:2", "[]", "--json", "--flags"}, R"({"rows":3,"cols":0,"values":[[],[],[]],"flags":[[],[],[]]})"},
        {{"D", "0", "[1 2 3 4 5 6]", "--json", "--flags"},
         R"({"rows":1,"cols":6,"values":[[[2.2250738585072014e-308,0],[1.7976931348623157e+308,0],)"
         R"([1.1102230246251565e-16,0],[2.220446049250313e-16,0],[0.3010299956639812,0],["nan",0]]],)"
         R"("flags":[[0,0,0,0,0,1]]})"},
        {{"J", "0", "nan+2i", "--json", "--flags"},
         R"({"rows":1,"cols":1,"values":[[["nan","nan"]]],"flags":[[5]]})"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.json) + "\n");
    }
    // An empty result in text form prints its size instead of an empty line: three orders by no
    // arguments is 3x0.
    EXPECT_EQ(run({"J", "0:2", "[]"}).out, "[] (3x0)\n");
    // A real NaN argument gives a NaN real part and a zero imaginary part, unlike nan+2i above,
    // where both parts are NaN.
    EXPECT_EQ(run({"J", "0", "nan", "--flags"}).out, "nan+0i\n5\n");
}

TEST(Command, BatchAnswersEveryLine) {
    // Eight lines go in and eight must come out, so output line k can be matched with input line
    // k: a blank line stays blank and a malformed one becomes "error". The code 1e300 is a
    // readable number, so its line is no error and gets zeros.
    const std::string input =
        "68 0 1 0 0\n"
        "\n"
        "68 0 1 0\n"          // four fields
        "D 0 -1 2 1\n"        // a letter for the code
        "88 1 x 0 0\n"        // not a number
        "   \t \n"
        "74 0 nan 0 0\r\n"
        "1e300 0 1 0 0";      // no final newline
    const Result r = run({"--batch"}, input);
    // One malformed line is enough for status 1, although the lines after it are still answered.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "2.2250738585072014e-308 0 0\n"
              "\n"
              "error\n"
              "2.2250738585072014e-308 0 0\n"
              "error\n"
              "\n"
              "nan 0 5\n"
              "0 0 0\n");
    EXPECT_EQ(r.err,
              "quorvane: line 3: expected 5 fields CODE NU ZRE ZIM SCALING, found 4\n"
              "quorvane: line 5: ZRE \"x\" is not a number\n");
    const Result ok = run({"--batch"}, "68 0 1 0 0\n68 0 1 0 0\n");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "2.2250738585072014e-308 0 0\n2.2250738585072014e-308 0 0\n");
    // No input gives no output at all, not even a newline.
    EXPECT_EQ(run({"--batch"}, "").out, "");
    // A line too long to be a request is malformed, and the next line is still answered.
    const Result long_line = run({"--batch"}, std::string(200000, '1') + "\n68 0 1 0 0\n");
    EXPECT_EQ(long_line.status, 1);
    EXPECT_EQ(long_line.out, "error\n2.2250738585072014e-308 0 0\n");
    EXPECT_EQ(long_line.err, "quorvane: line 1: line longer than 65536 characters\n");
}

TEST(Command, BatchCommentsAreAnsweredBlank) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"# J at 1", ""},
        {"#74 0 1 0 0", ""},
        {"   \t# indented", ""},
        {"#", ""},
        {"#\r", ""},
        {"74 0 1 0 0", "0.7651976865579666 0 0"},
        {"74 0 1 0 0 # a comment after a request is a sixth field", "error"},
        {"74 # 1 0 0", "error"},
    };
    std::string input, expected;
    for (const Case& c : cases) {
        input += std::string(c.line) + "\n";
        expected += std::string(c.answer) + "\n";
    }
    const Result r = run({"--batch"}, input);
    EXPECT_EQ(r.out, expected);  // output line k answers input line k
    EXPECT_EQ(r.err,
              "quorvane: line 7: expected 5 fields CODE NU ZRE ZIM SCALING, found 15\n"
              "quorvane: line 8: NU \"#\" is not a number\n");
    // Comments are not malformed lines, so input made of nothing else ends with status 0.
    EXPECT_EQ(run({"--batch"}, "# only comments\n#\n").status, 0);
}

TEST(Command, BatchMatchesSingleCalls) {
    // Each batch line is the call of the single-call form with a complex scalar Z.
    const char* lines[][5] = {{"74", "0.5", "3", "4", "0"}, {"73", "1", "-2", "0.5", "1"},
                              {"65", "1", "0.25", "-1", "0"}, {"75", "-2.5", "1", "-0", "0"}};
    // The columns of the table are already in the order CODE NU ZRE ZIM SCALING, so joining them
    // with blanks makes the request.
    std::string input;
    for (auto& l : lines) input += std::string(l[0]) + " " + l[1] + " " + l[2] + " " + l[3] + " " + l[4] + "\n";
    const Result batch = run({"--batch"}, input);
    ASSERT_EQ(batch.status, 0) << batch.err;
    std::string expected;
    for (auto& l : lines) {
        // Builds the same number as a literal: a plus sign is added only when the imaginary part
        // brings no sign, so "4" gives [3+4i] and "-1" gives [0.25-1i]. "-0" gives [1-0i], which
        // keeps the sign of the zero.
        const std::string z = std::string("[") + l[2] + (l[3][0] == '-' ? "" : "+") + l[3] + "i]";
        const Result single = run({l[0], l[1], z, l[4], "--json", "--flags"});
        ASSERT_EQ(single.status, 0) << single.err;
        // {"rows":1,"cols":1,"values":[[[RE,IM]]],"flags":[[F]]}
        const std::string& j = single.out;
        // v is where RE starts, just past the three brackets; the comma ends RE and the next
        // bracket ends IM. The flag starts 10 characters after its key is found, the length of
        // "flags":[[ with its quotes.
        const std::size_t v = j.find("[[[") + 3;
        const std::size_t comma = j.find(',', v);
        const std::size_t close = j.find(']', comma);
        const std::size_t f = j.find("\"flags\":[[") + 10;
        // JSON writes values that are not finite as strings, while a batch line has them bare, so
        // the quotes must go before the texts are compared.
        auto unquote = [](std::string s) {
            if (!s.empty() && s.front() == '"') s = s.substr(1, s.size() - 2);
            return s;
        };
        // Rebuilds the batch line "RE IM FLAG" from the JSON text without converting to double, so
        // the two forms must agree digit for digit.
        expected += unquote(j.substr(v, comma - v)) + " " + unquote(j.substr(comma + 1, close - comma - 1)) +
                    " " + j.substr(f, j.find(']', f) - f) + "\n";
    }
    EXPECT_EQ(batch.out, expected);
}

TEST(Command, HelpAndModuleLocation) {
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* topic : {"--flags", "--json", "--batch", "--module-dir", "--version", "QUORVANE_MODULE_DIR",
                              "0:0.5:2", "H2", "Exit status"})
        EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
    // Status 3 is for a module that cannot be loaded. The directory comes from the environment
    // here and from the option below, and both must lead to it.
    const Result missing = run({"D", "0", "1"}, "", "QUORVANE_MODULE_DIR=/nonexistent ");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("/nonexistent/quorvane.so"), std::string::npos) << missing.err;
    EXPECT_EQ(run({"--module-dir", "/nonexistent", "D", "0", "1"}).status, 3);
    // --version: the project's version, as the C++ API and the Python package give it.
    for (const char* option : {"--version", "--help"}) {
        EXPECT_EQ(run({option, "--module-dir", "/nonexistent"}).status, 0) << option;  // no module needed
    }
    const Result version = run({"--version"});
    EXPECT_EQ(version.out, "quorvane " QUORVANE_VERSION "\n");
    EXPECT_EQ(version.err, "");
    // The version consists of digits and dots alone, with no suffix.
    EXPECT_EQ(std::string(QUORVANE_VERSION).find_first_not_of("0123456789."), std::string::npos);
    // On Linux, writes to /dev/full fail with "No space left on device", so even this one line
    // must have its write checked.
    EXPECT_EQ(run_shell("\"$Q\" --version >/dev/full").status, 4);
    // --batch takes its requests from standard input, so a function on the command line is an
    // argument error.
    const Result batch_args = run({"--batch", "J"});
    EXPECT_EQ(batch_args.status, 2);
}

}  // namespace

namespace {

TEST(Command, NoArgumentsPrintTheUsage) {
    // Options alone count as no arguments. The last list also names a directory without a module,
    // yet the status is 2 and not 3: the usage comes before any loading.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--flags"}, {"--json", "--module-dir", "/nonexistent"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("usage: quorvane FUNC NU Z [SCALE]", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("quorvane --batch"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("quorvane --help"), std::string::npos) << r.err;
    }
    // The same lines open --help.
    const std::string usage = run({}).err;
    // Only the part before "Example" has to match, as the two texts may differ from there on. The
    // same offset is used in both strings.
    const std::string help = run({"--help"}).out;
    EXPECT_EQ(help.compare(0, usage.find("Example"), usage, 0, usage.find("Example")), 0) << help;
}

TEST(Command, TableOrdersMustBeConsecutive) {
    struct Case {
        std::vector<std::string> args;
        const char* broken;  // "element K is X after Y", or null: the call goes through
    };
    // Each order must be the one before it plus 1, and K counts from 1: in [0.5 1.5 2.4] the step
    // to element 3 is 0.9. NaN equals nothing, so it breaks the sequence where it stands, and an
    // infinity next to a finite order breaks it too. The rule holds only for tables, so two rows
    // of equal length may have any orders.
    const Case cases[] = {
        {{"J", "[0 2 5]", "1"}, "element 2 is 2 after 0"},
        {{"J", "[0;1;3]", "[1 2]"}, "element 3 is 3 after 1"},
        {{"K", "[0.5 1.5 2.4]", "[1;2]", "1"}, "element 3 is 2.4 after 1.5"},
        {{"Y", "[3 2]", "2-1i"}, "element 2 is 2 after 3"},
        {{"I", "[-inf 0]", "2"}, "element 2 is 0 after -inf"},
        {{"J", "[0 nan 100]", "1"}, "element 2 is nan after 0"},
        {{"J", "[1;inf]", "[1 2]"}, "element 2 is inf after 1"},
        {{"J", "[0 1 2]", "1"}, nullptr},
        {{"J", "[-2.5;-1.5]", "[1 2 3]"}, nullptr},
        {{"J", "[0 2]", "[1 2]"}, nullptr},    // both rows: elementwise, no table
        {{"J", "[0 2 5]", "[]"}, nullptr},     // no arguments: an empty result
        {{"J", "[0 2]", "1", "0", "0"}, nullptr},  // five inputs: the module's message on counts
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        // Only the absence of the table message is checked here, not the status: the call with
        // five inputs fails for another reason.
        if (c.broken == nullptr) {
            EXPECT_EQ(r.err.find("table orders"), std::string::npos) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1) << c.broken;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("quorvane: table orders must be consecutive (n, n+1, n+2, "
                                     "...), but NU ") +
                             c.broken +
                             " (a table: NU a row and Z a column or a scalar, or NU a column "
                             "and Z a row)\n");
    }
}

TEST(Command, MessagesShowInputBytesEscaped) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        const char* message;  // the whole of standard error
    };
    // Control bytes and bytes above 0x7e appear as \x and two hex digits: ESC (octal 033) as \x1b,
    // BEL as \x07. A backslash is doubled, so an escape cannot be confused with the same
    // characters typed by the user. The literal "\x9b" "1m" is split because the compiler would
    // otherwise take the 1 as a further hex digit.
    const Case cases[] = {
        {{"J", "0", "\033]0;owned\007"}, "",
         "quorvane: argument 3 (Z) \"\\x1b]0;owned\\x07\": "},
        {{"J\xff", "0", "1"}, "", "quorvane: argument 1 (FUNC) \"J\\xff\": "},
        {{"J", "0", "1", "--\033[2J"}, "", "quorvane: unknown option --\\x1b[2J (see quorvane --help)\n"},
        {{"J", "0", "a\\b"}, "", "quorvane: argument 3 (Z) \"a\\\\b\": "},
        {{"--batch"}, "J 0 \033]0;owned\007 0 0\n74 \x9b" "1m 1 0 0\n",
         "quorvane: line 1: ZRE \"\\x1b]0;owned\\x07\" is not a number\n"
         "quorvane: line 2: NU \"\\x9b1m\" is not a number\n"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args, c.input);
        EXPECT_NE(r.status, 0);
        // Compares as many characters as the expected text has, so the argument cases can stop
        // after the quoted text and leave out the reason that follows.
        EXPECT_EQ(r.err.compare(0, std::string(c.message).size(), c.message), 0) << r.err;
        for (const char ch : r.err) {
            // Plain char may be signed, which would make bytes from 0x80 up negative; as unsigned
            // they fail the upper bound as intended. Newline is the one control byte allowed.
            const unsigned char byte = static_cast<unsigned char>(ch);
            EXPECT_TRUE(ch == '\n' || (byte >= 0x20 && byte <= 0x7e)) << r.err;
        }
    }
}

TEST(Command, FlagsNotShownAreCountedOnStandardError) {
    struct Case {
        std::vector<std::string> args;  // without --flags
        const char* note;               // the line on standard error, or "" for none
    };
    // The count is over the elements of the result, after a table is formed: three orders by
    // [1;nan] make 6 elements, and the NaN row gives 3 of them flag 5. Flags are grouped by number
    // in ascending order, flag 0 is left out, and a single element takes the singular wording.
    const Case cases[] = {
        {{"K", "0", "[1e-320 nan 1]"},
         "2 of 3 elements carry flags: 1 flag 2 (overflow), 1 flag 5 (no convergence)"},
        {{"J", "0", "[4e4 1e17 1; 1 1 4e4]"},
         "3 of 6 elements carry flags: 2 flag 3 (reduced precision), 1 flag 4 (no significance)"},
        {{"J", "1", "2", "7"}, "1 of 1 element carries a flag: 1 flag 1 (input error)"},
        {{"J", "0:2", "[1;nan]", "0", "--json"},
         "3 of 6 elements carry flags: 3 flag 5 (no convergence)"},
        {{"J", "0.5", "3+4i"}, ""},
        {{"J", "0:2", "[]"}, ""},
    };
    for (const Case& c : cases) {
        const Result plain = run(c.args);
        // Flags alone do not make the call fail: the status stays 0 even when every element has
        // one.
        EXPECT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(plain.err, *c.note ? std::string("quorvane: ") + c.note + "; --flags shows them\n"
                                     : std::string());
        // Standard output is what it is with --flags, less the flags.
        std::vector<std::string> with_flags = c.args;
        with_flags.push_back("--flags");
        const Result flagged = run(with_flags);
        EXPECT_EQ(flagged.err, "");
        const bool json = plain.out.front() == '{';
        if (json) {
            // The JSON without flags ends in a closing brace and a newline, where the longer form
            // goes on with the flags. Leaving off those 2 characters makes the rest a prefix of
            // it.
            EXPECT_EQ(flagged.out.compare(0, plain.out.size() - 2, plain.out, 0, plain.out.size() - 2), 0);
        } else {
            // In text form the flags come after all values, so the whole plain output, newline
            // included, is a prefix.
            EXPECT_EQ(flagged.out.compare(0, plain.out.size(), plain.out), 0) << plain.out;
        }
    }
}

TEST(Command, FailedWritesAndReadsExitWithStatus4) {
    struct Case {
        const char* script;
        const char* out;
        const char* err;  // the whole of standard error
    };
    // Each script makes the system refuse a read or write in its own way: a full device, a closed
    // descriptor, a directory as input, a pipe whose reader has left. In the last one, yes has its
    // own complaint discarded, and the ignored signal is inherited by the command, which therefore
    // sees an error instead of being killed.
    const Case cases[] = {
        {"\"$Q\" J 0.5 3+4i >/dev/full", "",
         "quorvane: cannot write the output: No space left on device\n"},
        {"\"$Q\" 88 0 0:99999 --json >/dev/full", "",  // streamed: the first piece fails
         "quorvane: cannot write the output: No space left on device\n"},
        {"\"$Q\" --help >/dev/full", "", "quorvane: cannot write the output: No space left on device\n"},
        {"printf '74 0 1 0 0\\n' | \"$Q\" --batch >/dev/full", "",
         "quorvane: cannot write the output: No space left on device\n"},
        {"\"$Q\" J 0.5 3+4i >&-", "", "quorvane: cannot write the output: Bad file descriptor\n"},
        {"\"$Q\" --batch <&-", "", "quorvane: cannot read the input: Bad file descriptor\n"},
        {"\"$Q\" --batch </", "", "quorvane: cannot read the input: Is a directory\n"},
        // With SIGPIPE ignored, the first failed write stops an endless input (the timeout only
        // keeps a broken build from hanging the test).
        {"trap '' PIPE; yes '74 0 1 0 0' 2>/dev/null | "
         "{ timeout 300 \"$Q\" --batch; echo \"status $?\" >&2; } | head -n 1",
         "0.7651976865579666 0 0\n", "quorvane: cannot write the output: Broken pipe\nstatus 4\n"},
    };
    for (const Case& c : cases) {
        const Result r = run_shell(c.script);
        EXPECT_EQ(r.out, c.out) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
        // A pipeline ends with the status of its last command, here head, so that script echoes
        // the command's own status to standard error, where the comparison above has already
        // checked it.
        if (std::string(c.script).find("status") == std::string::npos) {
            EXPECT_EQ(r.status, 4) << c.script;
        }
    }
    // Without the stand-in for a closed standard output, the module's file could take its
    // number and receive the output.
    EXPECT_EQ(run_shell("\"$Q\" J 0 1 >&- 2>&-; echo $?").out, "4\n");
}

TEST(Command, LongOutputIsStreamedWhole) {
    // Many pieces of output: every element arrives, in order.
    std::string row;
    // The blank goes before each element but the first, so the row has no trailing blank.
    for (int k = 0; k < 100000; ++k) row += k > 0 ? " 0+0i" : "0+0i";
    EXPECT_EQ(run({"88", "0", "0:99999"}).out, row + "\n");
    // The same length reached through the orders: a row NU with a scalar Z is a table of one row
    // and 100000 columns. The flags line must be just as complete.
    const Result table = run({"88", "0:99999", "1", "--flags"});
    std::string flags_row;
    for (int k = 0; k < 100000; ++k) flags_row += k > 0 ? " 0" : "0";
    EXPECT_EQ(table.out, row + "\n" + flags_row + "\n");
}

TEST(Command, MemoryRunningOutIsReported) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The limit below is on address space, not on memory in use, so reservations alone would
    // exhaust it.
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#else
    struct Case {
        const char* arguments;
        int status;
        const char* err;
    };
    // Under a 120 MB address-space limit (the command and its module take about 30 MB).
    const Case cases[] = {
        // 3e6 values stream out in pieces (the whole text would take another 70 MB or more).
        {"J 0 0:2999999 --flags", 0, ""},
        {"J 0 0:2999999 --json --flags", 0, ""},
        // The literal, the module's arrays and the output each run out somewhere.
        {"J 0 0:29999999", 1, "quorvane: Out of memory.\n"},
        {"J 0 [0:9999999,0:9999999,0:9999999]", 1, "quorvane: Out of memory.\n"},
        {"J 0 0:4999999 --flags", 1, "quorvane: Out of memory.\n"},
        {"J 0:4999999 1 --json", 1, "quorvane: Out of memory.\n"},
    };
    for (const Case& c : cases) {
        // ulimit -v counts in units of 1024 bytes and applies to the script's shell and the
        // command it starts, not to the test process. The output is discarded, as only the status
        // and the message matter.
        const Result r = run_shell(std::string("ulimit -v 120000; \"$Q\" ") + c.arguments + " >/dev/null");
        EXPECT_EQ(r.status, c.status) << c.arguments;
        // An empty text means the large result must go out without any complaint; otherwise the
        // message must be the only line, wherever the memory ran out.
        EXPECT_EQ(r.err, c.err) << c.arguments;
    }
#endif
}

// The derived functions (jp … xip) go through the C++ API in process: the same values as the
// API, the module's shapes (elementwise, table of consecutive orders), SCALE and messages, and
// no module needed.
TEST(Command, DerivedFunctionsThroughTheApi) {
    using quorvane::Scaling;
    // Writes an API result with the command's own formatting function, so the expected text
    // follows from the value computed in process and no digits are copied into the test.
    auto text = [](std::complex<double> v) {
        std::string out;
        quorvane::cli::append_complex(out, v.real(), v.imag());
        return out;
    };
    const std::complex<double> z2(2.0, 1.0);
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Names are accepted in either case. NU as a row with a scalar Z makes a table, here one row
    // with orders 0 and 1, while two rows of equal length pair up element by element.
    const Case cases[] = {
        {{"sj", "0", "1"}, text(quorvane::sph_besselj(0, 1.0)) + "\n"},
        {{"PSIP", "3", "2+1i", "1"}, text(quorvane::riccati_psi_prime(3, z2, Scaling::scaled)) + "\n"},
        {{"kp", "[0 1]", "2+1i", "--flags"},
         text(quorvane::besselk_prime(0, z2)) + " " + text(quorvane::besselk_prime(1, z2)) + "\n0 0\n"},
        {{"sh1", "[0 1]", "[2+1i 3]"},  // elementwise: element k takes order k
         text(quorvane::sph_hankel1(0, z2)) + " " + text(quorvane::sph_hankel1(1, 3.0)) + "\n"},
        {{"sk", "0", "1", "3", "--flags"}, "nan+nani\n1\n"},  // an invalid SCALE
        {{"sy", "1", "0"}, "-inf-0i\n"},                          // the pole at 0, flag 0
    };
    for (const Case& c : cases) {
        // The directory holds no module, and a call of D with the same setting exits with status
        // 3, so status 0 here shows that these functions do not load one.
        const Result r = run(c.args, "", "QUORVANE_MODULE_DIR=/nonexistent ");
        EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
    // The table has a row per argument and a column per order, so 2 arguments and 3 orders give 2
    // rows and 3 columns.
    const Result table = run({"xi", "[0 1 2]", "[1;2+1i]", "--json"});
    std::vector<std::complex<double>> xi(3);
    // Fills xi with orders 0, 1 and 2 at 2+1i, which is the table's second row. The real part of
    // xi[2] is then looked for in the output as JSON writes it.
    quorvane::riccati_xi(0.0, z2, xi);
    EXPECT_NE(table.out.find("\"rows\":2,\"cols\":3"), std::string::npos) << table.out;
    std::string last;
    quorvane::cli::append_json_real(last, xi[2].real());
    EXPECT_NE(table.out.find(last), std::string::npos) << table.out;
    const struct {
        std::vector<std::string> args;
        const char* message;
    } failures[] = {
        {{"jp", "0", "1", "0", "7"}, "Too many input arguments."},
        {{"sjp", "0"}, "Not enough input arguments."},
        {{"ip", "1i", "2"}, "NU must be real."},
    };
    for (const auto& f : failures) {
        const Result r = run(f.args);
        EXPECT_EQ(r.status, 1) << f.message;
        // The texts are the ones the module gives for J, so a user sees no difference between the
        // two kinds of function.
        EXPECT_EQ(r.err, std::string("quorvane: ") + f.message + "\n");
    }
    EXPECT_NE(run({"--help"}).out.find("sjp syp sip skp sh1p sh2p"), std::string::npos);
}

}  // namespace
