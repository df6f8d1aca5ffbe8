// bessel_j and bessel_i by the method the selection for I reaches: power series, Miller,
// large-|z| expansion, Wronskian, and the large-order forms (Debye and Airy type, with and
// without the order shift); single orders and a sequence.
#include <benchmark/benchmark.h>

#include "functions/functions.hpp"

using namespace quorvane::detail;

namespace {

void run(benchmark::State& state, bool j, complex z, double nu, int count) {
    complex values[64];
    int underflow = 0, flag = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        (j ? bessel_j : bessel_i)(z, nu, Scaling::plain, count, values, underflow, flag);
        benchmark::DoNotOptimize(values[count - 1]);
    }
}

}  // namespace

BENCHMARK_CAPTURE(run, j_series, true, complex(1.5, 0.5), 0.5, 1);
BENCHMARK_CAPTURE(run, j_miller, true, complex(8.0, 3.0), 0.5, 1);
BENCHMARK_CAPTURE(run, j_miller_after_pretest, true, complex(8.0, 3.0), 5.5, 1);
BENCHMARK_CAPTURE(run, j_asymptotic, true, complex(300.0, 2.0), 0.0, 1);
BENCHMARK_CAPTURE(run, j_wronskian, true, complex(40.0, 3.0), 12.0, 1);
BENCHMARK_CAPTURE(run, j_airy_form_shift, true, complex(1000.0, 0.0), 50.0, 1);
BENCHMARK_CAPTURE(run, j_airy_form_large_order, true, complex(150.0, 0.0), 120.0, 1);
BENCHMARK_CAPTURE(run, j_debye_form_large_order, true, complex(10.0, 60.0), 120.0, 1);
BENCHMARK_CAPTURE(run, i_debye_form_large_order, false, complex(150.0, 20.0), 120.0, 1);
BENCHMARK_CAPTURE(run, i_left_half_plane, false, complex(-30.0, 10.0), 2.5, 1);
BENCHMARK_CAPTURE(run, j_sequence_of_32, true, complex(20.0, 5.0), 70.0, 32);
BENCHMARK_MAIN();
