// airy_ai and airy_bi by branch: the series (|z| <= 1), the K / I forms at moderate and large
// |z| in the right half-plane, the continuation in the left half-plane and on the cut, and a
// plain value near the overflow limit (formed from the scaled one).
#include <benchmark/benchmark.h>

#include "functions/functions.hpp"

using namespace quorvane::detail;

namespace {

// The benchmarks name the scaling 1 (plain) or 2 (scaled) in their captures.
Scaling scaling_of(int selector) {
    return selector == 2 ? Scaling::scaled : Scaling::plain;
}

void ai(benchmark::State& state, complex z, int derivative, int scaling) {
    complex value;
    int underflow = 0, flag = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        airy_ai(z, derivative, scaling_of(scaling), value, underflow, flag);
        benchmark::DoNotOptimize(value);
    }
}

void bi(benchmark::State& state, complex z, int derivative, int scaling) {
    complex value;
    int flag = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        airy_bi(z, derivative, scaling_of(scaling), value, flag);
        benchmark::DoNotOptimize(value);
    }
}

}  // namespace

BENCHMARK_CAPTURE(ai, series, complex(0.5, 0.4), 0, 1);
BENCHMARK_CAPTURE(ai, k_form_moderate, complex(3.0, 1.0), 0, 1);
BENCHMARK_CAPTURE(ai, k_form_large, complex(60.0, 20.0), 0, 2);
BENCHMARK_CAPTURE(ai, continuation_moderate, complex(-3.0, 1.0), 0, 1);
BENCHMARK_CAPTURE(ai, continuation_large, complex(-60.0, 20.0), 1, 2);
BENCHMARK_CAPTURE(ai, negative_axis, complex(-150.0, 0.0), 0, 1);
BENCHMARK_CAPTURE(ai, near_overflow, complex(101.4, 260.8), 0, 1);
BENCHMARK_CAPTURE(bi, series, complex(0.5, 0.4), 0, 1);
BENCHMARK_CAPTURE(bi, i_form_moderate, complex(3.0, 1.0), 0, 1);
BENCHMARK_CAPTURE(bi, i_form_large, complex(60.0, 20.0), 0, 2);
BENCHMARK_CAPTURE(bi, rotated_moderate, complex(-3.0, 1.0), 1, 1);
BENCHMARK_CAPTURE(bi, rotated_large, complex(-60.0, 20.0), 0, 2);
BENCHMARK_MAIN();
