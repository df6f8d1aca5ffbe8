"""Threads: large inputs on several threads give the single-thread results; the GIL is
released during evaluation; the setting and its environment variable."""

import os
import signal
import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import quorvane as qv
from conftest import assert_same_bits


def million_points():
    rng = np.random.default_rng(7)
    n = 1_000_000
    z = 10.0 ** rng.uniform(-2, 1.5, n) * np.exp(1j * rng.uniform(-np.pi, np.pi, n))
    nu = rng.uniform(-5, 5, n)
    return nu, z


def cpu_ticks():
    """{thread id: user + system CPU time in clock ticks} of this process's threads."""
    ticks = {}
    for task in os.listdir("/proc/self/task"):
        try:
            with open(f"/proc/self/task/{task}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        ticks[task] = int(fields[11]) + int(fields[12])
    return ticks


def test_million_elements_on_several_threads_equal_one_thread(threads):
    nu, z = million_points()
    qv.set_num_threads(1)
    single, single_flags = qv.besselj_flags(nu, z)

    # The threaded evaluation: besides the calling thread, pool workers must have worked (the
    # CPU time of at least one other thread of the process grows).
    qv.set_num_threads(4)
    before = cpu_ticks()
    values, flags = qv.besselj_flags(nu, z)
    after = cpu_ticks()
    assert_same_bits(values, single)
    np.testing.assert_array_equal(flags, single_flags)
    caller = str(threading.get_native_id())
    helped = [t for t in after if t != caller and after[t] > before.get(t, 0)]
    assert helped, (before, after)
    assert qv._quorvane._pool_workers() == 3

    # Other splits (odd counts, a 2-D input whose rows are loops of their own).
    for count in (3, 7):
        qv.set_num_threads(count)
        assert_same_bits(qv.besselj(nu, z), single)
    qv.set_num_threads(5)
    assert_same_bits(qv.besselj(nu.reshape(250, 4000), z.reshape(250, 4000)),
                     single.reshape(250, 4000))


def test_workers_persist_across_calls_and_follow_the_setting(threads):
    # int32 input is cast in buffers of 8192 elements, each a loop call of its own: the same
    # pool serves them all (no thread is started per buffer), and its size follows
    # set_num_threads.
    rng = np.random.default_rng(3)
    x = rng.integers(1, 30, 300_000).astype(np.int32)
    qv.set_num_threads(1)
    expected = qv.besselk(1.5, x)
    qv.set_num_threads(4)
    assert_same_bits(qv.besselk(1.5, x), expected)   # starts the workers
    tasks = set(os.listdir("/proc/self/task"))
    for _ in range(5):
        assert_same_bits(qv.besselk(1.5, x), expected)
    assert set(os.listdir("/proc/self/task")) <= tasks    # no thread started meanwhile
    assert qv._quorvane._pool_workers() == 3
    # Fewer threads: the workers beyond the count leave; more: they are started again.
    qv.set_num_threads(2)
    deadline = time.monotonic() + 10
    while qv._quorvane._pool_workers() > 1 and time.monotonic() < deadline:
        time.sleep(0.01)
    assert qv._quorvane._pool_workers() == 1
    assert_same_bits(qv.besselk(1.5, x), expected)
    qv.set_num_threads(6)
    assert_same_bits(qv.besselk(1.5, x), expected)
    assert qv._quorvane._pool_workers() == 5


INTERRUPTED_CALL = r"""
import os, signal, sys, time
import numpy as np, quorvane as qv
threads, kind = int(sys.argv[1]), sys.argv[2]
qv.set_num_threads(threads)
rng = np.random.default_rng(5)
small = rng.uniform(1, 40, 5000)
before = qv.besselk(30.5, small + 1j)
# Far more work than the time to the signal (seconds even on many threads).
n = 4_000_000 * threads
z = rng.uniform(1, 40, n)
z = z.astype(np.int32) if kind == "int32" else z + 1j
out = np.full(n, np.nan, dtype=np.float64 if kind == "int32" else np.complex128)
print("ready", flush=True)
try:
    qv.besselk(30.5, z, out=out)
    print("completed", flush=True)
except KeyboardInterrupt:
    untouched = int(np.isnan(out.real).sum())
    print("interrupted", untouched, n, flush=True)
# The pool works as before after the interruption.
after = qv.besselk(30.5, small + 1j)
print("same" if (after.view(np.uint64) == before.view(np.uint64)).all() else "different")
"""


@pytest.mark.parametrize("threads_used, kind", [(1, "complex"), (3, "complex"), (3, "int32")])
def test_ctrl_c_stops_a_long_call(threads_used, kind):
    # SIGINT during a long ufunc call: KeyboardInterrupt is raised before the evaluation has
    # gone through (the output still has elements that were never written), contiguous or
    # buffered (int32 input cast in blocks), on one thread or several; the pool is usable
    # afterwards.
    child = subprocess.Popen([sys.executable, "-c", INTERRUPTED_CALL, str(threads_used), kind],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline().strip() == "ready"
        time.sleep(0.3)
        child.send_signal(signal.SIGINT)
        output, errors = child.communicate(timeout=120)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
    lines = output.split("\n")
    assert lines[0].startswith("interrupted"), (output, errors)
    _, untouched, n = lines[0].split()
    assert 0 < int(untouched) < int(n)
    assert lines[1] == "same", (output, errors)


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


@pytest.mark.skipif(not hasattr(os, "fork"), reason="needs fork()")
def test_forked_child_gets_a_pool_of_its_own(threads):
    # The parent's workers do not exist in a child made by fork(): the child starts its own
    # (as many as the setting asks) and gets the same values.
    qv.set_num_threads(4)
    z = np.linspace(0.5, 30, 100_000) + 1j
    expected = qv.besselk(1.5, z)
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:
        try:
            same = (qv.besselk(1.5, z).view(np.uint64) == expected.view(np.uint64)).all()
            os.write(write_end, f"{int(same)} {qv._quorvane._pool_workers()}".encode())
        finally:
            os._exit(0)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        answer = pipe.read()
    os.waitpid(pid, 0)
    assert answer == "1 3"
