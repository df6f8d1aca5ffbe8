"""quorvane.call: the plug-in module through the host layer, with the host's semantics."""

import os
import subprocess
import sys

import numpy as np
import pytest

import quorvane as qv
from conftest import CODES, assert_same_bits


@pytest.fixture(autouse=True)
def no_host_objects_left():
    before = qv._quorvane._live_host_objects()
    yield
    assert qv._quorvane._live_host_objects() == before


@pytest.mark.parametrize("arguments, message", [
    ((74,), "Not enough input arguments."),
    ((74, 0), "Not enough input arguments."),
    ((74, 0, 1, 0, 7), "Too many input arguments."),
    ((74, 1j, 2.0), "NU must be real."),
    ((74, np.array([0.0, 1.0 + 0j]), 2.0), "NU must be real."),
    ((74, [0, 2], [[1.0], [2.0]]), "NU must be the same size as Z or a scalar."),
])
def test_module_messages_raise_host_error(arguments, message):
    with pytest.raises(qv.HostError) as caught:
        qv.call(*arguments)
    assert str(caught.value) == message
    assert caught.value.args == (message,)


def test_shapes_as_the_host_has_them():
    # A scalar is 1x1, a 1-D array a row, a 2-D array itself; the result has Z's shape.
    assert qv.call(74, 0, 1.0).shape == (1, 1)
    assert qv.call(74, 0, [1.0, 2.0, 3.0]).shape == (1, 3)
    z = np.array([[1.0, 2.0, 3.0], [4.0, 5.0, 6.0]])
    values = qv.call(74, 0, z)
    assert values.shape == (2, 3) and values.dtype == np.complex128
    assert_same_bits(np.ascontiguousarray(values), qv.besselj(0, z.astype(complex)))
    # Column order is handled: a Fortran-ordered or transposed input gives the same.
    assert_same_bits(np.ascontiguousarray(qv.call(74, 0, np.asfortranarray(z))),
                     np.ascontiguousarray(values))
    assert_same_bits(np.ascontiguousarray(qv.call(74, 0, z.T)),
                     np.ascontiguousarray(values.T))
    # Orders elementwise, one per element of Z.
    nu = np.array([[0.0, 1.0, 2.0], [3.0, 4.0, 5.0]])
    assert_same_bits(np.ascontiguousarray(qv.call(74, nu, z)), qv.besselj(nu, z + 0j))


@pytest.mark.parametrize("name, code", sorted(CODES.items()))
def test_table_case_equals_cpp_api_sequences(name, code, api_values):
    # NU a row of consecutive orders and Z a column: a row per argument, a column per order,
    # each row the C++ API's sequence at its argument.
    z = np.array([[1.0], [2.0 + 1j], [-3.0 + 0.5j], [25.0 - 4j], [0.0]])
    orders = [-1.5, -0.5, 0.5, 1.5, 2.5, 3.5]
    for scaled in (0, 1):
        values, flags = qv.call(code, orders, z, scaled, nargout=2)
        assert values.shape == flags.shape == (5, 6)
        assert flags.dtype == np.float64
        expected, expected_flags = api_values(name, scaled, np.full(5, orders[0]), z.ravel(),
                                              count=len(orders))
        assert_same_bits(np.ascontiguousarray(values), expected.reshape(5, 6))
        np.testing.assert_array_equal(flags, expected_flags.reshape(5, 6))


def test_table_case_shapes():
    # Also with Z a scalar, and with NU a column and Z a row.
    assert qv.call(74, [0, 1, 2], 1.5).shape == (1, 3)
    assert qv.call(74, np.array([[0.0], [1.0]]), [1.0, 2.0, 3.0]).shape == (3, 2)


def test_outputs_asked_for():
    values = qv.call(73, 0.5, [1.0, 2.0], nargout=1)
    both = qv.call(73, 0.5, [1.0, 2.0], nargout=2)
    assert isinstance(both, tuple) and len(both) == 2
    assert_same_bits(both[0], values)
    assert_same_bits(qv.call(73, 0.5, [1.0, 2.0], nargout=0), values)
    with pytest.raises(ValueError):
        qv.call(73, 0.5, 1.0, nargout=-1)
    # More outputs than the module fills: the host's own message, for any count (nothing is
    # allocated for the slots asked for), and the module's own messages come first.
    for nargout in (3, 4, 10**8, 2**31 - 1, 2**31, 2**80):
        with pytest.raises(qv.HostError, match=r"^Output 3 not assigned by the call\.$"):
            qv.call(73, 0.5, 1.0, nargout=nargout)
    with pytest.raises(qv.HostError, match=r"^Not enough input arguments\.$"):
        qv.call(73, 0.5, nargout=2**31 - 1)


def test_host_argument_semantics():
    # The scaling argument; the code as a letter; an unlisted code answers 0 with flag 0.
    assert_same_bits(qv.call("J", 0, [1j, 2.0], 1)[0], qv.besselj_scaled(0, [1j, 2.0]))
    values, flags = qv.call(88, 0, [1.0, 2.0], nargout=2)
    assert np.all(values == 0) and np.all(flags == 0)
    # Empty arguments give empty results of the host's shapes.
    # (the module answers an empty call with an array of (orders) x (arguments)).
    assert qv.call(74, 0, np.zeros((0, 0))).shape == (1, 0)
    assert qv.call(74, np.zeros((0, 0)), np.zeros((0, 0))).shape == (0, 0)
    assert qv.call(74, 0, []).shape == (1, 0)
    assert qv.call(74, [], 1.0).shape == (0, 1)
    # Code 68: the machine constants.
    constants = qv.call(68, 0, [1, 2, 3, 4, 5]).real
    assert constants[0, 2] == 2.0**-53 and constants[0, 1] == np.finfo(float).max
    with pytest.raises(ValueError):
        qv.call(74, 0, np.zeros((2, 2, 2)))
    with pytest.raises(TypeError):
        qv.call(74, 0, np.array(["a"], dtype=object))


def test_module_that_cannot_be_loaded(tmp_path):
    script = ("import quorvane\n"
              "try:\n"
              "    quorvane.call(74, 0, 1.0)\n"
              "except quorvane.ModuleLoadError as error:\n"
              "    print('refused', isinstance(error, OSError), error)\n")
    environment = dict(os.environ, QUORVANE_MODULE_DIR=str(tmp_path))
    result = subprocess.run([sys.executable, "-c", script], env=environment, text=True,
                            capture_output=True, check=True)
    assert result.stdout.startswith("refused True cannot load " + str(tmp_path))
