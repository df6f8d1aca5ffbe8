"""quorvane.errstate: warnings for the flags, opt-in, per category, per thread."""

import threading
import warnings

import numpy as np
import pytest

import quorvane as qv

# A call of each category: (ufunc, arguments, category); each gives one element of it.
CASES = [
    (qv.besseli, (0, [1.0, 1000.0]), "overflow"),
    (qv.besselj, (np.nan, [1.0]), "invalid"),
    (qv.besselk, (0.5, [-2.0, 1.0]), "invalid"),         # real loop, not real there: flag 1
    (qv.bessely_flags, (1, [1e6, 1.0]), "loss"),
    (qv.besselk_seq, (0, 1, [1e-320]), "overflow"),
    (qv.airyai_scaled, ([1.0, complex(np.nan, 0)],), "invalid"),
]


def caught(function, *args):
    with warnings.catch_warnings(record=True) as records:
        warnings.simplefilter("always")
        function(*args)
    return [r for r in records if issubclass(r.category, qv.QuorvaneWarning)]


def test_silent_by_default():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        for function, args, _ in CASES:
            function(*args)


@pytest.mark.parametrize("function, args, category", CASES)
def test_each_category_warns_when_asked(function, args, category):
    with qv.errstate(**{category: "warn"}):
        records = caught(function, *args)
    assert len(records) == 1
    message = str(records[0].message)
    assert message.startswith(function.__name__ + ": 1 element with ")
    assert records[0].filename == __file__           # points at the caller's line
    # The other categories asked for alone stay silent.
    for other in {"overflow", "invalid", "loss"} - {category}:
        with qv.errstate(**{other: "warn"}):
            assert caught(function, *args) == []


def test_counts_nesting_and_decorator():
    with qv.errstate(all="warn"):
        records = caught(qv.besseli, 0, np.array([1000.0, 2000.0, 1.0, np.nan]))
        assert sorted(str(r.message) for r in records) == [
            "besseli: 1 element with an input error or no convergence (flag 1 or 5, value NaN)",
            "besseli: 2 elements with an overflow (flag 2, value inf)"]
        with qv.errstate(overflow="ignore"):
            assert qv.geterrstate() == {"invalid": "warn", "overflow": "ignore", "loss": "warn"}
            assert caught(qv.besseli, 0, 1000.0) == []
        assert len(caught(qv.besseli, 0, 1000.0)) == 1
    assert qv.geterrstate() == {"invalid": "ignore", "overflow": "ignore", "loss": "ignore"}

    @qv.errstate(overflow="warn")
    def evaluate():
        return qv.besselk(0, 1e-320)

    assert len(caught(evaluate)) == 1 and caught(qv.besselk, 0, 1e-320) == []
    with pytest.raises(ValueError):
        qv.errstate(overflow="raise")


def test_warning_filter_error_raises_from_the_call(threads):
    # A large buffered call (int32 input, several threads) turned into an exception: the
    # ufunc raises the warning, and the next call runs normally.
    qv.set_num_threads(3)
    x = np.linspace(1, 2000, 100_000).astype(np.int32)
    with qv.errstate(overflow="warn"), warnings.catch_warnings():
        warnings.simplefilter("error", qv.QuorvaneWarning)
        with pytest.raises(qv.QuorvaneWarning, match="besseli: .* overflow"):
            qv.besseli(0, x)
        assert np.isfinite(qv.besseli(0, x[:10])).all()


def test_settings_belong_to_the_thread():
    # A thread started inside a block has the default settings (silent), and a block in a
    # thread leaves the others alone.
    results = {}

    def other():
        results["inside"] = caught(qv.besseli, 0, 1000.0)
        with qv.errstate(overflow="warn"):
            results["own block"] = len(caught(qv.besseli, 0, 1000.0))
            barrier.wait()
            barrier.wait()

    barrier = threading.Barrier(2)
    with qv.errstate(invalid="warn"):
        worker = threading.Thread(target=other)
        worker.start()
        barrier.wait()
        main_records = caught(qv.besseli, 0, 1000.0)   # overflow: not asked for here
        barrier.wait()
        worker.join()
    assert results == {"inside": [], "own block": 1}
    assert main_records == []
