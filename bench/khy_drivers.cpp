// The K, Hankel and Y drivers by path: K in the right half-plane and its continuation, the
// large-order Debye and Airy-type forms with and without continuation, the Hankel function on
// the continuation branch, Y (two Hankel evaluations), and the negative-order dispatch.
#include <benchmark/benchmark.h>

#include "functions/functions.hpp"
#include "gateway/order_dispatch.hpp"

using namespace quorvane::detail;

namespace {

// The benchmarks name the scaling 1 (plain) or 2 (scaled) in their captures.
Scaling scaling_of(int selector) {
    // Any selector other than 2 gives plain, so a mistyped 0 or 3 in a capture is timed as plain
    // without complaint.
    return selector == 2 ? Scaling::scaled : Scaling::plain;
}

// Times a sequence of count orders starting at nu. The stack buffer holds 64 values and the last
// one is read back, so count must lie between 1 and 64.
void run_k(benchmark::State& state, complex z, double nu, int scaling, int count) {
    complex values[64];
    int underflow_count = 0;
    int flag = 0;
    for (auto _ : state) {
        // Makes the compiler treat z as changed on every pass, so the call cannot be folded to a
        // constant or moved out of the loop.
        benchmark::DoNotOptimize(z);
        bessel_k(z, nu, scaling_of(scaling), count, values, underflow_count, flag);
        benchmark::DoNotOptimize(values[count - 1]);
    }
}

// kind picks the first or second Hankel function. The member count is fixed at 1, which is why the
// address of a single complex serves as the output array.
void run_h(benchmark::State& state, int kind, complex z, double nu, int scaling) {
    complex value;
    int underflow_count = 0;
    int flag = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        hankel_h(z, nu, scaling_of(scaling), kind, 1, &value, underflow_count, flag);
        benchmark::DoNotOptimize(value);
    }
}

// The count is fixed at 1 here too, so one complex is enough for the result and one for the work
// space.
void run_y(benchmark::State& state, complex z, double nu, int scaling) {
    complex value;
    complex scratch;
    int underflow_count = 0;
    int flag = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        bessel_y(z, nu, scaling_of(scaling), 1, &value, underflow_count, &scratch, flag);
        benchmark::DoNotOptimize(value);
    }
}

// count must lie between 1 and 16, the length of the result, flag and three work arrays.
void run_dispatch(benchmark::State& state, int code, complex z, double nu, int count) {
    complex r[16], a[16], b[16], s[16];
    int member_flags[16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        order_dispatch(code, z, nu, Scaling::plain, count, {r, member_flags, {a, b, s}});
        benchmark::DoNotOptimize(r[count - 1]);
    }
}

}  // namespace

BENCHMARK_CAPTURE(run_k, right_half_plane, complex(3.0, 2.0), 0.25, 1, 1);
// Mirrors the previous case in the imaginary axis with all else equal, so the gap between the two
// times is the cost of the continuation.
BENCHMARK_CAPTURE(run_k, continuation, complex(-3.0, 2.0), 0.25, 1, 1);
BENCHMARK_CAPTURE(run_k, continuation_scaled_n8, complex(-3.0, 2.0), 2.5, 2, 8);
BENCHMARK_CAPTURE(run_k, large_order_debye, complex(50.0, 30.0), 100.25, 1, 1);
BENCHMARK_CAPTURE(run_k, large_order_debye_continued, complex(-50.0, 30.0), 100.25, 2, 1);
BENCHMARK_CAPTURE(run_k, large_order_airy, complex(10.0, 120.0), 100.25, 1, 1);
BENCHMARK_CAPTURE(run_k, large_order_airy_continued_n8, complex(-10.0, 120.0), 100.25, 2, 8);
BENCHMARK_CAPTURE(run_h, h1_right, 1, complex(1.0, 0.0), 0.0, 1);
BENCHMARK_CAPTURE(run_h, h2_negative_axis, 2, complex(-1.0, 0.0), 0.5, 1);
BENCHMARK_CAPTURE(run_h, h1_large_order, 1, complex(90.0, 5.0), 95.5, 2);
BENCHMARK_CAPTURE(run_y, y_moderate, complex(3.0, 4.0), 1.5, 1);
BENCHMARK_CAPTURE(run_y, y_scaled_far, complex(1.0, 400.0), 2.0, 2);
// The codes are ASCII letters: 74 is J, and 73 below is I.
BENCHMARK_CAPTURE(run_dispatch, j_negative_noninteger, 74, complex(3.0, 4.0), -2.25, 1);
BENCHMARK_CAPTURE(run_dispatch, i_negative_table_of_8, 73, complex(3.0, 4.0), -4.25, 8);
BENCHMARK_MAIN();
