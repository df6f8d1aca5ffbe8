// Cost of the large-order expansion kernels and of the overflow/underflow pre-test: a fresh
// Debye expansion, a second sum from its cache, the Airy-type expansion near the turning point
// and away from it, and a pre-test that walks down an I sequence.
#include <benchmark/benchmark.h>

#include "methods/uniform_methods.hpp"

using namespace quorvane::detail;

namespace {
const Limits& pp = double_limits();
}

static void BM_debye_fresh(benchmark::State& state) {
    complex z(120.0, 40.0), pre, lt, rt, sum, buffer[16];
    for (auto _ : state) {
        int count = 0;
        benchmark::DoNotOptimize(z);
        debye_expansion(z, 100.0, Family::i, false, pp, count, pre, lt, rt, sum, buffer);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_debye_fresh);

static void BM_debye_cached(benchmark::State& state) {
    complex z(120.0, 40.0), pre, lt, rt, sum, buffer[16];
    int count = 0;
    debye_expansion(z, 100.0, Family::i, false, pp, count, pre, lt, rt, sum, buffer);
    for (auto _ : state) {
        debye_expansion(z, 100.0, Family::k, false, pp, count, pre, lt, rt, sum, buffer);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_debye_cached);

static void BM_airy(benchmark::State& state) {
    const complex z = state.range(0) == 0 ? complex(102.0, -6.0) : complex(60.0, -30.0);
    complex pre, arg, lt, rt, a, b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        airy_type_expansion(z, 100.0, false, pp, pre, arg, lt, rt, a, b);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_airy)->Arg(0)->Arg(1);

static void BM_pretest_walk(benchmark::State& state) {
    complex values[10];
    for (auto _ : state) {
        SequenceResult count;
        overflow_pretest(complex(6.2e-9, 0.0), 30.0, Scaling::plain, Family::i, 10, values, count,
                         pp);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_pretest_walk);

BENCHMARK_MAIN();
