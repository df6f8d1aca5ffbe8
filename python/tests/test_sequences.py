"""Sequences of consecutive orders (besselj_seq & co.): the C++ API's sequence form bit for
bit, single calls to within rounding, shapes, the real loops and the arguments."""

import numpy as np
import pytest

import quorvane as qv
from conftest import assert_same_bits

FAMILIES = ("besselj", "bessely", "besseli", "besselk", "hankel1", "hankel2")
REAL = {"besselj": "int", "besseli": "int", "bessely": "x>=0", "besselk": "x>=0"}


def starts():
    """Starting orders and arguments over the plane: integer, half-integer, negative and large
    orders; small, moderate and large |z| at every angle; the negative axis from both sides."""
    rng = np.random.default_rng(16)
    r = 10.0 ** rng.uniform(-2, 2.5, 40)
    z = r * np.exp(1j * rng.uniform(-np.pi, np.pi, 40))
    nu = np.concatenate([rng.uniform(-30, 30, 20), np.round(rng.uniform(-30, 30, 10)),
                         np.round(rng.uniform(-30, 30, 10)) + 0.5])
    special_z = np.array([1.0, 20 + 1j, -3 + 0j, complex(-3, -0.0), 1e-300, 1e4j, 0j])
    special_nu = np.array([0.0, -0.5, 2.25, -7.0, 500.0])
    grid_nu, grid_z = np.meshgrid(special_nu, special_z)
    return np.concatenate([nu, grid_nu.ravel()]), np.concatenate([z, grid_z.ravel()])


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", FAMILIES)
def test_sequences_equal_the_cpp_api_sequences(name, scaled, api_values):
    nu0, z = starts()
    count = 6
    suffix = "_scaled" if scaled else ""
    values, flags = getattr(qv, f"{name}{suffix}_seq_flags")(nu0, count, z)
    assert values.shape == flags.shape == (z.size, count)
    assert values.dtype == np.complex128 and flags.dtype == np.int8
    expected, expected_flags = api_values(name, scaled, nu0, z, count=count)
    assert_same_bits(values, expected.reshape(z.size, count))
    np.testing.assert_array_equal(flags, expected_flags.reshape(z.size, count))
    # The values-only twin gives the same values.
    assert_same_bits(getattr(qv, f"{name}{suffix}_seq")(nu0, count, z), values)


@pytest.mark.parametrize("name", FAMILIES)
def test_members_agree_with_single_calls(name):
    # Away from zeros of the functions (z off the real axis, moderate orders): each member has
    # the flag and, to within a few rounding errors, the value of the single call.
    rng = np.random.default_rng(8)
    z = 10.0 ** rng.uniform(-1, 1.3, 30) * np.exp(1j * rng.uniform(0.2, 1.3, 30))
    z = np.concatenate([z, -z.conj()])
    nu0 = np.resize([0.0, 0.25, -2.5, 3.0, -0.75], z.size)
    for scaled in ("", "_scaled"):
        values, flags = getattr(qv, f"{name}{scaled}_seq_flags")(nu0, 8, z)
        orders = nu0[:, None] + np.arange(8)
        single, single_flags = getattr(qv, f"{name}{scaled}_flags")(orders, z[:, None])
        np.testing.assert_array_equal(flags, single_flags)
        np.testing.assert_allclose(values, single, rtol=1e-12, atol=0)


def test_shapes_broadcasting_and_counts():
    nu0 = np.array([[0.0], [1.5], [-2.0]])
    z = np.array([1.0 + 1j, 2.0, 3.0 - 4j, 0.5j])
    values = qv.besselk_seq(nu0, 5, z)
    assert values.shape == (3, 4, 5)
    for i in range(3):
        for j in range(4):
            assert_same_bits(values[i, j], qv.besselk_seq(nu0[i, 0], 5, z[j] + 0j))
    # Scalars give one sequence; n = 0 an empty last axis; n = 1 the first member (to within
    # rounding: a longer sequence may take another route).
    assert qv.hankel1_seq(0, 3, 2.0).shape == (3,)
    assert qv.besselj_seq(0, 0, z).shape == (4, 0)
    values, flags = qv.bessely_seq_flags(0.5, 0, 2.0)
    assert values.shape == flags.shape == (0,)
    np.testing.assert_allclose(qv.besseli_seq(2.5, 1, z)[:, 0], qv.besseli_seq(2.5, 3, z)[:, 0],
                               rtol=1e-14)
    # A non-contiguous z and an order array broadcast from one value.
    base = np.linspace(-3, 3, 20) + 1j
    assert_same_bits(qv.besselj_seq(np.full(10, 1.0), 4, base[::2]),
                     qv.besselj_seq(1.0, 4, base[::2].copy()))


def test_the_count_argument():
    for bad in (-1, -10**20):
        with pytest.raises(ValueError):
            qv.besselj_seq(0, bad, 1.0)
    for bad in (2.0, "3", None):
        with pytest.raises(TypeError):
            qv.besselj_seq(0, bad, 1.0)
    assert qv.besselj_seq(0, np.int64(3), 1.0).shape == (3,)
    with pytest.raises(TypeError):
        qv.besselj_seq(1j, 3, 1.0)   # a complex order has no loop


@pytest.mark.parametrize("name", ["besselj", "bessely", "besseli", "besselk"])
def test_real_sequences(name):
    # Real x: float64 values, the real parts of the complex sequence at x + 0i bit for bit;
    # NaN with flag 1 for the whole sequence where the values are not real.
    x = np.array([0.5, 3.0, 25.0, 0.0, -0.0, -2.0, -2.0, -7.5, -7.5, np.inf, np.nan])
    nu0 = np.array([0.0, 1.5, -3.0, 0.0, 2.0, 1.0, 0.5, -4.0, 0.25, 0.0, 1.0])
    for scaled in ("", "_scaled"):
        function = getattr(qv, f"{name}{scaled}_seq_flags")
        values, flags = function(nu0, 5, x)
        complex_values, complex_flags = function(nu0, 5, x.astype(np.complex128))
        assert values.dtype == np.float64
        if REAL[name] == "int":
            real = ~(x < 0) | (nu0 == np.floor(nu0))
        else:
            real = ~(x < 0)
        assert_same_bits(values[real], np.ascontiguousarray(complex_values.real[real]))
        np.testing.assert_array_equal(flags[real], complex_flags[real])
        assert np.all(np.isnan(values[~real])) and np.all(flags[~real] == qv.Flag.INPUT_ERROR)
        assert (~real).sum() >= 2
    # The Hankel functions stay complex.
    assert qv.hankel2_seq(0, 3, np.array([1.0, -1.0])).dtype == np.complex128


def test_sequence_functions_document_themselves():
    for name in FAMILIES:
        for variant in ("_seq", "_scaled_seq", "_seq_flags", "_scaled_seq_flags"):
            function = getattr(qv, name + variant)
            assert function.__name__ == name + variant and name + variant in qv.__all__
            assert "Examples" in function.__doc__ and "See also" in function.__doc__


def test_many_sequences_on_several_threads_equal_one_thread(threads):
    rng = np.random.default_rng(12)
    z = rng.normal(0, 15, 20_000) + 1j * rng.normal(0, 15, 20_000)
    nu0 = rng.uniform(-10, 10, z.size)
    qv.set_num_threads(1)
    single, single_flags = qv.hankel2_seq_flags(nu0, 8, z)
    qv.set_num_threads(4)
    values, flags = qv.hankel2_seq_flags(nu0, 8, z)
    assert_same_bits(values, single)
    np.testing.assert_array_equal(flags, single_flags)
