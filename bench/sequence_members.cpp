// Sequences whose members do not all share one flag (the top members overflow, or lose
// precision): the cost of giving every member its own flag, against yardsticks measured in the
// same run: one driver call for the whole sequence (one flag for all members, as before), the
// run of members that do not overflow evaluated alone as one sequence (the work that cannot be
// avoided), and one single evaluation per member. Run with
//   build/bench/bench_sequence_members --benchmark_repetitions=5 --benchmark_report_aggregates_only
// and compare the medians of the three lines of a case.
#include <benchmark/benchmark.h>

#include <vector>

#include "functions/functions.hpp"
#include "gateway/order_dispatch.hpp"

using namespace quorvane::detail;

namespace {

struct Case {
    int code;
    double order;
    int count;
    complex z;
};

struct Work {
    explicit Work(int n) : r(n), a(n), b(n), s(n), flags(n) {}
    std::vector<complex> r, a, b, s;
    std::vector<int> flags;
};

void evaluate(const Case& c, double order, int count, Work& w) {
    order_dispatch(c.code, c.z, order, Scaling::plain, count,
                   {w.r.data(), w.flags.data(), {w.a.data(), w.b.data(), w.s.data()}});
}

// The members of the whole sequence that come back with flag 0, in one run from the first.
int flag_zero_prefix(const Case& c) {
    Work w(c.count);
    evaluate(c, c.order, c.count, w);
    int n = 0;
    while (n < c.count && w.flags[n] == 0) ++n;
    return n;
}

void whole(benchmark::State& state, Case c) {
    Work w(c.count);
    for (auto _ : state) {
        evaluate(c, c.order, c.count, w);
        benchmark::DoNotOptimize(w.r[0]);
    }
}

void driver_once(benchmark::State& state, Case c) {
    Work w(c.count);
    int underflow_count = 0;
    int flag = 0;
    for (auto _ : state) {
        switch (c.code) {
            case 74:
                bessel_j(c.z, c.order, Scaling::plain, c.count, w.r.data(), underflow_count, flag);
                break;
            case 73:
                bessel_i(c.z, c.order, Scaling::plain, c.count, w.r.data(), underflow_count, flag);
                break;
            case 75:
                bessel_k(c.z, c.order, Scaling::plain, c.count, w.r.data(), underflow_count, flag);
                break;
            case 72:
                hankel_h(c.z, c.order, Scaling::plain, 1, c.count, w.r.data(), underflow_count,
                         flag);
                break;
            default:
                bessel_y(c.z, c.order, Scaling::plain, c.count, w.r.data(), underflow_count,
                         w.s.data(), flag);
        }
        benchmark::DoNotOptimize(w.r[0]);
    }
}

void prefix_only(benchmark::State& state, Case c) {
    const int n = flag_zero_prefix(c);
    Work w(c.count);
    for (auto _ : state) {
        evaluate(c, c.order, n, w);
        benchmark::DoNotOptimize(w.r[0]);
    }
    state.counters["members"] = n;
}

void single_calls(benchmark::State& state, Case c) {
    Work w(1);
    for (auto _ : state) {
        for (int k = 0; k < c.count; ++k) {
            evaluate(c, c.order + k, 1, w);
            benchmark::DoNotOptimize(w.r[0]);
        }
    }
}

const Case y_overflow{89, 0.0, 201, complex(1.0, 0.0)};
const Case k_overflow{75, 0.0, 201, complex(1.0, 0.0)};
const Case h1_overflow{72, 0.25, 120, complex(0.1, 0.05)};
const Case i_low_overflow{73, 0.0, 151, complex(714.0, 0.0)};
const Case j_long{74, 0.0, 100000, complex(20.0, 1.0)};

}  // namespace

#define SEQUENCE_CASE(name, c)                    \
    BENCHMARK_CAPTURE(whole, name, c);            \
    BENCHMARK_CAPTURE(driver_once, name, c);      \
    BENCHMARK_CAPTURE(prefix_only, name, c);      \
    BENCHMARK_CAPTURE(single_calls, name, c)

SEQUENCE_CASE(Y_0_200_at_1, y_overflow);
SEQUENCE_CASE(K_0_200_at_1, k_overflow);
SEQUENCE_CASE(H1_from_0p25_120_at_0p1_0p05i, h1_overflow);
SEQUENCE_CASE(I_0_150_at_714, i_low_overflow);
BENCHMARK_CAPTURE(whole, J_0_99999_at_20_1i, j_long)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(driver_once, J_0_99999_at_20_1i, j_long)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prefix_only, J_0_99999_at_20_1i, j_long)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
