// The slowest single evaluations of the module's per-element path (dispatch, drivers, flag
// mapping), and the search that finds them.
//
// BM_Search sweeps every function code and both scalings over a grid built to reach the
// expensive corners: huge orders (up to 1e300) and NaN or infinite orders, huge |z| (to 1e300,
// past the total-loss bound where values are still computed), orders near large_order_bound
// (85.92), |z| near the boundaries between methods (2, the series limit |z|^2/4 = nu + 1,
// large_z_bound, the Airy partial and total loss bounds), arguments on and next to the axes,
// and sequences of up to 64 members. Each point is timed on its own (best of 3 runs); the
// benchmark reports the largest time per member in microseconds (counter max_us_per_member)
// and names that point in its label. BM_Worst times the slowest points the search has found,
// so that a regression in any of them shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gateway/gateway.hpp"
#include "gateway/order_dispatch.hpp"

using namespace quorvane::detail;

namespace {

// The benchmarks name the scaling 1 (plain) or 2 (scaled) in their captures.
Scaling scaling_of(int selector) {
    return selector == 2 ? Scaling::scaled : Scaling::plain;
}

constexpr int max_count = 64;

struct Point {
    int code;
    double order;
    complex z;
    int scaling;
    int count;
};

void evaluate(const Point& p) {
    complex result[max_count], first[max_count], second[max_count], scratch[max_count];
    int flags[max_count];
    dispatch_element({p.code, p.z, p.order, scaling_of(p.scaling), p.count},
                     {result, flags, {first, second, scratch}});
    for (int i = 0; i < p.count; ++i) {
        int flag = flags[i];
        benchmark::DoNotOptimize(
            finish_member(p.code, p.order + i, scaling_of(p.scaling), p.z, result[i], flag));
    }
}

double seconds(const Point& p) {
    double best = 1e300;
    for (int r = 0; r < 3; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        evaluate(p);
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best;
}

std::vector<Point> grid() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double orders[] = {0.0, 0.25, 0.5, 1.0, 2.5, 10.0, 30.5, 63.0, 85.0, 85.9, 85.92, 85.93, 86.0,
                             100.0, 200.5, 500.0, 1e3, 1e4, 32768.5, 1e5, 1e6, 1e9, 1.0737e9, 2.2e9,
                             1e15, 1e300, nan, inf, -0.5, -85.9, -1e6, -1e300};
    const double radii[] = {1e-300, 1e-20, 1e-5, 0.1, 1.0, 1.99, 2.0, 2.01, 4.0, 10.0, 17.0, 18.0, 21.0,
                            30.0, 50.0, 85.0, 100.0, 300.0, 700.0, 710.0, 1023.9, 1024.1, 5000.0, 32767.0,
                            32769.0, 1e5, 1e6, 1.0485e6, 1.0487e6, 1e7, 1e9, 1.07e9, 1.08e9, 1e12, 1e15,
                            1e20, 1e100, 1e300};
    const double angles[] = {0.0, 1e-12, 0.25, 0.5, 1.0, 1.5707963267948966, 2.0, 2.0943951023931957,
                             2.5, 3.0, 3.141592653589793, -1e-12, -0.5, -1.5707963267948966, -2.5, -3.1};
    std::vector<Point> points;
    for (int code : {74, 89, 73, 75, 72, 144}) {
        for (double nu : orders) {
            for (double r : radii) {
                for (double a : angles) {
                    for (int scaling : {1, 2}) {
                        points.push_back({code, nu, std::polar(r, a), scaling, 1});
                    }
                }
                points.push_back({code, nu, complex(r, 0.0), 1, max_count});
                points.push_back({code, nu, complex(-r, r * 0.5), 2, max_count});
            }
        }
        // The order at |z|: the transition region of the large-order forms.
        for (double r : radii) {
            for (double a : angles) points.push_back({code, r, std::polar(r, a), 1, 1});
        }
    }
    for (int code : {65, 66}) {
        for (double derivative : {0.0, 1.0}) {
            for (double r : radii) {
                for (double a : angles) {
                    for (int scaling : {1, 2}) points.push_back({code, derivative, std::polar(r, a), scaling, 1});
                }
            }
        }
    }
    // Random points: log-uniform |z| over [1e-300, 1e300] and orders over [1e-3, 1e12], any
    // argument, every code (fixed seed).
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int codes[] = {74, 89, 73, 75, 72, 144, 65, 66};
    for (int k = 0; k < 40000; ++k) {
        const int code = codes[k % 8];
        const double r = std::pow(10.0, -300.0 + 600.0 * u(rng) * u(rng));
        const double nu = code == 65 || code == 66 ? static_cast<double>(k / 8 % 2)
                                                   : std::pow(10.0, -3.0 + 15.0 * u(rng) * u(rng));
        points.push_back({code, nu, std::polar(r, 3.141592653589793 * (2.0 * u(rng) - 1.0)), 1 + k / 16 % 2, 1});
    }
    return points;
}

std::string describe(const Point& p) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "code %d order %.6g z=(%.6g,%.6g) scaling %d count %d", p.code, p.order,
                  p.z.real(), p.z.imag(), p.scaling, p.count);
    return buffer;
}

void BM_Search(benchmark::State& state) {
    const std::vector<Point> points = grid();
    std::vector<std::pair<double, Point>> times;
    for (auto _ : state) {
        times.clear();
        for (const Point& p : points) times.push_back({seconds(p) / p.count, p});
    }
    const std::size_t shown = std::min<std::size_t>(10, times.size());
    std::partial_sort(times.begin(), times.begin() + shown, times.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < shown; ++i)
        std::printf("slowest %2zu: %8.2f us per member  %s\n", i + 1, times[i].first * 1e6,
                    describe(times[i].second).c_str());
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["max_us_per_member"] = times.empty() ? 0.0 : times[0].first * 1e6;
    if (!times.empty()) state.SetLabel(describe(times[0].second));
}
BENCHMARK(BM_Search)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Worst(benchmark::State& state, Point p) {
    for (auto _ : state) evaluate(p);
    state.counters["members"] = p.count;
}

}  // namespace

// The slowest points of the search (about 19 us per member on the development machine, 
// Release build): J and Y just below large_order_bound at |z| = 100, on and next to the real
// axis, where the negative order takes two evaluations of Y's two Hankel functions plus J.
BENCHMARK_CAPTURE(BM_Worst, y_order_minus_85_9_negative_axis, Point{89, -85.9, complex(-100.0, 1.22465e-14), 2, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, j_order_minus_85_9_negative_axis, Point{74, -85.9, complex(-100.0, 1.22465e-14), 1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, y_order_minus_85_9_positive_axis, Point{89, -85.9, complex(100.0, 1e-10), 1, 1})
    ->Unit(benchmark::kMicrosecond);
// Guards: points where a method could take steps in proportion to |z| or to the order.
BENCHMARK_CAPTURE(BM_Worst, j_huge_argument, Point{74, 0.5, complex(1e9, 1.0), 1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, i_huge_argument, Point{73, 2.0, complex(3e8, 4e8), 2, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, k_huge_order, Point{75, 1e6, complex(1e3, 1e3), 1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, j_order_at_argument, Point{74, 1e4, complex(1e4, 0.0), 1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Worst, y_sequence_of_64, Point{89, 20.5, complex(-30.0, 5.0), 2, 64})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
