"""Shared fixtures of the Python package tests: the C++ API reference program and the points."""

import os
import subprocess

import numpy as np
import pytest

import quorvane

FUNCTIONS = ("besselj", "bessely", "besseli", "besselk", "hankel1", "hankel2",
             "airyai", "airyai_prime", "airybi", "airybi_prime")
AIRY = {"airyai": (65, 0), "airyai_prime": (65, 1), "airybi": (66, 0), "airybi_prime": (66, 1)}
CODES = {"besselj": 74, "bessely": 89, "besseli": 73, "besselk": 75, "hankel1": 72,
         "hankel2": 144}


def bits(array):
    """The bit patterns of a float or complex array (NaNs compare by their bits)."""
    array = np.ascontiguousarray(array)
    return array.view(np.uint64)


def assert_same_bits(actual, expected):
    actual = np.asarray(actual)
    expected = np.asarray(expected)
    assert actual.shape == expected.shape
    assert actual.dtype == expected.dtype
    mismatch = np.flatnonzero(bits(actual).reshape(-1) != bits(expected).reshape(-1))
    assert mismatch.size == 0, (
        f"{mismatch.size} elements differ, first at {mismatch[0]}: "
        f"{actual.reshape(-1)[mismatch[0] // (2 if actual.dtype.kind == 'c' else 1)]!r} vs "
        f"{expected.reshape(-1)[mismatch[0] // (2 if expected.dtype.kind == 'c' else 1)]!r}")


def sample_points(count, seed):
    """Orders and arguments over the whole plane: magnitudes 1e-3 .. 3e2 at every angle, the
    real and imaginary axes with both signed zeros, exact zeros, integer, half-integer,
    negative and large orders, and NaN and infinite parts."""
    rng = np.random.default_rng(seed)
    r = 10.0 ** rng.uniform(-3, 2.5, count)
    theta = rng.uniform(-np.pi, np.pi, count)
    z = r * np.exp(1j * theta)
    nu = rng.uniform(-40, 40, count)
    nu[: count // 4] = np.round(nu[: count // 4])
    nu[count // 4: count // 3] = np.round(nu[count // 4: count // 3]) + 0.5
    special_z = np.array([0, -0.0, complex(0, -0.0), complex(-0.0, -0.0), 1, -1,
                          complex(-2.5, 0.0), complex(-2.5, -0.0), complex(-2.5, -1e-300),
                          2j, -2j, 30, -30, complex(np.nan, 0), complex(0, np.nan),
                          complex(np.inf, 0), complex(-np.inf, 1), complex(1, np.inf),
                          1e-300, 5e-324, 1e300, complex(700, 1), complex(-700, 1)])
    special_nu = np.array([0, 0.5, -0.5, 1, -1, 2.25, -7, 1e3, -1e3, 1e6, np.nan, np.inf,
                           -np.inf, 1e-200, -0.0])
    grid_nu, grid_z = np.meshgrid(special_nu, special_z)
    return (np.concatenate([nu, grid_nu.ravel()]),
            np.concatenate([z, grid_z.ravel()]).astype(np.complex128))


@pytest.fixture(scope="session")
def points():
    return sample_points(500, 20261222)


@pytest.fixture(scope="session")
def api_values():
    """api_values(name, scaled, nu, z) -> (values, flags) from the C++ API reference program."""
    program = os.environ.get("QUORVANE_API_VALUES")
    if not program:
        pytest.skip("QUORVANE_API_VALUES (the reference program) is not set")

    def run(name, scaled, nu, z, count=None):
        """Single values, or with `count` the sequences of `count` consecutive orders from
        each nu at its z (one after the other)."""
        nu = np.ascontiguousarray(nu, dtype=np.float64)
        z = np.ascontiguousarray(z, dtype=np.complex128)
        nu_bits = nu.view(np.uint64)
        z_bits = z.view(np.uint64).reshape(-1, 2)
        prefix = name if count is None else "seq:" + name
        suffix = "" if count is None else f" {count}"
        lines = [f"{prefix} {int(scaled)} {a:016x} {b:016x} {c:016x}{suffix}"
                 for a, (b, c) in zip(nu_bits, z_bits)]
        result = subprocess.run([program], input="\n".join(lines) + "\n", text=True,
                                capture_output=True, check=True)
        rows = [line.split() for line in result.stdout.splitlines()]
        assert len(rows) == len(lines) * (count or 1)
        parts = np.array([[int(a, 16), int(b, 16)] for a, b, _ in rows], dtype=np.uint64)
        values = parts.reshape(-1).view(np.complex128)
        flags = np.array([int(f) for _, _, f in rows], dtype=np.int8)
        return values, flags

    return run


@pytest.fixture
def threads():
    """Restores the thread count after a test that changes it."""
    saved = quorvane.get_num_threads()
    yield
    quorvane.set_num_threads(saved)
