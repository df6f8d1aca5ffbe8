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
