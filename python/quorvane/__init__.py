"""quorvane: Bessel, Hankel and Airy functions of a complex argument as NumPy ufuncs.

    >>> import numpy as np, quorvane as qv
    >>> qv.besselj(0.5, np.array([1.0, 3 + 4j]))          # J_0.5 at 1 and 3+4i
    >>> qv.besselj(0, np.linspace(0, 10, 5))               # real x: float64
    >>> values, flags = qv.besselk_flags(0, [0.0, 1.0])    # with the per-element flags
    >>> qv.besselj_seq(0, 10, 20 + 1j)                     # J_0 .. J_9 at one z, together

Ufuncs (each broadcasts nu and z, takes float or complex z and accepts the usual ufunc
keywords such as ``out=`` and ``where=``):

    besselj, bessely, besseli, besselk, hankel1, hankel2         f(nu, z), any real order nu
    airyai, airyai_prime, airybi, airybi_prime                   f(z)

A complex z gives complex128. A real x gives float64 for every function but the Hankel
functions (complex128): NaN with flag 1 where the value is not real (x < 0 for Y and K, and
for J and I at a non-integer order); pass a complex z (x + 0j) for the complex value there.

Each has a scaled twin (``besselj_scaled``: the function times the family's factor, see its
docstring) and a twin returning ``(values, flags)`` (``besselj_flags``,
``besselj_scaled_flags``); the flag meanings are the members of :class:`Flag`. The Bessel
and Hankel functions also come as sequences of consecutive orders (``besselj_seq(nu0, n,
z)``, shape ``z.shape + (n,)``, with the same twins). :class:`errstate` turns flags into
warnings (:class:`QuorvaneWarning`); by default the functions are silent.

Branch cut: the negative real axis; Im z = -0 counts as the upper side (arg z = pi).

Large inputs are evaluated on several threads with the GIL released; the count is
:func:`set_num_threads` (default: the cores available, or the environment variable
``QUORVANE_NUM_THREADS``). The split never changes a result. Ctrl-C stops a long call.

:func:`call` calls the plug-in module ``quorvane`` through the host layer, with exactly the
host's semantics.
"""

import enum as _enum
import os as _os

import numpy as _np

from . import _quorvane
from ._version import __version__
from ._quorvane import HostError, ModuleLoadError, get_num_threads, set_num_threads

from ._errstate import QuorvaneWarning, errstate, geterrstate
from . import _dask, _sequences

__all__ = [
    "Flag", "HostError", "ModuleLoadError", "QuorvaneWarning", "call", "errstate",
    "geterrstate", "module_dir", "set_num_threads", "get_num_threads",
]

_FUNCTIONS = ("besselj", "bessely", "besseli", "besselk", "hankel1", "hankel2",
              "airyai", "airyai_prime", "airybi", "airybi_prime") + _sequences.DERIVED
for _name in _FUNCTIONS:
    for _suffix in ("", "_scaled", "_flags", "_scaled_flags"):
        globals()[_name + _suffix] = getattr(_quorvane, _name + _suffix)
        __all__.append(_name + _suffix)
for _name, _function in _sequences.make_all().items():
    globals()[_name] = _function
    __all__.append(_name)
del _name, _suffix, _function
_dask.install([globals()[name] for name in __all__ if name.endswith("_flags")
               and not name.endswith("_seq_flags")])


class Flag(_enum.IntEnum):
    """The error flag of one element (the ``*_flags`` ufuncs return these as int8).

    NORMAL (0)          the value to full precision.
    INPUT_ERROR (1)     invalid input (e.g. a NaN or infinite order); nothing computed,
                        the value is NaN.
    OVERFLOW (2)        the value overflows, or |z| is too small for K, H or Y; the value
                        is inf+0j.
    PARTIAL_LOSS (3)    |z| or the order is large: computed with reduced precision.
    TOTAL_LOSS (4)      |z| or the order is very large: computed, but no significance left.
    NO_CONVERGENCE (5)  an algorithm did not converge, or z has a NaN part; the value is NaN.

    Examples
    --------
    >>> import quorvane as qv
    >>> values, flags = qv.besseli_flags(0, [1.0, 1000.0])
    >>> [qv.Flag(f).name for f in flags]                 # ['NORMAL', 'OVERFLOW']

    See also
    --------
    errstate (warnings for flags), besselj_flags and the other _flags twins
    """

    NORMAL = 0
    INPUT_ERROR = 1
    OVERFLOW = 2
    PARTIAL_LOSS = 3
    TOTAL_LOSS = 4
    NO_CONVERGENCE = 5


def _default_threads():
    text = _os.environ.get("QUORVANE_NUM_THREADS", "").strip()
    if text:
        try:
            count = int(text)
            if count >= 1:
                return min(count, 256)
        except ValueError:
            pass
    try:
        count = len(_os.sched_getaffinity(0))
    except (AttributeError, OSError):
        count = _os.cpu_count() or 1
    return max(1, min(count, 256))


set_num_threads(_default_threads())


def module_dir():
    """The directory :func:`call` loads the plug-in module ``quorvane.so`` from.

    The environment variable ``QUORVANE_MODULE_DIR`` when set, else the module built beside
    this package (the build tree's ``module/`` directory, or the installed package's own
    ``module/`` directory).

    Example: ``QUORVANE_MODULE_DIR=/opt/quorvane/lib/quorvane python3 script.py`` makes
    :func:`call` load ``/opt/quorvane/lib/quorvane/quorvane.so``.

    See also
    --------
    call
    """
    from_environment = _os.environ.get("QUORVANE_MODULE_DIR")
    if from_environment:
        return from_environment
    from . import _location
    if _location.MODULE_DIR is not None:
        return _location.MODULE_DIR
    return _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "module")


_HOST_LIMIT = 2**31 - 1


def _host_array(value):
    """(rows, columns, real, imag-or-None) of the host array for one argument."""
    if isinstance(value, str):
        # Text becomes a row of its character codes, as the host turns a character array into
        # numbers.
        value = [float(ord(c)) for c in value]
    array = _np.asarray(value)
    if array.dtype.kind not in "biufc":
        raise TypeError(f"a host array holds numbers, not {array.dtype}")
    if array.ndim > 2:
        raise ValueError(f"a host array has at most 2 dimensions, not {array.ndim}")
    if array.ndim < 2:
        array = array.reshape((1, -1)) if array.ndim == 1 else array.reshape((1, 1))
    rows, columns = array.shape
    if rows * columns > _HOST_LIMIT:
        raise ValueError("a host array holds at most 2**31 - 1 elements")
    if array.dtype.kind == "c":
        complex_array = array.astype(_np.complex128, copy=False)
        real = _np.ascontiguousarray(complex_array.real.ravel(order="F"), dtype=_np.float64)
        imag = _np.ascontiguousarray(complex_array.imag.ravel(order="F"), dtype=_np.float64)
        return rows, columns, real, imag
    real = _np.ascontiguousarray(array.ravel(order="F"), dtype=_np.float64)
    return rows, columns, real, None


_MISSING = object()


def call(code, nu=_MISSING, z=_MISSING, scale=None, *more, nargout=1):
    """Call the plug-in module's entry point with host arrays, as the host does.

    ``call(code, nu, z)`` or ``call(code, nu, z, scale)``: each argument becomes one host
    input array: a scalar a 1x1 array, a 1-D array a row (1 x n), a 2-D array itself (host
    arrays are column-ordered; the data are reordered as needed); complex dtypes give complex
    host arrays, any other numeric dtype a real one; a string a row of its character codes
    (so ``call('J', ...)`` is code 74). ``scale=None`` passes no scaling argument; further
    positional arguments are passed on as more inputs (the module refuses them), and leaving
    out nu or z passes fewer inputs, as a host allows.

    ``nargout`` is the number of outputs asked for: 1 returns the value array, 2 the tuple
    (values, flags), 0 the first output slot if the module filled it (else None). Outputs
    keep the host's shapes: 2-D ndarrays (rows, columns), complex128 values and float64
    flags; asking for more outputs than the module fills raises :class:`HostError` with the
    host's message for the first one left empty ("Output 3 not assigned by the call."),
    whatever the count. Shapes follow the module: elementwise (the shape of Z), or the table
    case (NU a row and Z a column, or the reverse, or Z a scalar: a row per argument and a
    column per order, NU holding consecutive orders).

    The module's messages ("Not enough input arguments.", "Too many input arguments.",
    "NU must be real.", "NU must be the same size as Z or a scalar.") raise
    :class:`HostError` with exactly that text; a module that cannot be loaded raises
    :class:`ModuleLoadError`. The module is loaded from :func:`module_dir`.

    Examples
    --------
    >>> import numpy as np, quorvane as qv
    >>> qv.call("J", 0.5, [1.0, 3 + 4j])                     # 1 x 2 complex values
    >>> values, flags = qv.call(75, [0, 1, 2], np.array([[1.0], [2.0]]), 1, nargout=2)

    See also
    --------
    module_dir, HostError, besselj (the same values as ufuncs)
    """
    if not isinstance(nargout, int) or isinstance(nargout, bool) or nargout < 0:
        raise ValueError("nargout must be a non-negative integer")
    arguments = [code]
    for value in (nu, z):
        if value is _MISSING:
            break
        arguments.append(value)
    else:
        if scale is not None:
            arguments.append(scale)
        arguments.extend(more)
    inputs = [_host_array(a) for a in arguments]
    slots = _quorvane._call(module_dir(), nargout, inputs)
    if nargout <= 1:
        return slots[0]
    return tuple(slots[:nargout])
