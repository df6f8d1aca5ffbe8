"""Threads: large inputs on several threads give the single-thread results; the GIL is
released during evaluation; the setting and its environment variable."""

import os
import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import quorvane as qv
from conftest import assert_same_bits


def task_count():
    return len(os.listdir("/proc/self/task"))


def million_points():
    rng = np.random.default_rng(7)
    n = 1_000_000
    z = 10.0 ** rng.uniform(-2, 1.5, n) * np.exp(1j * rng.uniform(-np.pi, np.pi, n))
    nu = rng.uniform(-5, 5, n)
    return nu, z


def test_million_elements_on_several_threads_equal_one_thread(threads):
    nu, z = million_points()
    qv.set_num_threads(1)
    single, single_flags = qv.besselj_flags(nu, z)

    # Run the threaded evaluation in the background and watch this process's threads: more
    # than one evaluating thread must appear.
    qv.set_num_threads(4)
    baseline = task_count()
    result = {}
    worker = threading.Thread(target=lambda: result.update(v=qv.besselj_flags(nu, z)))
    worker.start()
    most = baseline
    while worker.is_alive():
        most = max(most, task_count())
        time.sleep(0.001)
    worker.join()
    values, flags = result["v"]
    assert_same_bits(values, single)
    np.testing.assert_array_equal(flags, single_flags)
    # The background thread itself plus at least one more evaluating thread.
    assert most >= baseline + 2

    # Other splits (odd counts, a 2-D input whose rows are loops of their own).
    for count in (3, 7):
        qv.set_num_threads(count)
        assert_same_bits(qv.besselj(nu, z), single)
    qv.set_num_threads(5)
    assert_same_bits(qv.besselj(nu.reshape(250, 4000), z.reshape(250, 4000)),
                     single.reshape(250, 4000))


def test_gil_released_during_evaluation(threads):
    qv.set_num_threads(1)
    z = np.linspace(0.5, 50, 300_000) + 1j
    span = {}

    def evaluate():
        span["start"] = time.perf_counter()
        qv.besselk(0.25, z)
        span["end"] = time.perf_counter()

    worker = threading.Thread(target=evaluate)
    stamps = []
    worker.start()
    while worker.is_alive():
        stamps.append(time.perf_counter())
    worker.join()
    inside = [t for t in stamps if span["start"] < t < span["end"]]
    # This thread kept running while the other one evaluated (with the GIL held it could not
    # have taken a single step then).
    assert len(inside) > 10
    assert inside[-1] - inside[0] > 0.25 * (span["end"] - span["start"])


def test_concurrent_callers_get_their_own_results(threads):
    # Several Python threads evaluating at once (each loop splitting again), and module calls
    # in flight at the same time: every caller gets what it gets alone.
    qv.set_num_threads(3)
    rng = np.random.default_rng(11)
    inputs = [(rng.uniform(-3, 3, 20_000), rng.normal(0, 8, 20_000) + 1j * rng.normal(0, 8, 20_000))
              for _ in range(6)]
    alone = [qv.hankel1(nu, z) for nu, z in inputs]
    alone_module = [qv.call(72, nu[:500], z[:500]) for nu, z in inputs]
    together = [None] * len(inputs)
    together_module = [None] * len(inputs)

    def work(k):
        nu, z = inputs[k]
        together[k] = qv.hankel1(nu, z)
        together_module[k] = qv.call(72, nu[:500], z[:500])

    workers = [threading.Thread(target=work, args=(k,)) for k in range(len(inputs))]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    for k in range(len(inputs)):
        assert_same_bits(together[k], alone[k])
        assert_same_bits(together_module[k], alone_module[k])


def test_thread_setting():
    saved = qv.get_num_threads()
    try:
        qv.set_num_threads(3)
        assert qv.get_num_threads() == 3
        for bad in (0, -1, 257):
            with pytest.raises(ValueError):
                qv.set_num_threads(bad)
        with pytest.raises(TypeError):
            qv.set_num_threads(2.5)
        assert qv.get_num_threads() == 3
    finally:
        qv.set_num_threads(saved)


def test_default_thread_count():
    script = "import quorvane; print(quorvane.get_num_threads())"
    run = lambda env: subprocess.run([sys.executable, "-c", script], text=True, check=True,
                                     capture_output=True, env=env).stdout.strip()
    environment = {k: v for k, v in os.environ.items() if k != "QUORVANE_NUM_THREADS"}
    assert run(environment) == str(len(os.sched_getaffinity(0)))
    assert run(dict(environment, QUORVANE_NUM_THREADS="2")) == "2"
