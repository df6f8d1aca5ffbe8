// Real-axis speed beside the real-argument libraries: J, Y, I, K of real order at x > 0 and
// Ai, Bi at real x, through the public C++ API, timed beside libstdc++ (std::cyl_bessel_j,
// std::cyl_neumann, std::cyl_bessel_i, std::cyl_bessel_k), Boost.Math and GSL on the same
// points. These libraries are speed yardsticks only: their values are not compared with ours.
//
// Each case is an order and a band of x (points uniform in the band, the same for every
// contender); the figure is the median over the runs of the nanoseconds per evaluation, and the
// last column is (fastest peer's time) / (our time), with the fastest peer's name: above 1 we
// are faster. Columns: libstdc++; Boost; GSL (gsl_sf_bessel_Jnu … Knu, gsl_sf_airy_Ai and Bi
// with GSL_PREC_DOUBLE); GSL int at integer orders (gsl_sf_bessel_J0, J1 … K0, K1 at orders
// 0 and 1, gsl_sf_bessel_Jn … Kn at other integer orders).
//
// A peer that throws or returns NaN at a point (Boost's errors throw; GSL's error handler is
// turned off, so GSL returns its value with the status dropped) is timed on the other points
// of the case, and the count of skipped points is shown beside its time, e.g. "812 (37)". A peer
// that skips more than 1 % of a case's points is left out of the best-peer column there.
// Boost is called with promote_double<false> (double arithmetic inside, its faster setting)
// and with overflow and underflow answered as ±inf and 0 without an exception, as ours are.
//
//   bench_real_axis [--points N] [--runs R] [--filter TEXT]
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <quorvane/quorvane.hpp>

#include "../common/harness.hpp"

#if QUORVANE_BENCH_BOOST
#include <boost/math/special_functions/airy.hpp>
#include <boost/math/special_functions/bessel.hpp>
#endif
#if QUORVANE_BENCH_GSL
#include <gsl/gsl_errno.h>
#include <gsl/gsl_mode.h>
#include <gsl/gsl_sf_airy.h>
#include <gsl/gsl_sf_bessel.h>
#endif

namespace {

// A contender that this build does not have (or that has no such function).
struct Absent {};

#if QUORVANE_BENCH_BOOST
namespace bp = boost::math::policies;
using BoostPolicy = bp::policy<bp::promote_double<false>, bp::overflow_error<bp::ignore_error>,
                               bp::underflow_error<bp::ignore_error>>;
#endif

// One contender's figure in one case: median ns per evaluation and skipped points.
struct Figure {
    bool present = false;
    double ns = 0.0;
    std::size_t skipped = 0;
};

// Columns of the table, in order.
constexpr const char* kColumns[] = {"quorvane", "libstdc++", "Boost", "GSL", "GSL int"};
constexpr int kContenders = 5;

// The points at which f answers without an exception and without NaN.
template <class F>
std::vector<double> usable_points(F& f, const std::vector<double>& x) {
    std::vector<double> ok;
    ok.reserve(x.size());
    for (double v : x) {
        try {
            if (!std::isnan(f(v))) ok.push_back(v);
        } catch (...) {
        }
    }
    return ok;
}

// How many cases had a peer to compare with, and in how many we were at least as fast.
struct Tally {
    int cases = 0;
    int at_least_as_fast = 0;
};

// Times every present contender on the case's points (runs interleaved) and prints a row.
template <class... F>
void run_case(const std::string& name, const std::string& band, const std::vector<double>& x,
              const bench::Options& opt, double& sink, Tally& tally, F... f) {
    static_assert(sizeof...(F) == kContenders);
    Figure fig[kContenders];
    std::vector<double> pts[kContenders];
    std::vector<double> samples[kContenders];
    int k = 0;
    auto prepare = [&](auto& fn) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(fn)>, Absent>) {
            fig[k].present = true;
            // Ours is timed on every point (and must answer every one); this pass also warms
            // up each contender's code and tables before the timed runs.
            pts[k] = k == 0 ? x : usable_points(fn, x);
            if (k == 0)
                for (double v : x) sink += fn(v);
            fig[k].skipped = x.size() - pts[k].size();
        }
        ++k;
    };
    (prepare(f), ...);
    for (int r = 0; r < opt.runs; ++r) {
        k = 0;
        auto time_one = [&](auto& fn) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(fn)>, Absent>) {
                const std::vector<double>& p = pts[k];
                if (!p.empty()) {
                    try {
                        samples[k].push_back(bench::time_loop(
                            p.size(), [&](std::size_t i) { return fn(p[i]); }, sink));
                    } catch (...) {
                        fig[k].present = false;  // cannot happen: p holds answered points only
                    }
                }
            }
            ++k;
        };
        (time_one(f), ...);
    }
    double best = std::numeric_limits<double>::infinity();
    int best_peer = 0;
    for (int c = 0; c < kContenders; ++c) {
        if (!fig[c].present || samples[c].empty()) continue;
        fig[c].ns = bench::median(samples[c]);
        if (c > 0 && fig[c].skipped * 100 <= x.size() && fig[c].ns < best) {
            best = fig[c].ns;
            best_peer = c;
        }
    }
    std::printf("| %-8s | %-9s |", name.c_str(), band.c_str());
    for (int c = 0; c < kContenders; ++c) {
        char cell[64];
        if (!fig[c].present)
            std::snprintf(cell, sizeof cell, "—");
        else if (samples[c].empty())
            std::snprintf(cell, sizeof cell, "(all %zu)", fig[c].skipped);
        else if (fig[c].skipped)
            std::snprintf(cell, sizeof cell, "%.0f (%zu)", fig[c].ns, fig[c].skipped);
        else
            std::snprintf(cell, sizeof cell, "%.0f", fig[c].ns);
        std::printf(" %9s |", cell);
    }
    if (std::isfinite(best) && fig[0].ns > 0) {
        tally.cases += 1;
        tally.at_least_as_fast += best >= fig[0].ns;
        std::printf(" %6.2f %s |\n", best / fig[0].ns, kColumns[best_peer]);
    } else {
        std::printf("    —   |\n");
    }
    std::fflush(stdout);
}

enum class Fn { j, y, i, k };

// One case of an order: the contenders for function fn (a template parameter, so that each
// peer's call is a direct call in the timed loop).
template <Fn fn>
void bessel_case(double nu, const char* order, const std::string& band, double lo, double hi,
                 const bench::Options& opt, double& sink, Tally& tally) {
    const char letter = "JYIK"[static_cast<int>(fn)];
    std::string name = std::string(1, letter) + " " + order;
    if (!opt.filter.empty() && (name + " " + band).find(opt.filter) == std::string::npos) return;
    std::vector<double> x = bench::uniform_points(name + band, opt.points, lo, hi);

    auto ours_fn = [nu](double v) {
        std::complex<double> z(v, 0.0);
        if constexpr (fn == Fn::j) return quorvane::besselj(nu, z).real();
        if constexpr (fn == Fn::y) return quorvane::bessely(nu, z).real();
        if constexpr (fn == Fn::i) return quorvane::besseli(nu, z).real();
        if constexpr (fn == Fn::k) return quorvane::besselk(nu, z).real();
    };
    auto std_fn = [nu](double v) {
        if constexpr (fn == Fn::j) return std::cyl_bessel_j(nu, v);
        if constexpr (fn == Fn::y) return std::cyl_neumann(nu, v);
        if constexpr (fn == Fn::i) return std::cyl_bessel_i(nu, v);
        if constexpr (fn == Fn::k) return std::cyl_bessel_k(nu, v);
    };
#if QUORVANE_BENCH_BOOST
    auto boost_fn = [nu](double v) {
        if constexpr (fn == Fn::j) return boost::math::cyl_bessel_j(nu, v, BoostPolicy());
        if constexpr (fn == Fn::y) return boost::math::cyl_neumann(nu, v, BoostPolicy());
        if constexpr (fn == Fn::i) return boost::math::cyl_bessel_i(nu, v, BoostPolicy());
        if constexpr (fn == Fn::k) return boost::math::cyl_bessel_k(nu, v, BoostPolicy());
    };
#else
    Absent boost_fn;
#endif
#if QUORVANE_BENCH_GSL
    auto gsl_nu = [nu](double v) {
        if constexpr (fn == Fn::j) return gsl_sf_bessel_Jnu(nu, v);
        if constexpr (fn == Fn::y) return gsl_sf_bessel_Ynu(nu, v);
        if constexpr (fn == Fn::i) return gsl_sf_bessel_Inu(nu, v);
        if constexpr (fn == Fn::k) return gsl_sf_bessel_Knu(nu, v);
    };
    // GSL's integer-order functions: the dedicated ones of orders 0 and 1, Jn … Kn otherwise.
    const bool integer = nu == std::floor(nu);
    const int n = integer ? static_cast<int>(nu) : 0;  // orders here are small
    double (*order01)(double) = nullptr;
    if (integer && n <= 1) {
        if constexpr (fn == Fn::j) order01 = n == 0 ? gsl_sf_bessel_J0 : gsl_sf_bessel_J1;
        if constexpr (fn == Fn::y) order01 = n == 0 ? gsl_sf_bessel_Y0 : gsl_sf_bessel_Y1;
        if constexpr (fn == Fn::i) order01 = n == 0 ? gsl_sf_bessel_I0 : gsl_sf_bessel_I1;
        if constexpr (fn == Fn::k) order01 = n == 0 ? gsl_sf_bessel_K0 : gsl_sf_bessel_K1;
    }
    auto gsl_int = [n, order01](double v) {
        if (order01) return order01(v);
        if constexpr (fn == Fn::j) return gsl_sf_bessel_Jn(n, v);
        if constexpr (fn == Fn::y) return gsl_sf_bessel_Yn(n, v);
        if constexpr (fn == Fn::i) return gsl_sf_bessel_In(n, v);
        if constexpr (fn == Fn::k) return gsl_sf_bessel_Kn(n, v);
    };
    if (integer)
        run_case(name, band, x, opt, sink, tally, ours_fn, std_fn, boost_fn, gsl_nu, gsl_int);
    else
        run_case(name, band, x, opt, sink, tally, ours_fn, std_fn, boost_fn, gsl_nu, Absent{});
#else
    run_case(name, band, x, opt, sink, tally, ours_fn, std_fn, boost_fn, Absent{}, Absent{});
#endif
}

template <bool bi>
void airy_case(const std::string& band, double lo, double hi, const bench::Options& opt,
               double& sink, Tally& tally) {
    std::string name = bi ? "Bi" : "Ai";
    if (!opt.filter.empty() && (name + " " + band).find(opt.filter) == std::string::npos) return;
    std::vector<double> x = bench::uniform_points(name + band, opt.points, lo, hi);
    auto ours_fn = [](double v) {
        std::complex<double> z(v, 0.0);
        return (bi ? quorvane::airybi(z) : quorvane::airyai(z)).real();
    };
#if QUORVANE_BENCH_BOOST
    auto boost_fn = [](double v) {
        return bi ? boost::math::airy_bi(v, BoostPolicy()) : boost::math::airy_ai(v, BoostPolicy());
    };
#else
    Absent boost_fn;
#endif
#if QUORVANE_BENCH_GSL
    auto gsl_fn = [](double v) {
        return bi ? gsl_sf_airy_Bi(v, GSL_PREC_DOUBLE) : gsl_sf_airy_Ai(v, GSL_PREC_DOUBLE);
    };
#else
    Absent gsl_fn;
#endif
    run_case(name, band, x, opt, sink, tally, ours_fn, Absent{}, boost_fn, gsl_fn, Absent{});
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options opt = bench::parse_options(
        argc, argv, "J, Y, I, K at x > 0 and Ai, Bi at real x beside libstdc++, Boost.Math, GSL");
#if QUORVANE_BENCH_GSL
    gsl_set_error_handler_off();
#endif
    std::printf("points per case %zu, median of %d runs; ns per evaluation; (n): points the peer "
                "skipped (exception or NaN)\nBoost: %s; GSL: %s\n\n",
                opt.points, opt.runs, QUORVANE_BENCH_BOOST ? "yes" : "not found",
                QUORVANE_BENCH_GSL ? "yes" : "not found");
    std::printf("| case     | x         |");
    for (const char* c : kColumns) std::printf(" %9s |", c);
    std::printf(" best peer / quorvane |\n|---|---|---:|---:|---:|---:|---:|---:|\n");

    struct Band {
        const char* name;
        double lo, hi;
    };
    const Band bands[] = {{"0.1–1", 0.1, 1.0},    {"1–5", 1.0, 5.0},       {"5–30", 5.0, 30.0},
                          {"30–100", 30.0, 100.0}, {"100–1000", 100.0, 1000.0}};
    struct Order {
        double nu;
        const char* name;
    };
    const Order orders[] = {{0.0, "0"},   {1.0, "1"},     {0.5, "0.5"},
                            {1.0 / 3, "1/3"}, {10.3, "10.3"}, {50.0, "50"}};
    double sink = 0.0;
    Tally tally;
    auto all_bands = [&](auto one) {
        for (const Order& o : orders)
            for (const Band& b : bands) one(o.nu, o.name, b.name, b.lo, b.hi);
    };
    all_bands([&](double nu, const char* o, const char* b, double lo, double hi) {
        bessel_case<Fn::j>(nu, o, b, lo, hi, opt, sink, tally);
    });
    all_bands([&](double nu, const char* o, const char* b, double lo, double hi) {
        bessel_case<Fn::y>(nu, o, b, lo, hi, opt, sink, tally);
    });
    all_bands([&](double nu, const char* o, const char* b, double lo, double hi) {
        bessel_case<Fn::i>(nu, o, b, lo, hi, opt, sink, tally);
    });
    all_bands([&](double nu, const char* o, const char* b, double lo, double hi) {
        bessel_case<Fn::k>(nu, o, b, lo, hi, opt, sink, tally);
    });
    const Band airy_bands[] = {{"−20–20", -20.0, 20.0}, {"−20–0", -20.0, 0.0}, {"0–20", 0.0, 20.0}};
    for (const Band& b : airy_bands) airy_case<false>(b.name, b.lo, b.hi, opt, sink, tally);
    for (const Band& b : airy_bands) airy_case<true>(b.name, b.lo, b.hi, opt, sink, tally);
    std::printf("\nquorvane at least as fast as the fastest peer in %d of %d cases (sink %g)\n",
                tally.at_least_as_fast, tally.cases, sink);
    return 0;
}
