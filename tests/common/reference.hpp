// Reference tables written by tools/refgen.py, and the error measure the accuracy tests use.
//
// A table is a CSV file in tests/data: lines starting with '#' and blank lines are skipped, the
// first other line is the column line "func,nu,zre,zim,scaled,re,im,env,log10abs", then one
// value per line. re/im are the true value rounded to double (0 or inf outside the double range,
// nan at a pole), env the envelope magnitude (scaled like the value, never below |value|) and
// log10abs the exact log10 |value| (inf at a pole, -inf for an exact zero).
//
// The error measure is the error relative to the envelope, |got - expected| / env: the plain
// relative error wherever the function does not oscillate, and the error relative to the size
// of the oscillation near a zero (tools/refgen.py documents every envelope).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::test {

struct ReferenceValue {
    std::string func;  // J Y I K H1 H2 Ai Aip Bi Bip
    double nu = 0.0;
    std::complex<double> z;
    bool scaled = false;
    std::complex<double> value;
    double env = 0.0;
    double log10abs = 0.0;
    int line = 0;  // line number in the file, for messages
};

// "J(0.5, 3+4i) scaled", for failure messages.
inline std::string describe(const ReferenceValue& r) {
    char text[160];
    std::snprintf(text, sizeof text, "%s(%.17g, %.17g%+.17gi)%s [line %d]", r.func.c_str(), r.nu,
                  r.z.real(), r.z.imag(), r.scaled ? " scaled" : "", r.line);
    return text;
}

namespace reference_detail {
inline bool parse_double(const std::string& field, double& out) {
    if (field.empty()) return false;
    char* end = nullptr;
    out = std::strtod(field.c_str(), &end);
    return end == field.c_str() + field.size();
}
}  // namespace reference_detail

// Reads a table from `path`. On a missing file or a malformed line, returns false with a message
// in `error` (the values read so far stay in `out`).
inline bool read_reference_file(const std::string& path, std::vector<ReferenceValue>& out,
                                std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    static const char* const columns = "func,nu,zre,zim,scaled,re,im,env,log10abs";
    std::string text;
    bool header = false;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        if (!header) {
            if (text != columns) {
                error = path + ":" + std::to_string(line) + ": expected the column line " + columns;
                return false;
            }
            header = true;
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream row(text);
        std::string field;
        while (std::getline(row, field, ',')) fields.push_back(field);
        double v[8];
        bool ok = fields.size() == 9;
        for (int k = 1; ok && k < 9; ++k) ok = reference_detail::parse_double(fields[k], v[k - 1]);
        ok = ok && (v[3] == 0.0 || v[3] == 1.0);
        if (!ok) {
            error = path + ":" + std::to_string(line) + ": malformed line: " + text;
            return false;
        }
        ReferenceValue r;
        r.func = fields[0];
        r.nu = v[0];
        r.z = {v[1], v[2]};
        r.scaled = v[3] == 1.0;
        r.value = {v[4], v[5]};
        r.env = v[6];
        r.log10abs = v[7];
        r.line = line;
        out.push_back(r);
    }
    if (!header) {
        error = path + ": no column line";
        return false;
    }
    return true;
}

// The table tests/data/<name>; a missing or malformed file is a test failure.
inline std::vector<ReferenceValue> load_reference(const std::string& name) {
    std::vector<ReferenceValue> values;
    std::string error;
    if (!read_reference_file(std::string(QUORVANE_TEST_DATA) + "/" + name, values, error)) {
        ADD_FAILURE() << error;
    }
    return values;
}

// True when the value is a normal double (neither rounded to 0/subnormal nor to inf, not a pole):
// the cases where the error measure applies. The others are checked through log10abs.
inline bool in_double_range(const ReferenceValue& r) {
    const double lo = std::log10(std::numeric_limits<double>::min());
    const double hi = std::log10(std::numeric_limits<double>::max());
    return std::isfinite(r.value.real()) && std::isfinite(r.value.imag()) &&
           std::isfinite(r.env) && r.log10abs > lo && r.log10abs < hi;
}

// |got - expected| / env. Exact agreement (also of an exact zero, whose env is 0) is 0; any
// other result at env 0, and any non-finite result for a finite expected value, is +inf.
inline double envelope_error(std::complex<double> got, const ReferenceValue& r) {
    const std::complex<double> e = r.value;
    if (!std::isfinite(e.real()) || !std::isfinite(e.imag())) {
        auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(got.real(), e.real()) && same(got.imag(), e.imag())
                   ? 0.0
                   : std::numeric_limits<double>::infinity();
    }
    if (got == e) return 0.0;
    if (!std::isfinite(got.real()) || !std::isfinite(got.imag()) || !(r.env > 0.0)) {
        return std::numeric_limits<double>::infinity();
    }
    return std::abs(got - e) / r.env;
}

// |got - expected| / |expected| (0 when equal, +inf for a nonzero error at expected 0).
inline double relative_error(double got, double expected) {
    if (got == expected) return 0.0;
    const double d = std::fabs(got - expected);
    if (std::isnan(d)) return std::numeric_limits<double>::quiet_NaN();
    return expected == 0.0 ? std::numeric_limits<double>::infinity() : d / std::fabs(expected);
}

// Collects errors of one group of cases and reports the worst and the median, also in units of
// the double spacing at 1 (2^-52).
class ErrorStats {
public:
    explicit ErrorStats(std::string name = "") : name_(std::move(name)) {}

    void add(double error, const std::string& where = "") {
        if (std::isnan(error)) error = std::numeric_limits<double>::infinity();
        errors_.push_back(error);
        if (errors_.size() == 1 || error > worst_) {
            worst_ = error;
            worst_where_ = where;
        }
    }
    void add(double error, const ReferenceValue& r) { add(error, describe(r)); }

    std::size_t count() const { return errors_.size(); }
    double max() const { return errors_.empty() ? 0.0 : worst_; }
    const std::string& worst_case() const { return worst_where_; }
    double median() const {
        if (errors_.empty()) return 0.0;
        std::vector<double> sorted = errors_;
        const std::size_t mid = sorted.size() / 2;
        std::nth_element(sorted.begin(), sorted.begin() + mid, sorted.end());
        return sorted[mid];
    }

    // "name: 120 values, max 3.1e-15 (14 eps) at J(...), median 2.2e-16 (1 eps)"
    std::string summary() const {
        constexpr double eps = 2.220446049250313e-16;
        char text[400];
        std::snprintf(text, sizeof text, "%s: %zu values, max %.3g (%.3g eps) at %s, median %.3g (%.3g eps)",
                      name_.c_str(), count(), max(), max() / eps, worst_where_.c_str(), median(),
                      median() / eps);
        return text;
    }

private:
    std::string name_;
    std::vector<double> errors_;
    double worst_ = 0.0;
    std::string worst_where_;
};

}  // namespace quorvane::test
