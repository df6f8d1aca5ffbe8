// The Mie example (examples/mie/): efficiencies of a sphere per second at x = 10, 100, 1000,
// and its exterior part, the Riccati–Bessel functions ψₙ(x), ζₙ(x), n = 0 … n_max, from the
// J and Y sequences, beside the same values from libstdc++'s real-argument std::sph_bessel and
// std::sph_neumann, one call per order (the yardstick). Run with
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and compare medians.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <vector>

#include "mie.hpp"

namespace {

using complex = std::complex<double>;

void efficiencies(benchmark::State& state, double x, complex m) {
    quorvane::mie::Workspace work;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        const quorvane::mie::Efficiencies e = quorvane::mie::efficiencies(x, m, work);
        benchmark::DoNotOptimize(e.q_ext);
    }
    state.counters["spheres/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

void riccati_quorvane(benchmark::State& state, double x) {
    const std::size_t count = static_cast<std::size_t>(quorvane::mie::series_length(x)) + 1;
    std::vector<complex> j(count), y(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        quorvane::besselj(0.5, complex(x, 0.0), j);
        quorvane::bessely(0.5, complex(x, 0.0), y);
        benchmark::DoNotOptimize(j[count - 1]);
        benchmark::DoNotOptimize(y[count - 1]);
    }
}

void riccati_libstdcxx(benchmark::State& state, double x) {
    const unsigned count = static_cast<unsigned>(quorvane::mie::series_length(x)) + 1;
    std::vector<double> psi(count), zeta(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        for (unsigned n = 0; n < count; ++n) {
            psi[n] = x * std::sph_bessel(n, x);
            zeta[n] = x * std::sph_neumann(n, x);
        }
        benchmark::DoNotOptimize(psi[count - 1]);
        benchmark::DoNotOptimize(zeta[count - 1]);
    }
}

}  // namespace

BENCHMARK_CAPTURE(efficiencies, x10_absorbing, 10.0, complex(1.5, 0.1));
BENCHMARK_CAPTURE(efficiencies, x100_absorbing, 100.0, complex(1.5, 0.1));
BENCHMARK_CAPTURE(efficiencies, x1000_absorbing, 1000.0, complex(1.5, 0.1));
BENCHMARK_CAPTURE(efficiencies, x10_water, 10.0, complex(1.33, 0.0));
BENCHMARK_CAPTURE(efficiencies, x100_water, 100.0, complex(1.33, 0.0));
BENCHMARK_CAPTURE(efficiencies, x1000_water, 1000.0, complex(1.33, 0.0));
BENCHMARK_CAPTURE(efficiencies, x1000_strongly_absorbing, 1000.0, complex(1.5, 9.5));
BENCHMARK_CAPTURE(riccati_quorvane, x10, 10.0);
BENCHMARK_CAPTURE(riccati_libstdcxx, x10, 10.0);
BENCHMARK_CAPTURE(riccati_quorvane, x100, 100.0);
BENCHMARK_CAPTURE(riccati_libstdcxx, x100, 100.0);
BENCHMARK_CAPTURE(riccati_quorvane, x1000, 1000.0);
BENCHMARK_CAPTURE(riccati_libstdcxx, x1000, 1000.0);
BENCHMARK_MAIN();
