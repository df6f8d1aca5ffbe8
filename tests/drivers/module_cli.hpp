// Runs the quorvane command (build/cli/quorvane) from a test: one call with arguments, or
// --batch with lines on standard input, and reads back its "re+imi" values.
#pragma once

#include <gtest/gtest.h>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::test::cli {

using cplx = std::complex<double>;

inline const std::string command = std::string(QUORVANE_BUILD_DIR) + "/cli/quorvane";

// A double written so that it reads back exactly.
inline std::string number(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

inline int code_of(const std::string& func) { return func == "J" ? 74 : 73; }

// Runs the command with `arguments`, standard input from `input` (may be empty); returns its
// standard output, or "" with a test failure. `tag` keeps the files of different tests apart.
inline std::string run(const std::string& arguments, const std::string& input,
                       const std::string& tag = "cli") {
    const std::string dir = std::string(QUORVANE_BUILD_DIR);
    const std::string in_path = dir + "/" + tag + "_test.in";
    const std::string out_path = dir + "/" + tag + "_test.out";
    {
        std::ofstream in(in_path);
        in << input;
    }
    const std::string line =
        "'" + command + "' " + arguments + " < '" + in_path + "' > '" + out_path + "'";
    const int status = std::system(line.c_str());
    EXPECT_EQ(status, 0) << line;
    std::ifstream out(out_path);
    std::stringstream text;
    text << out.rdbuf();
    return text.str();
}

// "re+imi" (re, im possibly nan, inf, -inf) as written by the command.
inline bool parse_complex(const std::string& token, cplx& value) {
    if (token.empty() || token.back() != 'i') return false;
    const char* s = token.c_str();
    char* end = nullptr;
    const double re = std::strtod(s, &end);
    if (end == s || (*end != '+' && *end != '-')) return false;
    const char* rest = end;
    const double im = std::strtod(rest, &end);
    if (end == rest || *end != 'i') return false;
    value = cplx(re, im);
    return true;
}

struct BatchResult {
    cplx value;
    int flag = -1;
};

// One --batch line "CODE NU ZRE ZIM SCALING" per entry of `lines`; the answers in order.
inline std::vector<BatchResult> batch(const std::vector<std::string>& lines,
                                      const std::string& tag) {
    std::string input;
    for (const auto& l : lines) input += l + "\n";
    std::istringstream out(run("--batch", input, tag));
    std::vector<BatchResult> results;
    std::string line;
    while (std::getline(out, line)) {
        std::istringstream fields(line);
        std::string re, im;
        BatchResult r;
        if (!(fields >> re >> im >> r.flag)) {
            ADD_FAILURE() << "unreadable answer: " << line;
            break;
        }
        r.value = cplx(std::strtod(re.c_str(), nullptr), std::strtod(im.c_str(), nullptr));
        results.push_back(r);
    }
    EXPECT_EQ(results.size(), lines.size());
    results.resize(lines.size());
    return results;
}

}  // namespace quorvane::test::cli
