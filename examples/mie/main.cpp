// The Mie example program.
//
//   mie X MRE MIM [--coefficients]     efficiencies of one sphere (and aₙ, bₙ)
//   mie --check EFFICIENCIES COEFFS    the table of spheres against the committed mpmath values
//                                      (tests/data/mie.csv, tests/data/mie_coefficients.csv,
//                                      made by tools/mie_ref.py); exit status 1 when a value
//                                      misses its tolerance
//
// Tolerances of --check, relative: Q_ext and Q_sca 1e-12; Q_back and g 1e-12, or 1e-13 times
// the condition number of their sums where that is larger (the reference's sum of moduli over
// modulus of the sum); aₙ and bₙ 1e-11 of max(|aₙ|, |bₙ|) where that is above 1e-30 (below,
// the coefficient contributes nothing representable to the sums). The coefficients are
// looser: where tψₙ − ψₙ₋₁ cancels (|bₙ| ≪ 1 below the turning point) they amplify the errors
// of ψₙ(x) and Dₙ(mx) some 30 times, and at x ≳ 10³ the members of the J, Y sequences and the
// long recurrence of Dₙ carry errors of 1e-14 … 2e-13. Every tolerance is at least 1e-14 times
// the quantity's condition number with respect to x, Re m and Im m (from the reference): near a
// sharp resonance of a sphere of high real index the rounding of any computation moves the
// result as much as a change of the inputs in their last bits would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mie.hpp"

namespace {

using complex = std::complex<double>;
namespace mie = quorvane::mie;

int usage() {
    std::fprintf(stderr,
                 "usage: mie X MRE MIM [--coefficients]\n"
                 "       mie --check EFFICIENCIES.csv COEFFICIENTS.csv\n");
    return 2;
}

// A number of the command line; false when it is not one.
bool parse_number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The rows of a CSV file of numbers (comment lines and the header skipped).
bool read_table(const char* path, std::vector<std::vector<double>>& rows) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "mie: cannot read %s\n", path);
        return false;
    }
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<double> row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            double value = 0;
            if (!parse_number(field.c_str(), value)) {
                std::fprintf(stderr, "mie: %s: not a number: %s\n", path, field.c_str());
                return false;
            }
            row.push_back(value);
        }
        rows.push_back(row);
    }
    return true;
}

double relative(double got, double expected) {
    return expected == 0 ? std::abs(got) : std::abs(got - expected) / std::abs(expected);
}

int check(const char* efficiencies_path, const char* coefficients_path) {
    std::vector<std::vector<double>> spheres, coefficients;
    if (!read_table(efficiencies_path, spheres) || !read_table(coefficients_path, coefficients))
        return 2;
    int failures = 0;
    mie::Workspace work;
    std::printf("%10s %22s %6s %9s %9s %9s %9s  flag\n", "x", "m", "n_max", "Q_ext", "Q_sca",
                "Q_back", "g");
    for (const auto& row : spheres) {
        if (row.size() != 14) {
            std::fprintf(stderr, "mie: %s: a row without 14 fields\n", efficiencies_path);
            return 2;
        }
        const double x = row[0];
        const complex m(row[1], row[2]);
        const mie::Efficiencies e = mie::efficiencies(x, m, work);
        const double err[4] = {relative(e.q_ext, row[4]), relative(e.q_sca, row[5]),
                               relative(e.q_back, row[6]), relative(e.g, row[7])};
        const double tol[4] = {std::max(1e-12, 1e-14 * row[10]), std::max(1e-12, 1e-14 * row[11]),
                               std::max({1e-12, 1e-13 * row[8], 1e-14 * row[12]}),
                               std::max({1e-12, 1e-13 * row[9], 1e-14 * row[13]})};
        bool ok = e.n_max == static_cast<int>(row[3]) && e.flag == quorvane::Flag::normal;
        for (int k = 0; k < 4; ++k) ok = ok && err[k] <= tol[k];
        std::printf("%10g %10g%+10gi %6d %9.1e %9.1e %9.1e %9.1e  %d%s\n", x, m.real(), m.imag(),
                    e.n_max, err[0], err[1], err[2], err[3], static_cast<int>(e.flag),
                    ok ? "" : "  FAIL");
        failures += ok ? 0 : 1;
    }
    double worst = 0;
    for (const auto& row : coefficients) {
        if (row.size() != 9) {
            std::fprintf(stderr, "mie: %s: a row without 9 fields\n", coefficients_path);
            return 2;
        }
        const double x = row[0];
        const complex m(row[1], row[2]);
        const int n = static_cast<int>(row[3]);
        const complex a_ref(row[4], row[5]), b_ref(row[6], row[7]);
        std::span<const complex> a, b;
        const quorvane::Flag flag = mie::coefficients(x, m, work, a, b);
        if (flag != quorvane::Flag::normal || n < 1 || static_cast<std::size_t>(n) > a.size()) {
            std::printf("coefficient n=%d of x=%g m=%g%+gi: flag %d, n_max %zu  FAIL\n", n, x,
                        m.real(), m.imag(), static_cast<int>(flag), a.size());
            ++failures;
            continue;
        }
        const double scale = std::max(std::abs(a_ref), std::abs(b_ref));
        if (scale < 1e-30) continue;
        const double err = std::max(std::abs(a[n - 1] - a_ref), std::abs(b[n - 1] - b_ref)) / scale;
        worst = std::max(worst, err);
        if (err > std::max(1e-11, 1e-14 * row[8])) {
            std::printf("coefficient n=%d of x=%g m=%g%+gi: error %.1e  FAIL\n", n, x, m.real(),
                        m.imag(), err);
            ++failures;
        }
    }
    // Spheres across the whole accepted range (x from 1e-3 to 1e4, a fifth of them from 1e-40
    // to 1e-3, Re m from 0.05 to 50, Im m
    // 0 or from 1e-8 to 10, |m x| <= 1e4): physical properties that any overflow, cancellation
    // or lost term would break — flag normal, finite, 0 < Q_sca <= Q_ext (no negative
    // absorption) with Q_ext = Q_sca for a real m, 0 <= Q_back, |g| <= 1.
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    int swept = 0;
    while (swept < 300) {
        const double x = uniform(random) < 0.2 ? std::pow(10.0, -40.0 + 37.0 * uniform(random))
                                               : std::pow(10.0, -3.0 + 7.0 * uniform(random));
        const double m_re = std::pow(10.0, std::log10(0.05) + std::log10(1000.0) * uniform(random));
        const double m_im = uniform(random) < 0.25 ? 0.0 : std::pow(10.0, -8.0 + 9.0 * uniform(random));
        const complex m(m_re, m_im);
        if (std::abs(m) * x > 1e4) continue;
        ++swept;
        const mie::Efficiencies e = mie::efficiencies(x, m, work);
        const bool finite = std::isfinite(e.q_ext) && std::isfinite(e.q_sca) &&
                            std::isfinite(e.q_back) && std::isfinite(e.g);
        const bool physical = e.q_sca > 0 && e.q_sca <= e.q_ext * (1 + 1e-12) &&
                              e.q_back >= 0 && std::abs(e.g) <= 1 &&
                              (m_im != 0 || std::abs(e.q_ext - e.q_sca) <= 1e-12 * e.q_ext);
        if (e.flag != quorvane::Flag::normal || !finite || !physical) {
            std::printf("x=%.17g m=%.17g%+.17gi: flag %d, Q_ext %g, Q_sca %g, Q_back %g, g %g  FAIL\n",
                        x, m_re, m_im, static_cast<int>(e.flag), e.q_ext, e.q_sca, e.q_back, e.g);
            ++failures;
        }
    }

    // Spheres outside the accepted range: input_error and NaN, never a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        complex m;
    } rejected[] = {{0.0, {1.5, 0.0}},  {-1.0, {1.5, 0.0}}, {nan, {1.5, 0.0}},
                    {inf, {1.5, 0.0}},  {2e6, {1.5, 0.0}},  {1e-41, {1.5, 0.1}}, {1.0, {0.0, 0.0}},
                    {1.0, {1.5, -0.1}}, {1.0, {nan, 0.0}},  {1.0, {1.5, inf}},
                    {1e3, {1e3, 1.0}}};
    for (const auto& c : rejected) {
        const mie::Efficiencies e = mie::efficiencies(c.x, c.m, work);
        std::span<const complex> a, b;
        const quorvane::Flag flag = mie::coefficients(c.x, c.m, work, a, b);
        if (e.flag != quorvane::Flag::input_error || flag != quorvane::Flag::input_error ||
            !std::isnan(e.q_ext) || !std::isnan(e.q_sca) || !std::isnan(e.q_back) ||
            !std::isnan(e.g) || !a.empty() || !b.empty() || e.n_max != 0) {
            std::printf("x=%g m=%g%+gi is not rejected  FAIL\n", c.x, c.m.real(), c.m.imag());
            ++failures;
        }
    }
    std::printf("%zu spheres, %zu coefficient pairs (largest coefficient error %.1e), %d swept "
                "spheres, %zu rejected ones: %d failures\n",
                spheres.size(), coefficients.size(), worst, swept, std::size(rejected), failures);
    return failures == 0 ? 0 : 1;
}

int one_sphere(double x, complex m, bool with_coefficients) {
    mie::Workspace work;
    const mie::Efficiencies e = mie::efficiencies(x, m, work);
    if (e.flag == quorvane::Flag::input_error) {
        std::fprintf(stderr,
                     "mie: x must lie in [%g, %g], m be finite and nonzero with Im m >= 0, and "
                     "|m x| <= %g\n", mie::min_size, mie::max_size, mie::max_size);
        return 1;
    }
    std::printf("n_max %d\nQ_ext %.17g\nQ_sca %.17g\nQ_back %.17g\ng %.17g\nflag %d\n", e.n_max,
                e.q_ext, e.q_sca, e.q_back, e.g, static_cast<int>(e.flag));
    if (with_coefficients) {
        std::span<const complex> a, b;
        mie::coefficients(x, m, work, a, b);
        for (std::size_t k = 0; k < a.size(); ++k)
            std::printf("%zu %.17g %.17g %.17g %.17g\n", k + 1, a[k].real(), a[k].imag(),
                        b[k].real(), b[k].imag());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--check") return check(argv[2], argv[3]);
    if (argc != 4 && argc != 5) return usage();
    const bool with_coefficients = argc == 5 && std::string(argv[4]) == "--coefficients";
    if (argc == 5 && !with_coefficients) return usage();
    double x = 0, m_re = 0, m_im = 0;
    if (!parse_number(argv[1], x) || !parse_number(argv[2], m_re) || !parse_number(argv[3], m_im)) {
        std::fprintf(stderr, "mie: X, MRE and MIM must be numbers\n");
        return 2;
    }
    return one_sphere(x, complex(m_re, m_im), with_coefficients);
}
