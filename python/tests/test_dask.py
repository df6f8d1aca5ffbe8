"""dask and xarray: the ufuncs, their flags twins and the sequences on chunked dask arrays
(threads, and a distributed LocalCluster of worker processes), and xarray objects in and out,
all equal to the NumPy results bit for bit."""

import logging
import os

import numpy as np
import pytest

import dask_guard  # noqa: F401  (before dask is imported)
import quorvane as qv
from conftest import assert_same_bits

GUARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dask_guard.py")


def inputs():
    rng = np.random.default_rng(9)
    n = 3000
    nu = rng.uniform(-5, 5, n)
    z = rng.normal(0, 8, n) + 1j * rng.normal(0, 8, n)
    x = rng.normal(0, 8, n)      # real, both signs: NaN with flag 1 where not real
    return nu, z, x


def computations(da, nu, z, x):
    """name -> (lazy result on dask arrays, the same on NumPy arrays)."""
    dnu, dz, dx = (da.from_array(a, chunks=700) for a in (nu, z, x))
    return {
        "besselj": (qv.besselj(dnu, dz), qv.besselj(nu, z)),
        "besselj_flags": (qv.besselj_flags(dnu, dz), qv.besselj_flags(nu, z)),
        "besselk_scaled_flags real": (qv.besselk_scaled_flags(dnu, dx),
                                      qv.besselk_scaled_flags(nu, x)),
        "airyai_flags": (qv.airyai_flags(dz), qv.airyai_flags(z)),
        "broadcast": (qv.bessely_flags(nu[:4, None], dx[None, :]),
                      qv.bessely_flags(nu[:4, None], x[None, :])),
        "hankel1_seq_flags": (qv.hankel1_seq_flags(dnu, 5, dz), qv.hankel1_seq_flags(nu, 5, z)),
        "besseli_seq real": (qv.besseli_seq(dnu, 3, dx), qv.besseli_seq(nu, 3, x)),
    }


def check(results, expected):
    for name, value in results.items():
        got = value if isinstance(value, tuple) else (value,)
        want = expected[name] if isinstance(expected[name], tuple) else (expected[name],)
        assert len(got) == len(want), name
        for g, w in zip(got, want):
            assert isinstance(g, np.ndarray), name
            if w.dtype == np.int8:
                assert g.dtype == np.int8
                np.testing.assert_array_equal(g, w)
            else:
                assert_same_bits(g, w)


def test_dask_arrays_on_threads():
    da = pytest.importorskip("dask.array")
    import dask
    work = computations(da, *inputs())
    lazy = {name: pair[0] for name, pair in work.items()}
    flags = lazy["besselj_flags"]
    assert isinstance(flags, tuple) and all(isinstance(a, da.Array) for a in flags)
    assert flags[0].chunks == ((700, 700, 700, 700, 200),) and flags[1].dtype == np.int8
    assert lazy["hankel1_seq_flags"][0].shape == (3000, 5)
    (results,) = dask.compute(lazy, scheduler="threads")
    check(results, {name: pair[1] for name, pair in work.items()})


def test_dask_on_a_local_cluster_of_processes():
    da = pytest.importorskip("dask.array")
    distributed = pytest.importorskip("distributed")
    try:
        cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                           dashboard_address=None, preload=[GUARD],
                                           silence_logs=logging.ERROR)
    except Exception as error:  # no sockets, no processes, ...: the machine cannot run one
        pytest.skip(f"a LocalCluster cannot start here: {error!r}")
    with cluster, distributed.Client(cluster) as client:
        workers = client.run(os.getpid)
        assert len(workers) == 2 and os.getpid() not in workers.values()
        work = computations(da, *inputs())
        results = client.compute({name: pair[0] for name, pair in work.items()}, sync=True)
        check(results, {name: pair[1] for name, pair in work.items()})


def test_xarray_objects():
    xr = pytest.importorskip("xarray")
    x = xr.DataArray(np.linspace(-5, 10, 31), dims="x",
                     coords={"x": np.arange(31)}, attrs={"units": "m"})
    j = qv.besselj(0.5, x)
    assert isinstance(j, xr.DataArray) and j.dtype == np.float64 and j.dims == ("x",)
    assert_same_bits(j.values, qv.besselj(0.5, x.values))
    values, flags = qv.besselk_flags(1.5, x)
    assert isinstance(values, xr.DataArray) and isinstance(flags, xr.DataArray)
    assert flags.dtype == np.int8 and (flags.values[x.values < 0] == qv.Flag.INPUT_ERROR).all()
    assert_same_bits(values.values, qv.besselk(1.5, x.values))
    h = qv.hankel1(x.x, x + 1j)       # broadcasting by name, complex
    assert h.dtype == np.complex128
    assert_same_bits(h.values, qv.hankel1(np.arange(31.0), x.values + 1j))
    # Sequences through xarray.apply_ufunc, the orders as a new dimension.
    seq = xr.apply_ufunc(qv.besselj_seq, 0, 5, x, output_core_dims=[["order"]])
    assert seq.dims == ("x", "order") and seq.dtype == np.float64
    assert_same_bits(seq.values, qv.besselj_seq(0, 5, x.values))
    pytest.importorskip("dask.array")
    values, flags = xr.apply_ufunc(qv.besselk_seq_flags, 0.5, 3, x.chunk(8),
                                   output_core_dims=[["order"], ["order"]], dask="allowed")
    assert values.chunks is not None
    expected, expected_flags = qv.besselk_seq_flags(0.5, 3, x.values)
    assert_same_bits(values.compute().values, expected)
    np.testing.assert_array_equal(flags.compute().values, expected_flags)
    chunked = x.chunk(8)
    values, flags = qv.airybi_flags(chunked)
    assert values.chunks is not None
    assert_same_bits(values.compute().values, qv.airybi(x.values))
    np.testing.assert_array_equal(flags.compute().values, qv.airybi_flags(x.values)[1])
