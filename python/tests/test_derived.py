"""The derivatives, spherical and Riccati-Bessel functions (besselj_prime, sph_besselj,
riccati_psi & co.): ufuncs and sequences bit for bit the C++ API, the real loops where the
functions are real on the real axis, and a Mie-style use with closed forms."""

import numpy as np
import pytest

import quorvane as qv
from conftest import assert_same_bits, sample_points

DERIVED = qv._sequences.DERIVED
# Where each function is real on the real axis (plain and scaled alike).
INTEGER_ORDER = {"besselj_prime", "besseli_prime", "sph_besselj", "sph_bessely", "sph_besseli",
                 "sph_besselk", "sph_besselj_prime", "sph_bessely_prime", "sph_besseli_prime",
                 "sph_besselk_prime", "riccati_psi", "riccati_psi_prime"}
NONNEGATIVE = {"bessely_prime", "besselk_prime"}


@pytest.fixture(scope="module")
def derived_points():
    nu, z = sample_points(120, 20261224)
    return nu, z


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", DERIVED)
def test_ufuncs_equal_the_cpp_api(name, scaled, derived_points, api_values):
    nu, z = derived_points
    suffix = "_scaled" if scaled else ""
    values, flags = getattr(qv, f"{name}{suffix}_flags")(nu, z)
    expected, expected_flags = api_values(name, scaled, nu, z)
    assert_same_bits(values, expected)
    np.testing.assert_array_equal(flags, expected_flags)
    assert_same_bits(getattr(qv, f"{name}{suffix}")(nu, z), values)


@pytest.mark.parametrize("scaled", [False, True])
@pytest.mark.parametrize("name", DERIVED)
def test_real_loops(name, scaled, derived_points):
    # Where the function is real, the real loop gives the complex loop's real part at x + 0i
    # (whose imaginary part is exactly 0 there), else NaN with flag 1; the Hankel forms have
    # complex values for real x.
    nu, z = derived_points
    x = np.concatenate([z.real, -np.abs(z.real), [-3.0, -2.5, 0.0, -0.0, 1e-300]])
    nu = np.resize(np.concatenate([np.round(nu[:60]), nu]), x.size)
    ufunc = getattr(qv, name + ("_scaled" if scaled else "") + "_flags")
    values, flags = ufunc(nu, x)
    complex_values, complex_flags = ufunc(nu, x.astype(np.complex128))
    if name not in INTEGER_ORDER | NONNEGATIVE:
        assert values.dtype == np.complex128
        assert_same_bits(values, complex_values)
        return
    real = ~(x < 0) | ((nu == np.floor(nu)) if name in INTEGER_ORDER else False)
    assert_same_bits(values[real], np.ascontiguousarray(complex_values.real[real]))
    np.testing.assert_array_equal(flags[real], complex_flags[real])
    finite = real & np.isfinite(complex_values.real) & np.isfinite(complex_values.imag)
    assert np.all(complex_values.imag[finite] == 0)
    assert np.all(np.isnan(values[~real])) and np.all(flags[~real] == qv.Flag.INPUT_ERROR)


@pytest.mark.parametrize("name", DERIVED)
def test_sequences_equal_the_cpp_api_sequences(name, api_values):
    rng = np.random.default_rng(17)
    z = 10.0 ** rng.uniform(-2, 2.5, 16) * np.exp(1j * rng.uniform(-np.pi, np.pi, 16))
    z = np.concatenate([z, [0j, -3 + 0j, 1e-300 + 0j]])
    nu0 = np.resize([0.0, -2.0, 0.5, 7.0, -0.25], z.size)
    for scaled in (False, True):
        suffix = "_scaled" if scaled else ""
        values, flags = getattr(qv, f"{name}{suffix}_seq_flags")(nu0, 5, z)
        expected, expected_flags = api_values(name, scaled, nu0, z, count=5)
        assert_same_bits(values.astype(np.complex128), expected.reshape(z.size, 5))
        np.testing.assert_array_equal(flags, expected_flags.reshape(z.size, 5))


def test_riccati_sequences_against_closed_forms():
    z = 15.0 + 2.0j
    psi = qv.riccati_psi_seq(0, 3, z)
    xi = qv.riccati_xi_seq(0, 2, z)
    np.testing.assert_allclose(psi[:2], [np.sin(z), np.sin(z) / z - np.cos(z)], rtol=1e-14)
    np.testing.assert_allclose(xi, [-1j * np.exp(1j * z), np.exp(1j * z) * (-1j / z - 1)],
                               rtol=1e-14)
    np.testing.assert_allclose(qv.riccati_psi_prime(0, z), np.cos(z), rtol=1e-14)
    assert qv.sph_besselk(0, 1.0) == pytest.approx(np.pi / 2 * np.exp(-1.0))
