// The module file itself: its only dynamic symbol is KOLFUNCTION, and it carries the string
// table in section .quorvane_strings.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Standard output of a shell command, and its exit status.
std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // A pipe that can't be opened gives -1, so callers need only test the status against 0 to
        // catch this too.
        status = -1;
        return out;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // pclose gives the wait status, not the bare exit code: on Linux an exit code of 1 arrives as
    // 256. Only 0 has a plain meaning here.
    status = pclose(pipe);
    return out;
}

TEST(ModuleFile, ExportsOnlyKolfunction) {
    int status = 0;
    const std::string out =
        run(std::string("nm -D --defined-only '") + QUORVANE_MODULE_FILE + "'", status);
    ASSERT_EQ(status, 0);
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> symbols;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // The name is what follows the last space. Without a space, rfind gives npos, npos + 1
        // wraps to 0, and the whole line is kept.
        symbols.push_back(line.substr(line.rfind(' ') + 1));
        EXPECT_NE(line.find(" T "), std::string::npos) << line;  // a function in .text
    }
    EXPECT_EQ(symbols, std::vector<std::string>{"KOLFUNCTION"});
}

TEST(ModuleFile, CarriesTheStringTable) {
    const std::string dump = testing::TempDir() + "quorvane_strings." + std::to_string(getpid());
    int status = 0;
    // Without an output file objcopy would rewrite the module in place, hence /dev/null.
    run(std::string("objcopy --dump-section .quorvane_strings='") + dump + "' '" +
            QUORVANE_MODULE_FILE + "' /dev/null 2>&1",
        status);
    ASSERT_EQ(status, 0);
    std::ifstream file(dump, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::remove(dump.c_str());
    // The explicit length keeps the embedded NULs. sizeof also counts the literal's own
    // terminator, so the expected table ends in two zero bytes. Splitting the literal after each
    // \0 stops the escape from swallowing the digits of 1033.
    const std::string expected("quorvane-strings 1\0"
                               "1033 100 ZARPEL R11 native\0"
                               "1033 101 not inlined\0",
                               sizeof("quorvane-strings 1\0"
                                      "1033 100 ZARPEL R11 native\0"
                                      "1033 101 not inlined\0"));
    EXPECT_EQ(bytes, expected);
    // The section is read-only data (allocated, not writable, not executable).
    const std::string sections = run(std::string("readelf -S -W '") + QUORVANE_MODULE_FILE + "'", status);
    const std::size_t at = sections.find(".quorvane_strings");
    ASSERT_NE(at, std::string::npos);
    const std::string row = sections.substr(at, sections.find('\n', at) - at);
    // The spaces matter: flags such as WA or AX do not match.
    EXPECT_NE(row.find(" A "), std::string::npos) << row;
}

}  // namespace
