// Smoke benchmark of the modulus; the per-function benchmarks sit beside it.
#include <benchmark/benchmark.h>

#include "core/core.hpp"

static void BM_complex_abs(benchmark::State& state) {
    quorvane::detail::complex z(3.0, 4.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(quorvane::detail::complex_abs(z));
    }
}
BENCHMARK(BM_complex_abs);
BENCHMARK_MAIN();
