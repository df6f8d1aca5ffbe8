// k_evaluate by branch: the small-|z| series, the backward recurrence with each step-count
// estimate, the closed form at half-integer order, a long forward recurrence, the deferred
// exponential; and i_wronskian at |z| = 30.
#include <benchmark/benchmark.h>

#include "methods/i_methods.hpp"
#include "methods/k_methods.hpp"

using namespace quorvane::detail;

namespace {

// The benchmarks name the scaling 1 (plain) or 2 (scaled) in their captures.
Scaling scaling_of(int selector) {
    return selector == 2 ? Scaling::scaled : Scaling::plain;
}

void run_k(benchmark::State& state, complex z, double nu, int scaling, int count) {
    const Limits& p = double_limits();
    complex values[128];
    SequenceResult code;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        k_evaluate(z, nu, scaling_of(scaling), count, values, code, p);
        benchmark::DoNotOptimize(values[count - 1]);
    }
}

void run_i(benchmark::State& state, complex z, double nu, int count) {
    const Limits& p = double_limits();
    complex values[128];
    complex k_pair[2];
    SequenceResult code;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        i_wronskian(z, nu, Scaling::plain, count, values, code, k_pair, p);
        benchmark::DoNotOptimize(values[count - 1]);
    }
}

}  // namespace

BENCHMARK_CAPTURE(run_k, series_one_member, complex(1.0, 0.5), 0.25, 1, 1);
BENCHMARK_CAPTURE(run_k, series_pair, complex(1.5, -1.0), 0.3125, 1, 2);
BENCHMARK_CAPTURE(run_k, backward_formula_estimate, complex(5.0, 3.0), 0.25, 1, 2);
BENCHMARK_CAPTURE(run_k, backward_forward_estimate, complex(40.0, 10.0), 0.25, 1, 2);
BENCHMARK_CAPTURE(run_k, closed_form_half_integer, complex(5.0, 3.0), 2.5, 1, 2);
BENCHMARK_CAPTURE(run_k, forward_recurrence_to_80, complex(5.0, 3.0), 80.25, 2, 1);
BENCHMARK_CAPTURE(run_k, sequence_of_64, complex(5.0, 3.0), 0.25, 2, 64);
BENCHMARK_CAPTURE(run_k, deferred_exponential, complex(700.0, 20.0), 0.25, 1, 100);
BENCHMARK_CAPTURE(run_i, wronskian_nu40, complex(21.2, 21.2), 40.25, 1);
BENCHMARK_CAPTURE(run_i, wronskian_nu80_n8, complex(30.0, 0.5), 80.0, 8);
BENCHMARK_MAIN();
