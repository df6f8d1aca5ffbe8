// Complex-argument speed against a floor: J, Y, I, K, H1 of real order and Ai, Bi at complex z,
// through the public C++ API, timed beside a floor program that makes one complex logarithm,
// one complex exponential and one complex square root per point (std::log, std::exp,
// std::sqrt of std::complex<double>, glibc), on the same points.
//
// Each case is a function, an order and a band of |z|: points with |z| uniform in the band and
// arg z uniform in (−π, π], the same for us and the floor. Figures are medians over the runs of
// the nanoseconds per evaluation; "ratio" is our time / the floor's time in the same case (the
// floor is timed in every case, interleaved with ours, so that both see the same load). "flagged"
// is the share of the case's points whose flag is not 0 (overflow, reduced precision, …).
//
//   bench_complex [--points N] [--runs R] [--filter TEXT]
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include <quorvane/quorvane.hpp>

#include "../common/harness.hpp"

namespace {

using complex = std::complex<double>;

enum class Fn { j, y, i, k, h1, ai, bi };

// f(nu, z), plain; the flag in *flag.
complex evaluate(Fn fn, double nu, complex z, quorvane::Flag* flag) {
    using quorvane::Scaling;
    switch (fn) {
        case Fn::j: return quorvane::besselj(nu, z, Scaling::plain, flag);
        case Fn::y: return quorvane::bessely(nu, z, Scaling::plain, flag);
        case Fn::i: return quorvane::besseli(nu, z, Scaling::plain, flag);
        case Fn::k: return quorvane::besselk(nu, z, Scaling::plain, flag);
        case Fn::h1: return quorvane::hankel1(nu, z, Scaling::plain, flag);
        case Fn::ai: return quorvane::airyai(z, 0, Scaling::plain, flag);
        case Fn::bi: return quorvane::airybi(z, 0, Scaling::plain, flag);
    }
    return {};
}

// The floor: one complex log, exp and sqrt. exp takes log z, whose real part is at most
// log 1000, so that it stays in range and on glibc's ordinary path.
inline double floor_eval(complex z) {
    complex l = std::log(z);
    complex e = std::exp(l);
    complex s = std::sqrt(z);
    complex t = l + e + s;
    return t.real() + t.imag();
}

struct Case {
    Fn fn;
    double nu;
    const char* name;
};

// Times one case and prints its row.
void run_case(const Case& c, const char* band, double lo, double hi, const bench::Options& opt,
              double& sink) {
    std::string key = std::string(c.name) + " " + band;
    if (!opt.filter.empty() && key.find(opt.filter) == std::string::npos) return;
    std::vector<double> r = bench::uniform_points(key + " r", opt.points, lo, hi);
    std::vector<double> t = bench::uniform_points(key + " t", opt.points, -std::numbers::pi,
                                                  std::numbers::pi);
    std::vector<complex> z(opt.points);
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = std::polar(r[i], t[i]);

    std::size_t flagged = 0;
    for (const complex& v : z) {
        quorvane::Flag flag;
        evaluate(c.fn, c.nu, v, &flag);
        if (flag != quorvane::Flag::normal) ++flagged;
        sink += floor_eval(v);  // warms up the floor's code as the flag pass warms up ours
    }

    std::vector<double> ours, floor;
    for (int run = 0; run < opt.runs; ++run) {
        ours.push_back(bench::time_loop(
            z.size(),
            [&](std::size_t i) {
                complex v = evaluate(c.fn, c.nu, z[i], nullptr);
                return v.real() + v.imag();
            },
            sink));
        floor.push_back(bench::time_loop(
            z.size(), [&](std::size_t i) { return floor_eval(z[i]); }, sink));
    }
    double o = bench::median(ours), f = bench::median(floor);
    std::printf("| %-7s | %-8s | %8.0f | %5.0f | %6.2f | %5.1f %% |\n", c.name, band, o, f, o / f,
                100.0 * static_cast<double>(flagged) / static_cast<double>(z.size()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options opt = bench::parse_options(
        argc, argv, "J, Y, I, K, H1, Ai, Bi at complex z beside one complex log + exp + sqrt");
    std::printf("points per case %zu, median of %d runs; ns per evaluation; ratio = quorvane / "
                "floor\n\n",
                opt.points, opt.runs);
    std::printf("| case    | \\|z\\|      | quorvane | floor | ratio | flagged |\n"
                "|---|---|---:|---:|---:|---:|\n");
    const Case cases[] = {
        {Fn::j, 0.5, "J 0.5"},   {Fn::j, 10.3, "J 10.3"}, {Fn::j, 50.0, "J 50"},
        {Fn::j, 200.0, "J 200"}, {Fn::y, 0.0, "Y 0"},     {Fn::y, 10.3, "Y 10.3"},
        {Fn::k, 1.0 / 3, "K 1/3"}, {Fn::k, 50.0, "K 50"},  {Fn::i, 0.5, "I 0.5"},
        {Fn::i, 10.3, "I 10.3"}, {Fn::h1, 0.5, "H1 0.5"}, {Fn::h1, 10.3, "H1 10.3"},
        {Fn::ai, 0.0, "Ai"},     {Fn::bi, 0.0, "Bi"},
        // Large orders: the uniform expansions' region and the orders just below it.
        {Fn::y, 50.0, "Y 50"},   {Fn::i, 50.0, "I 50"},   {Fn::h1, 50.0, "H1 50"},
        {Fn::k, 200.0, "K 200"}, {Fn::y, 200.0, "Y 200"}, {Fn::i, 200.0, "I 200"},
        {Fn::h1, 200.0, "H1 200"},
    };
    struct Band {
        const char* name;
        double lo, hi;
    };
    const Band bands[] = {{"0.1–1", 0.1, 1.0},    {"1–5", 1.0, 5.0},       {"5–30", 5.0, 30.0},
                          {"30–100", 30.0, 100.0}, {"100–1000", 100.0, 1000.0}};
    double sink = 0.0;
    for (const Case& c : cases)
        for (const Band& b : bands) run_case(c, b.name, b.lo, b.hi, opt, sink);
    std::printf("\n(sink %g)\n", sink);
    return 0;
}
