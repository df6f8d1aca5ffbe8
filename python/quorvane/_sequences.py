"""Sequences of consecutive orders: f(nu0 + k, z) for k = 0 .. n-1, computed together by the
C++ API's sequence form (faster than one evaluation per order, and the members are
consistent with each other), as ``besselj_seq(nu0, n, z)`` and its twins.

Each function is generated from the table ``FAMILIES`` below over a gufunc of the compiled
module (``_quorvane._besselj_seq`` & co., signature ``(),()->(n)``); another family of
sequence gufuncs is added by a row there.
"""

import functools as _functools
import operator as _operator

import numpy as _np

from . import _quorvane

# name, function title, whether real z gives real values (the gufunc has a real loop).
FAMILIES = (
    ("besselj", "J_nu", True),
    ("bessely", "Y_nu", True),
    ("besseli", "I_nu", True),
    ("besselk", "K_nu", True),
    ("hankel1", "H1_nu", False),
    ("hankel2", "H2_nu", False),
    ("besselj_prime", "J'_nu", True),
    ("bessely_prime", "Y'_nu", True),
    ("besseli_prime", "I'_nu", True),
    ("besselk_prime", "K'_nu", True),
    ("hankel1_prime", "H1'_nu", False),
    ("hankel2_prime", "H2'_nu", False),
    ("sph_besselj", "j_n", True),
    ("sph_bessely", "y_n", True),
    ("sph_besseli", "i_n", True),
    ("sph_besselk", "k_n", True),
    ("sph_hankel1", "h1_n", False),
    ("sph_hankel2", "h2_n", False),
    ("sph_besselj_prime", "j'_n", True),
    ("sph_bessely_prime", "y'_n", True),
    ("sph_besseli_prime", "i'_n", True),
    ("sph_besselk_prime", "k'_n", True),
    ("sph_hankel1_prime", "h1'_n", False),
    ("sph_hankel2_prime", "h2'_n", False),
    ("riccati_psi", "psi_n", True),
    ("riccati_xi", "xi_n", False),
    ("riccati_psi_prime", "psi'_n", True),
    ("riccati_xi_prime", "xi'_n", False),
)

# The derivatives, spherical and Riccati-Bessel functions (their ufuncs and sequences).
DERIVED = tuple(name for name, _, _ in FAMILIES[6:])

_VARIANTS = (("", ""), ("_scaled", ""), ("", "_flags"), ("_scaled", "_flags"))


def _is_dask(value):
    return hasattr(value, "__dask_graph__") and hasattr(value, "chunks")


def _output_dtypes(gufunc, z):
    """The output dtypes of the loop NumPy picks for this z: the real loop for a real z."""
    dtype = z.dtype if hasattr(z, "dtype") else _np.asarray(z).dtype
    loop = gufunc.types[-1 if dtype.kind == "c" else 0]
    return [_np.dtype(code) for code in loop.split("->")[1]]


def _evaluate(gufunc, count, nu0, z):
    """gufunc(nu0, z) into new arrays of shape broadcast(nu0, z).shape + (count,)."""
    if not hasattr(z, "dtype"):
        z = _np.asarray(z)
    shape = _np.broadcast_shapes(_np.shape(nu0), _np.shape(z)) + (count,)
    outputs = tuple(_np.empty(shape, dtype) for dtype in _output_dtypes(gufunc, z))
    gufunc(nu0, z, out=outputs)
    return outputs[0] if len(outputs) == 1 else outputs


def _count(n):
    try:
        count = _operator.index(n)
    except TypeError:
        raise TypeError(f"n must be an integer, not {type(n).__name__}") from None
    if count < 0:
        raise ValueError(f"n must not be negative, not {count}")
    return count


def _make(name, title, real, scaled, flags):
    gufunc = getattr(_quorvane, f"_{name}{scaled}_seq{flags}")
    public = f"{name}{scaled}_seq{flags}"
    single = f"{name}{scaled}{flags}"

    def sequence(nu0, n, z):
        count = _count(n)
        if _is_dask(nu0) or _is_dask(z):
            import dask.array as da
            ndim = max(_np.ndim(nu0), _np.ndim(z)) + 1
            meta = tuple(_np.empty((0,) * ndim, dtype) for dtype in _output_dtypes(gufunc, z))
            return da.apply_gufunc(_functools.partial(_evaluate, gufunc, count),
                                   gufunc.signature, nu0, z, meta=meta if flags else meta[0],
                                   output_sizes={"n": count}, vectorize=False)
        return _evaluate(gufunc, count, nu0, z)

    kind = "real for a real z (NaN with flag 1 where the values are not real)" if real \
        else "complex128"
    returns = ("(values, flags): values of shape broadcast(nu0, z).shape + (n,), " + kind +
               ", and the int8 flag of each member") if flags else \
        ("values of shape broadcast(nu0, z).shape + (n,), " + kind)
    sequence.__name__ = sequence.__qualname__ = public
    sequence.__doc__ = f"""{"Scaled " if scaled else ""}{title}(z) for the n consecutive orders nu0, nu0 + 1, ..., nu0 + n - 1.

    ``{public}(nu0, n, z)``: nu0 (any real order) and z (float or complex) broadcast against
    each other; member k of the last axis is the order nu0 + k, computed together with the
    others by the C++ API's sequence form. Each member has the value and flag that
    ``{single}(nu0 + k, z)`` gives to the accuracy of the functions (the sequence may
    take a different, equally accurate route, so the last bits can differ). n = 0 gives an
    empty last axis. Dask arrays give a dask array (chunked like the broadcast inputs, the
    last axis in one chunk).

    Returns: {returns}.

    Examples
    --------
    >>> import numpy as np, quorvane as qv
    >>> qv.{public}(0, 5, np.array([1.0, 2.5 + 1j])).shape      # (2, 5)

    See also
    --------
    {single}, {name}{scaled}_seq{"" if flags else "_flags"}, quorvane.Flag
    """
    return public, sequence


def make_all():
    """{public name: function} of every sequence function."""
    made = {}
    for name, title, real in FAMILIES:
        for scaled, flags in _VARIANTS:
            public, function = _make(name, title, real, scaled, flags)
            made[public] = function
    return made
