// Identity checks over the whole plane and orders up to 500, through the public C++ API, at
// random points from a fixed seed: three-term recurrences (within one sequence and between
// separate evaluations, across order 0 for negative orders), the Wronskians of J/Y, I/K and
// Ai/Bi, conjugate symmetry, scaled = plain x factor, and J, Y from the Hankel functions. None
// of them is the formula the code evaluates, so each one catches faults of the evaluation
// routines and their joins.
//
// Error measure: |left - right| divided by the sum of the magnitudes of the terms, so that an
// identity between large terms is held to the precision of its terms and no cancellation is
// asked to be exact. A check counts at the worst flag of its terms and is held to
//     base(flag) + 4 eps kappa,
// kappa the size of the exponent of the functions involved (|z| for the Bessel family, |zeta|
// for Airy): a value of size e^kappa carries a relative error of about eps kappa from the
// rounding of its exponent, in the code as in the factors the checks form. base is 5e-13 at
// flag 0 (values right to about 1e-14, identities of a few terms, orders to 500) and 1e-7 at
// flag 3 (|z| or the order above the partial-loss bound: up to half the digits lost); flag 4
// is not checked, and flags 1, 2 and 5 (no value) are skipped. Terms within a factor 1e20 of
// the underflow threshold are skipped too (members set to zero by underflow, and subnormal
// values, carry no relative precision); the scaled forms keep most points clear of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "identities/evaluate.hpp"

namespace identities {
namespace {

constexpr double pi = 3.141592653589793;
constexpr int J = 74, Y = 89, I = 73, K = 75, H1 = 72, H2 = 144, AI = 65, BI = 66;

constexpr double eps = 2.220446049250313e-16;
constexpr double tol_normal = 5e-13;
constexpr double tol_partial = 1e-7;
constexpr double tiny = 1e-288;  // terms below this are too close to underflow to check

struct Stats {
    int checked_normal = 0, checked_partial = 0, skipped = 0;
    double worst_normal = 0.0, worst_partial = 0.0;    // errors
    double ratio_normal = 0.0, ratio_partial = 0.0;    // errors / allowed
    std::string where_normal, where_partial;
};

std::string describe(const std::string& what, double nu, cplx z) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s nu=%.17g z=(%.17g,%.17g)", what.c_str(), nu, z.real(), z.imag());
    return buffer;
}

// Records one check: `lhs - rhs` measured against `size`, at the worst of `flags`, with the
// magnitudes `terms` tested against underflow and `kappa` the exponent size.
void record(Stats& s, std::initializer_list<int> flags, std::initializer_list<double> terms, cplx lhs, cplx rhs,
            double size, double kappa, const std::string& where) {
    int flag = 0;
    for (int f : flags) {
        if (f == 1 || f == 2 || f == 5 || f == 4) {
            ++s.skipped;
            return;
        }
        flag = std::max(flag, f);
    }
    for (double t : terms) {
        if (!(t > tiny) || !std::isfinite(t)) {
            ++s.skipped;
            return;
        }
    }
    const double err = std::abs(lhs - rhs) / size;
    const double allowed = (flag == 0 ? tol_normal : tol_partial) + 4.0 * eps * kappa;
    const double ratio = err / allowed;
    double& worst = flag == 0 ? s.worst_normal : s.worst_partial;
    double& worst_ratio = flag == 0 ? s.ratio_normal : s.ratio_partial;
    ++(flag == 0 ? s.checked_normal : s.checked_partial);
    if (!(err <= worst)) worst = err;
    if (!(ratio <= worst_ratio)) {
        worst_ratio = ratio;
        (flag == 0 ? s.where_normal : s.where_partial) = where;
    }
}

double kappa_bessel(cplx z) { return std::abs(z); }
double kappa_airy(cplx z) { return std::abs((2.0 / 3.0) * z * std::sqrt(z)); }

// Points: |z| log-uniform over [1e-2, 5e2] (one in eight over [3.3e4, 1e6], flag 3), any
// argument; orders mostly in [0, 5] or [0, 500], one in four negative.
struct Point {
    double nu;
    cplx z;
};

std::vector<Point> points(unsigned seed, int n, double order_max = 500.0, bool negative_orders = true) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Point> out;
    for (int k = 0; k < n; ++k) {
        const bool far = k % 8 == 7;
        const double r = far ? std::pow(10.0, 4.52 + 1.48 * u(rng)) : std::pow(10.0, -2.0 + 4.7 * u(rng));
        const double theta = pi * (2.0 * u(rng) - 1.0);
        double nu = (k % 2 == 0) ? 5.0 * u(rng) : order_max * u(rng);
        nu = std::round(nu * 64.0) / 64.0;
        if (negative_orders && k % 4 == 1) nu = -std::round(20.0 * u(rng) * 64.0) / 64.0;
        out.push_back({nu, std::polar(r, theta)});
    }
    return out;
}

void report(const char* identity, const std::map<std::string, Stats>& table) {
    for (const auto& [name, s] : table) {
        std::printf("[identity] %-26s %-5s flag0: %4d checks, worst %.1e (%.2f of allowed) | "
                    "flag3: %3d checks, worst %.1e (%.2g of allowed) | skipped %d\n",
                    identity, name.c_str(), s.checked_normal, s.worst_normal, s.ratio_normal, s.checked_partial,
                    s.worst_partial, s.ratio_partial, s.skipped);
        EXPECT_GT(s.checked_normal, 0) << identity << " " << name << ": nothing checked";
        EXPECT_LE(s.ratio_normal, 1.0) << identity << " " << name << " at " << s.where_normal;
        EXPECT_LE(s.ratio_partial, 1.0) << identity << " " << name << " at " << s.where_partial;
    }
}

const char* name_of(int code) {
    switch (code) {
        case J: return "J";
        case Y: return "Y";
        case I: return "I";
        case K: return "K";
        case H1: return "H1";
        case H2: return "H2";
        case AI: return "Ai";
        default: return "Bi";
    }
}

// c(nu-1) + sign * c(nu+1) = (2 nu / z) c(nu) with sign +1 for J, Y, H (DLMF 10.6.1), -1 for
// I; K(nu+1) - K(nu-1) = (2 nu / z) K(nu) (DLMF 10.29.1).
void recurrence_check(Stats& s, int code, double nu, cplx z, const Member& lo, const Member& mid,
                      const Member& hi, const std::string& where) {
    const cplx c = 2.0 * nu / z;
    cplx lhs, rhs;
    if (code == K) {
        lhs = hi.value - lo.value;
    } else if (code == I) {
        lhs = lo.value - hi.value;
    } else {
        lhs = lo.value + hi.value;
    }
    rhs = c * mid.value;
    const double a = std::abs(lo.value), b = std::abs(hi.value), m = std::abs(c * mid.value);
    record(s, {lo.flag, mid.flag, hi.flag}, {a + b + m, std::max(a, b), std::abs(mid.value)}, lhs, rhs, a + b + m,
           kappa_bessel(z), where);
}

TEST(Identities, RecurrenceWithinASequence) {
    std::map<std::string, Stats> table;
    for (int code : {J, Y, I, K, H1, H2}) {
        for (const Point& p : points(100 + code, 400)) {
            for (bool scaled : {true, false}) {
                const auto seq = evaluate(code, p.nu - 1.0, p.z, scaled, 3);
                recurrence_check(table[name_of(code)], code, p.nu, p.z, seq[0], seq[1], seq[2],
                                 describe(scaled ? "scaled" : "plain", p.nu, p.z));
            }
        }
    }
    report("recurrence (one sequence)", table);
}

TEST(Identities, RecurrenceBetweenSeparateEvaluations) {
    std::map<std::string, Stats> table;
    for (int code : {J, Y, I, K, H1, H2}) {
        for (const Point& p : points(200 + code, 400)) {
            const Member lo = one(code, p.nu - 1.0, p.z, true);
            const Member mid = one(code, p.nu, p.z, true);
            const Member hi = one(code, p.nu + 1.0, p.z, true);
            recurrence_check(table[name_of(code)], code, p.nu, p.z, lo, mid, hi, describe("scaled", p.nu, p.z));
        }
    }
    report("recurrence (separate)", table);
}

// A sequence that starts at a negative order and runs across 0: the members below 0 come from
// the reflection formulas, those above from the drivers; the recurrence joins them.
TEST(Identities, RecurrenceAcrossOrderZero) {
    std::map<std::string, Stats> table;
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int code : {J, Y, I, K, H1, H2}) {
        for (const Point& p : points(300 + code, 300, 5.0, false)) {
            const double start = -std::floor(1.0 + 4.0 * u(rng)) - std::round(64.0 * u(rng)) / 64.0;
            const int count = static_cast<int>(-start) + 3;
            const auto seq = evaluate(code, start, p.z, true, count);
            for (int i = 1; i + 1 < count; ++i)
                recurrence_check(table[name_of(code)], code, start + i, p.z, seq[i - 1], seq[i], seq[i + 1],
                                 describe("scaled", start + i, p.z));
        }
    }
    report("recurrence (across 0)", table);
}

// J(nu+1) Y(nu) - J(nu) Y(nu+1) = 2/(pi z) (DLMF 10.5.5); in scaled form both sides carry
// e^(-2|Im z|).
TEST(Identities, WronskianOfJAndY) {
    std::map<std::string, Stats> table;
    for (const Point& p : points(400, 600)) {
        const auto j = evaluate(J, p.nu, p.z, true, 2);
        const auto y = evaluate(Y, p.nu, p.z, true, 2);
        const cplx t1 = j[1].value * y[0].value, t2 = j[0].value * y[1].value;
        const cplx rhs = 2.0 / (pi * p.z) * std::exp(-2.0 * std::fabs(p.z.imag()));
        record(table["J,Y"], {j[0].flag, j[1].flag, y[0].flag, y[1].flag},
               {std::abs(j[0].value), std::abs(j[1].value), std::abs(y[0].value), std::abs(y[1].value)}, t1 - t2, rhs,
               std::abs(t1) + std::abs(t2), kappa_bessel(p.z), describe("scaled", p.nu, p.z));
    }
    report("Wronskian", table);
}

// I(nu) K(nu+1) + I(nu+1) K(nu) = 1/z (DLMF 10.28.2); scaled, the products carry e^(z - |Re z|).
TEST(Identities, WronskianOfIAndK) {
    std::map<std::string, Stats> table;
    for (const Point& p : points(500, 600)) {
        const auto i = evaluate(I, p.nu, p.z, true, 2);
        const auto k = evaluate(K, p.nu, p.z, true, 2);
        const cplx t1 = i[0].value * k[1].value, t2 = i[1].value * k[0].value;
        const cplx rhs = std::exp(p.z - std::fabs(p.z.real())) / p.z;
        record(table["I,K"], {i[0].flag, i[1].flag, k[0].flag, k[1].flag},
               {std::abs(i[0].value), std::abs(i[1].value), std::abs(k[0].value), std::abs(k[1].value)}, t1 + t2, rhs,
               std::abs(t1) + std::abs(t2), kappa_bessel(p.z), describe("scaled", p.nu, p.z));
    }
    report("Wronskian", table);
}

// Ai Bi' - Ai' Bi = 1/pi (DLMF 9.2.7); scaled, the products carry e^(zeta - |Re zeta|),
// zeta = (2/3) z^(3/2).
TEST(Identities, WronskianOfAiAndBi) {
    std::map<std::string, Stats> table;
    int evaluated = 0;
    for (const Point& p : points(600, 800)) {
        const cplx z = p.z.real() == 0.0 && p.z.imag() == 0.0 ? p.z : p.z / std::sqrt(std::abs(p.z)) * 3.0;
        const Member ai = one(AI, 0, z, true), aip = one(AI, 1, z, true);
        const Member bi = one(BI, 0, z, true), bip = one(BI, 1, z, true);
        evaluated += ai.flag != 5;
        const cplx zeta = (2.0 / 3.0) * z * std::sqrt(z);
        const cplx t1 = ai.value * bip.value, t2 = aip.value * bi.value;
        const cplx rhs = std::exp(zeta - std::fabs(zeta.real())) / pi;
        record(table["Ai,Bi"], {ai.flag, aip.flag, bi.flag, bip.flag},
               {std::abs(ai.value), std::abs(aip.value), std::abs(bi.value), std::abs(bip.value)}, t1 - t2, rhs,
               std::abs(t1) + std::abs(t2), kappa_airy(z), describe("scaled", 0, z));
    }
    if (evaluated == 0) GTEST_SKIP() << "the Airy functions are not available yet";
    report("Wronskian", table);
}

// f(nu, conj z) = conj f(nu, z) for J, Y, I, K, Ai, Bi and the derivatives; H1(nu, conj z) =
// conj H2(nu, z). Points on the negative real axis (the cut) are not drawn.
TEST(Identities, ConjugateSymmetry) {
    std::map<std::string, Stats> table;
    for (int code : {J, Y, I, K, H1, AI, BI}) {
        for (const Point& p : points(700 + code, 400)) {
            const bool airy = code == AI || code == BI;
            const double order = airy ? static_cast<double>(static_cast<int>(p.nu * 16.0) % 2) : p.nu;
            const cplx z = airy ? p.z / std::sqrt(std::abs(p.z)) * 3.0 : p.z;
            for (bool scaled : {true, false}) {
                const Member a = one(code, order, z, scaled);
                const Member b = one(code == H1 ? H2 : code, order, std::conj(z), scaled);
                record(table[name_of(code)], {a.flag, b.flag}, {std::abs(a.value)}, std::conj(a.value), b.value,
                       std::abs(a.value), airy ? kappa_airy(z) : kappa_bessel(z),
                       describe(scaled ? "scaled" : "plain", order, z));
            }
        }
    }
    report("conjugate symmetry", table);
}

// The exponential factor of each family.
cplx factor(int code, cplx z) {
    const cplx i(0.0, 1.0);
    const cplx zeta = (2.0 / 3.0) * z * std::sqrt(z);
    switch (code) {
        case J:
        case Y: return std::exp(-std::fabs(z.imag()));
        case I: return std::exp(-std::fabs(z.real()));
        case K: return std::exp(z);
        case H1: return std::exp(-i * z);
        case H2: return std::exp(i * z);
        case AI: return std::exp(zeta);
        default: return std::exp(-std::fabs(zeta.real()));
    }
}

// scaled = plain x factor, where plain, scaled and the factor are all representable.
TEST(Identities, ScaledIsPlainTimesTheFactor) {
    std::map<std::string, Stats> table;
    for (int code : {J, Y, I, K, H1, H2, AI, BI}) {
        for (const Point& p : points(800 + code, 400)) {
            const bool airy = code == AI || code == BI;
            const double order = airy ? static_cast<double>(static_cast<int>(p.nu * 16.0) % 2) : p.nu;
            const cplx z = airy ? p.z / std::sqrt(std::abs(p.z)) * 3.0 : p.z;
            const Member plain = one(code, order, z, false);
            const Member scaled = one(code, order, z, true);
            const cplx f = factor(code, z);
            const double big = 1e290;
            if (!(std::abs(plain.value) < big) || !(std::abs(f) < big) || !(std::abs(f) > 1.0 / big)) continue;
            record(table[name_of(code)], {plain.flag, scaled.flag}, {std::abs(plain.value), std::abs(scaled.value)},
                   plain.value * f, scaled.value, std::abs(scaled.value), airy ? kappa_airy(z) : kappa_bessel(z),
                   describe("", order, z));
        }
    }
    report("scaled = plain x factor", table);
}

// J = (H1 + H2)/2 and Y = (H1 - H2)/(2i) (DLMF 10.4.4), formed from the scaled Hankel
// functions (H1 = H1s e^(iz), H2 = H2s e^(-iz)) and compared in J's and Y's scaled form.
TEST(Identities, JAndYFromTheHankelFunctions) {
    std::map<std::string, Stats> table;
    const cplx i(0.0, 1.0);
    for (const Point& p : points(900, 600)) {
        const auto h1 = evaluate(H1, p.nu, p.z, true, 1)[0];
        const auto h2 = evaluate(H2, p.nu, p.z, true, 1)[0];
        const Member j = one(J, p.nu, p.z, true), y = one(Y, p.nu, p.z, true);
        const double x = p.z.real(), t = p.z.imag(), at = std::fabs(t);
        const cplx a = h1.value * std::exp(i * x) * std::exp(-t - at);  // H1 e^(-|Im z|)
        const cplx b = h2.value * std::exp(-i * x) * std::exp(t - at);  // H2 e^(-|Im z|)
        const double size = 0.5 * (std::abs(a) + std::abs(b));
        record(table["J"], {h1.flag, h2.flag, j.flag}, {size}, j.value, 0.5 * (a + b), size,
               kappa_bessel(p.z), describe("scaled", p.nu, p.z));
        record(table["Y"], {h1.flag, h2.flag, y.flag}, {size}, y.value, (a - b) / (2.0 * i), size,
               kappa_bessel(p.z), describe("scaled", p.nu, p.z));
    }
    report("from H1, H2", table);
}

}  // namespace
}  // namespace identities
