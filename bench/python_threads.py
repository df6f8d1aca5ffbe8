"""Thread scaling of the quorvane ufuncs: J on 1e6 and 1e7 points (|z| from 0.1 to 20 at every
angle for complex input, 0.1 to 20 on the real axis for real input, orders 0 .. 5), complex128,
float64, float32 (a loop of its own) and int32 input (cast by NumPy to float64 in buffers of
8192 elements, each a loop call of its own; the points are then the integers 0 .. 19), on 1,
2, 4, 8 and 14 threads of the persistent worker pool. The yardstick is the
plain single-threaded C++ API loop over the same complex points, measured in the same run.
Prints the median of several runs in ns per element and the speed-up over one thread.

    cmake --build build && PYTHONPATH=build/python /usr/bin/python3 bench/python_threads.py
"""

import statistics
import sys
import time

import numpy as np

import quorvane as qv

THREADS = (1, 2, 4, 8, 14)


def median_time(function, repeats):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    sizes = [int(float(a)) for a in sys.argv[1:]] or [1_000_000, 10_000_000]
    saved = qv.get_num_threads()
    rng = np.random.default_rng(1)
    for n in sizes:
        repeats = 5 if n <= 1_000_000 else 3
        r = 10.0 ** rng.uniform(-1, np.log10(20), n)
        nu = rng.uniform(0, 5, n)
        z = r * np.exp(1j * rng.uniform(-np.pi, np.pi, n))
        inputs = {"complex128": z, "float64": r, "float32": r.astype(np.float32),
                  "int32": r.astype(np.int32)}
        api = median_time(lambda: qv._quorvane._api_loop("besselj", nu, z), repeats) / n * 1e9
        print(f"J on {n:.0e} elements: C++ API loop (1 thread, complex) {api:.0f} ns/element")
        print(f"{'input':>11}" + "".join(f"{t:>9} thr" for t in THREADS))
        for label, argument in inputs.items():
            row = []
            for threads in THREADS:
                qv.set_num_threads(threads)
                qv.besselj(nu[:100_000], argument[:100_000])   # start the workers
                row.append(median_time(lambda: qv.besselj(nu, argument), repeats) / n * 1e9)
            print(f"{label:>11}" + "".join(f"{t:9.0f} ns" for t in row))
            print(f"{'speed-up':>11}" + "".join(f"{row[0] / t:12.1f}" for t in row))
    qv.set_num_threads(saved)


if __name__ == "__main__":
    main()
