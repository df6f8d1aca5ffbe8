"""The ufuncs: values and flags bit for bit equal to the C++ API and to the plug-in module,
and the ufunc machinery (broadcasting, dtypes, out=, where=, NaN and empty inputs)."""

import pickle
import warnings

import numpy as np
import pytest

import quorvane as qv
from conftest import AIRY, CODES, FUNCTIONS, assert_same_bits


def evaluate(name, scaled, nu, z):
    """(values, flags) of a flags ufunc, nu dropped for the Airy functions."""
    ufunc = getattr(qv, name + ("_scaled" if scaled else "") + "_flags")
    return ufunc(z) if name in AIRY else ufunc(nu, z)


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", FUNCTIONS)
def test_values_and_flags_equal_the_cpp_api(name, scaled, points, api_values):
    nu, z = points
    values, flags = evaluate(name, scaled, nu, z)
    expected_values, expected_flags = api_values(name, scaled, nu, z)
    assert_same_bits(values, expected_values)
    np.testing.assert_array_equal(flags, expected_flags)
    # The values-only twin gives the same values.
    plain = getattr(qv, name + ("_scaled" if scaled else ""))
    assert_same_bits(plain(z) if name in AIRY else plain(nu, z), expected_values)


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", FUNCTIONS)
def test_values_and_flags_equal_the_module(name, scaled, points):
    nu, z = points
    count = (nu.size // 4) * 4
    nu, z = nu[:count].reshape(4, -1), z[:count].reshape(4, -1)
    values, flags = evaluate(name, scaled, nu, z)
    if name in AIRY:
        code, derivative = AIRY[name]
        module_values, module_flags = qv.call(code, derivative, z, int(scaled), nargout=2)
    else:
        module_values, module_flags = qv.call(CODES[name], nu, z, int(scaled), nargout=2)
    assert_same_bits(values, np.ascontiguousarray(module_values))
    np.testing.assert_array_equal(flags, module_flags.astype(np.int8))


# Where each function (plain, scaled) is real on the real axis: "all" every x, "x>=0" only
# there, "int" also at x < 0 for integer orders, None complex (real x gives complex values).
REAL_AXIS = {
    "besselj": ("int", "int"), "besseli": ("int", "int"),
    "bessely": ("x>=0", "x>=0"), "besselk": ("x>=0", "x>=0"),
    "hankel1": (None, None), "hankel2": (None, None),
    "airyai": ("all", "x>=0"), "airyai_prime": ("all", "x>=0"),
    "airybi": ("all", "all"), "airybi_prime": ("all", "all"),
}


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", FUNCTIONS)
def test_real_loops_give_the_complex_paths_real_parts(name, scaled, points):
    # Real x (both signs, signed zeros, infinities, NaN, tiny and huge) at every kind of order:
    # where the function is real there the real loop gives the real part of the complex
    # loop's value at x + 0i bit for bit, with its flag; elsewhere NaN with flag 1.
    nu, z = points
    x = np.concatenate([z.real, -np.abs(z.real), [0.0, -0.0, 5e-324, -5e-324, np.inf, -np.inf,
                                                   np.nan, 1e300, -1e300, -3.0, -2.5]])
    nu = np.resize(np.concatenate([nu, np.round(nu[:50]), [0, 1, 2, -3]]), x.size)
    ufunc = getattr(qv, name + ("_scaled" if scaled else "") + "_flags")
    real_args = (x,) if name in AIRY else (nu, x)
    complex_args = (x.astype(np.complex128),) if name in AIRY else (nu, x.astype(np.complex128))
    values, flags = ufunc(*real_args)
    complex_values, complex_flags = ufunc(*complex_args)
    axis = REAL_AXIS[name][scaled]
    if axis is None:
        assert values.dtype == np.complex128
        assert_same_bits(values, complex_values)
        np.testing.assert_array_equal(flags, complex_flags)
        return
    assert values.dtype == np.float64
    real = {"all": np.ones(x.size, bool), "x>=0": ~(x < 0),
            "int": ~(x < 0) | (nu == np.floor(nu))}[axis]
    assert_same_bits(values[real], np.ascontiguousarray(complex_values.real[real]))
    np.testing.assert_array_equal(flags[real], complex_flags[real])
    assert np.all(np.isnan(values[~real])) and np.all(flags[~real] == qv.Flag.INPUT_ERROR)
    # The values-only ufunc gives the same values.
    plain = getattr(qv, name + ("_scaled" if scaled else ""))
    assert_same_bits(plain(*real_args), values)
    if axis != "all":
        assert (~real).sum() > 10


def test_real_loops_at_integer_orders_on_the_negative_axis():
    # J_n(-x) = (-1)^n J_n(x) and I_n(-x) = (-1)^n I_n(x): real values with flag 0.
    x = np.array([0.5, 2.0, 7.25, 30.0])
    for n in (0, 1, 2, 5):
        for ufunc in (qv.besselj_flags, qv.besseli_flags):
            values, flags = ufunc(n, -x)
            expected, _ = ufunc(n, x)
            np.testing.assert_allclose(values, (-1) ** n * expected, rtol=1e-14)
            assert np.all(flags == 0)


def test_loops_and_casting():
    # The real loops come first, so that NumPy picks them for real input; float32 and
    # complex64 have loops of their own (no casting in buffers).
    assert qv.besselj.types == ["df->d", "dd->d", "dF->D", "dD->D"]
    assert qv.besselj_flags.types == ["df->db", "dd->db", "dF->Db", "dD->Db"]
    assert qv.hankel1.types == ["df->D", "dd->D", "dF->D", "dD->D"]
    assert qv.hankel2_scaled_flags.types == ["df->Db", "dd->Db", "dF->Db", "dD->Db"]
    assert qv.airyai.types == ["f->d", "d->d", "F->D", "D->D"]
    assert qv.airyai_scaled_flags.types == ["f->db", "d->db", "F->Db", "D->Db"]
    assert (qv.besselj.nin, qv.besselj.nout, qv.besselj_flags.nout, qv.airyai.nin) == (2, 1, 2, 1)
    # Integer orders are cast to float64; a float32 argument takes its own loop (float64 values).
    expected = qv.besseli(np.array([0.0, 1.0, 2.0]), np.array([0.5, 1.5, 2.5]))
    got = qv.besseli(np.array([0, 1, 2]), np.array([0.5, 1.5, 2.5], dtype=np.float32))
    assert got.dtype == np.float64
    assert_same_bits(got, expected)
    assert_same_bits(qv.besseli(2, np.array([-3, 4], dtype=np.int32)),
                     qv.besseli(2.0, np.array([-3.0, 4.0])))
    c = np.array([0.5 + 1j, -1.5 - 0.25j], dtype=np.complex64)
    assert_same_bits(qv.hankel2(3, c), qv.hankel2(3.0, c.astype(np.complex128)))
    # float32, complex64 and small integers through their loops give what float64 and
    # complex128 give, values and flags, with float64/complex128 results.
    rng = np.random.default_rng(4)
    x = np.concatenate([rng.normal(0, 30, 3000), [0.0, -0.0, np.inf, -np.inf, np.nan, 1e-40]])
    nu = np.resize([0.0, 1.0, 2.5, -3.0, 40.5], x.size)
    x32 = x.astype(np.float32)
    c64 = (x + 1j * x[::-1]).astype(np.complex64)
    for name in ("besselj", "bessely", "besselk_scaled", "hankel1", "airybi_prime"):
        ufunc = getattr(qv, name + "_flags")
        args = (lambda z: (z,)) if name.startswith("airy") else (lambda z: (nu, z))
        for narrow, wide in ((x32, x32.astype(np.float64)), (c64, c64.astype(np.complex128))):
            values, flags = ufunc(*args(narrow))
            expected, expected_flags = ufunc(*args(wide))
            assert_same_bits(values, expected)
            np.testing.assert_array_equal(flags, expected_flags)
    small = np.array([-7, 0, 3, 250], dtype=np.int16)
    assert_same_bits(qv.besseli(2.5, small), qv.besseli(2.5, small.astype(np.float64)))
    # Python scalars give NumPy scalars; a complex scalar the complex loop.
    assert isinstance(qv.besselk(0.5, 2.0), np.float64)
    assert isinstance(qv.besselk(0.5, 2.0 + 0j), np.complex128)
    assert isinstance(qv.hankel1(0.5, 2.0), np.complex128)
    # A complex order has no loop.
    with pytest.raises(TypeError):
        qv.besselj(1j, 1.0)


def test_broadcasting_shapes():
    nu = np.arange(3.0).reshape(3, 1, 1)
    z = np.linspace(0.5, 4, 8).reshape(1, 2, 4) + 0.25j
    values = qv.bessely(nu, z)
    assert values.shape == (3, 2, 4)
    for i in range(3):
        for j in range(2):
            for k in range(4):
                assert_same_bits(values[i, j, k], qv.bessely(nu[i, 0, 0], z[0, j, k]))
    values, flags = qv.besselj_flags(np.arange(5.0)[:, None], np.arange(1.0, 7.0))
    assert values.shape == flags.shape == (5, 6)
    assert flags.dtype == np.int8
    # Non-contiguous and reversed views.
    base = np.linspace(-3, 3, 40) + 1j * np.linspace(2, -2, 40)
    view = base[::-3]
    assert_same_bits(qv.airyai(view), qv.airyai(view.copy()))
    with pytest.raises(ValueError):
        qv.besselj(np.zeros(3), np.zeros(4))


def test_out_and_where():
    nu = np.array([0.0, 1.0, 2.5, -1.5])
    z = np.array([1 + 1j, 2.0, -3 + 0.5j, 4j])
    expected = qv.besselj(nu, z)
    out = np.full(4, 99 + 99j)
    result = qv.besselj(nu, z, out=out)
    assert result is out
    assert_same_bits(out, expected)
    # where=: unselected elements keep what out held.
    out = np.full(4, 7 - 7j)
    mask = np.array([True, False, True, False])
    qv.besselj(nu, z, out=out, where=mask)
    assert_same_bits(out[mask], expected[mask])
    assert np.all(out[~mask] == 7 - 7j)
    # Both outputs of a flags twin, into a strided view.
    values = np.zeros(8, dtype=np.complex128)
    flags = np.full(8, -1, dtype=np.int8)
    qv.besselk_scaled_flags(nu, z, out=(values[::2], flags[::2]))
    v, f = qv.besselk_scaled_flags(nu, z)
    assert_same_bits(values[::2], v)
    np.testing.assert_array_equal(flags[::2], f)
    assert np.all(values[1::2] == 0) and np.all(flags[1::2] == -1)
    # An output of a narrower type is refused under the default casting rule.
    with pytest.raises(TypeError):
        qv.besselj(nu, z, out=np.zeros(4))


def test_nan_and_empty_inputs():
    values, flags = qv.besselj_flags([np.nan, 1.0, 1.0, np.inf],
                                     [1.0, np.nan, complex(1, np.nan), 1.0])
    assert np.all(np.isnan(values.real))
    assert list(flags) == [qv.Flag.INPUT_ERROR, qv.Flag.NO_CONVERGENCE, qv.Flag.NO_CONVERGENCE,
                           qv.Flag.INPUT_ERROR]
    for ufunc in (qv.besselj, qv.airybi_flags):
        args = (np.zeros(0),) if ufunc.nin == 1 else (np.zeros(0), np.zeros(0))
        result = ufunc(*args)
        first = result[0] if isinstance(result, tuple) else result
        assert first.shape == (0,) and first.dtype == np.float64
        complex_result = ufunc(*args[:-1], args[-1].astype(np.complex128))
        first = complex_result[0] if isinstance(complex_result, tuple) else complex_result
        assert first.shape == (0,) and first.dtype == np.complex128
    assert qv.besselk(np.zeros((0, 3)), 1.0).shape == (0, 3)


def test_no_floating_point_warnings():
    z = np.array([np.nan, np.inf, 1e-320, 1e300, 0.0, -700.0 + 1j], dtype=np.complex128)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        for name in FUNCTIONS:
            for suffix in ("", "_scaled"):
                ufunc = getattr(qv, name + suffix)
                ufunc(z) if name in AIRY else ufunc(np.array([0.5, np.nan, 1e6, 0, -2, 3]), z)


def test_flags():
    assert [int(f) for f in qv.Flag] == [0, 1, 2, 3, 4, 5]
    assert qv.Flag(2) is qv.Flag.OVERFLOW and qv.Flag.TOTAL_LOSS == 4
    # Overflow gives inf + 0i with flag 2; the scaled twin stays in range.
    value, flag = qv.besseli_flags(0, 1000.0)
    assert flag == qv.Flag.OVERFLOW and value == complex(np.inf, 0)
    value, flag = qv.besseli_scaled_flags(0, 1000.0)
    assert flag == qv.Flag.NORMAL and np.isfinite(value)
    # The flags twins hand back the flags the values-only ufuncs leave out, for every element.
    nu = np.array([0.5, 2.0, np.nan])
    z = np.array([1 + 1j, 1e-320, 2.0])
    values, flags = qv.besselk_flags(nu, z)
    assert_same_bits(values, qv.besselk(nu, z))
    assert flags[2] == qv.Flag.INPUT_ERROR


def test_ufuncs_pickle_and_document_themselves():
    for name in FUNCTIONS:
        for suffix in ("", "_scaled", "_flags", "_scaled_flags"):
            ufunc = getattr(qv, name + suffix)
            assert isinstance(ufunc, np.ufunc)
            assert ufunc.__name__ == name + suffix
            assert pickle.loads(pickle.dumps(ufunc)) is ufunc
            doc = ufunc.__doc__
            assert "negative real axis" in doc and "Im z = -0" in doc
            assert "multiplies" in doc or "multiplied" in doc
            assert "Flag" in doc
            assert "Examples\n--------\n>>> " in doc and "See also\n--------\n" in doc
            see_also = doc.split("See also\n--------\n")[1]
            for other in see_also.replace(",", " ").split():
                assert hasattr(qv, other.replace("quorvane.", "")), other
    for function in (qv.call, qv.module_dir, qv.set_num_threads, qv.get_num_threads, qv.Flag,
                     qv.HostError, qv.errstate, qv.QuorvaneWarning, qv.besselj_seq):
        assert function.__doc__


def test_array_ufunc_protocol():
    class Tagged(np.ndarray):
        pass

    class Interceptor:
        def __array_ufunc__(self, ufunc, method, *inputs, **kwargs):
            return ("intercepted", ufunc.__name__, method)

    z = np.array([1.0, 2.0]).view(Tagged)
    assert type(qv.besselj(0, z)) is Tagged
    assert qv.besselj(0, Interceptor()) == ("intercepted", "besselj", "__call__")
