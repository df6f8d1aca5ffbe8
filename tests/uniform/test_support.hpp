// Support for the tests of the uniform expansions: a minimal reader for the numeric reference
// tables of tests/data (a header line of column names, then rows of comma-separated doubles;
// columns are looked up by name), and the relative error of a value given by its logarithm.
#pragma once

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace uniform_test {

struct CsvTable {
    std::vector<std::string> names;
    std::vector<std::vector<double>> rows;

    int column(const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
};

inline CsvTable read_csv(const std::string& path) {
    CsvTable table;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return table;
    std::stringstream header(line);
    for (std::string cell; std::getline(header, cell, ',');) table.names.push_back(cell);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<double> row;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            row.push_back(std::strtod(cell.c_str(), nullptr));
        if (row.size() == table.names.size()) table.rows.push_back(row);
    }
    return table;
}

// Row accessor by column name.
struct Row {
    const CsvTable& table;
    const std::vector<double>& values;
    double operator[](const char* name) const { return values[table.column(name)]; }
};

// |exp(d) − 1| for a small complex d, without cancellation: the relative error of exp(ours)
// against exp(reference) when d = ours − reference. The imaginary part is first reduced
// modulo 2π (logarithms of the same value may differ by multiples of 2πi).
inline double log_relative_error(std::complex<double> ours, std::complex<double> reference) {
    const double dr = ours.real() - reference.real();
    const double di = std::remainder(ours.imag() - reference.imag(), 6.283185307179586);
    const double s = std::sin(0.5 * di);
    const std::complex<double> d(std::expm1(dr) * std::cos(di) - 2.0 * s * s,
                                 std::exp(dr) * std::sin(di));
    return std::abs(d);
}

}  // namespace uniform_test
