// Timing harness of the comparison benchmarks (bench/real_axis, bench/complex): command-line
// options, reproducible point sets, and the timed evaluation loop.
//
// Every contender is timed on the same points, generated before any timing; a run times each
// contender once, in turn, so that a change of the machine's load during the benchmark falls
// on all of them alike; the figure is the median over the runs of the time per evaluation,
// counted in the thread's CPU time.
// Results are accumulated into a sink that is printed at the end, so that no evaluation can be
// optimised away.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace bench {

// Options common to the benchmarks: --points N (per case), --runs R, --filter TEXT (only the
// cases whose name contains TEXT).
struct Options {
    std::size_t points = 20000;
    int runs = 7;
    std::string filter;
};

// Parses argv; prints the usage and exits with status 2 on anything it does not know.
inline Options parse_options(int argc, char** argv, const char* what) {
    Options o;
    auto usage = [&] {
        std::fprintf(stderr, "usage: %s [--points N] [--runs R] [--filter TEXT]\n  %s\n", argv[0],
                     what);
        std::exit(2);
    };
    for (int i = 1; i < argc; ++i) {
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (!std::strcmp(argv[i], "--points")) {
            long n = std::strtol(value(), nullptr, 10);
            if (n < 1 || n > 100000000) usage();
            o.points = static_cast<std::size_t>(n);
        } else if (!std::strcmp(argv[i], "--runs")) {
            long r = std::strtol(value(), nullptr, 10);
            if (r < 1 || r > 1000) usage();
            o.runs = static_cast<int>(r);
        } else if (!std::strcmp(argv[i], "--filter")) {
            o.filter = value();
        } else {
            usage();
        }
    }
    return o;
}

// Points uniform in [lo, hi], from a generator seeded by the case's name (the same points in
// every run of the program and for every contender).
inline std::vector<double> uniform_points(const std::string& seed, std::size_t n, double lo,
                                          double hi) {
    std::seed_seq seq(seed.begin(), seed.end());
    std::mt19937_64 gen(seq);
    std::uniform_real_distribution<double> dist(lo, hi);
    std::vector<double> x(n);
    for (auto& v : x) v = dist(gen);
    return x;
}

// Median of the samples (the mean of the middle two for an even count).
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The CPU time of the calling thread in nanoseconds: on a shared machine the time the thread
// waits for a core is not counted, only the time it runs (wall-clock time where there is no
// per-thread clock).
inline double thread_ns() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t;
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return 1e9 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec);
#endif
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Nanoseconds per call of eval(i) for i = 0 .. n-1, once; each result goes into the sink.
template <class Eval>
double time_loop(std::size_t n, Eval&& eval, double& sink) {
    double acc = 0.0;
    double start = thread_ns();
    for (std::size_t i = 0; i < n; ++i) acc += eval(i);
    double stop = thread_ns();
    sink += acc;
    return (stop - start) / static_cast<double>(n);
}

}  // namespace bench
