"""Throughput of the quorvane ufuncs against a plain C++ loop over the C++ API, on the same
points: J, K and Ai at 1e5 arguments over the plane (|z| from 0.1 to 20, every angle, orders
0 .. 5). Prints nanoseconds per element and the Python/NumPy overhead per element.

    cmake --build build && PYTHONPATH=build/python /usr/bin/python3 bench/python_ufuncs.py [N]
"""

import sys
import time

import numpy as np

import quorvane as qv


def best_time(function, repeats=5):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
    rng = np.random.default_rng(1)
    z = 10.0 ** rng.uniform(-1, np.log10(20), n) * np.exp(1j * rng.uniform(-np.pi, np.pi, n))
    nu = rng.uniform(0, 5, n)
    threads = qv.get_num_threads()
    cases = [("J", "besselj", lambda: qv.besselj(nu, z)),
             ("K", "besselk", lambda: qv.besselk(nu, z)),
             ("Ai", "airyai", lambda: qv.airyai(z))]
    print(f"{n} elements; ns per element (best of 5)")
    print(f"{'':4}{'C++ API loop':>14}{'ufunc 1 thr':>14}{'overhead':>10}"
          f"{f'ufunc {threads} thr':>16}{'speed-up':>10}")
    for label, name, ufunc in cases:
        # Same points, same order; the values agree bit for bit.
        reference = qv._quorvane._api_loop(name, nu, z)
        assert (reference.view(np.uint64) == ufunc().view(np.uint64)).all()
        api = best_time(lambda: qv._quorvane._api_loop(name, nu, z)) / n * 1e9
        qv.set_num_threads(1)
        single = best_time(ufunc) / n * 1e9
        qv.set_num_threads(threads)
        multi = best_time(ufunc) / n * 1e9
        print(f"{label:4}{api:14.1f}{single:14.1f}{single - api:10.1f}{multi:16.1f}"
              f"{single / multi:10.1f}")


if __name__ == "__main__":
    main()
