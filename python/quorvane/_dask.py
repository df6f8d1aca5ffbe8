"""The flags twins on dask arrays.

dask evaluates a ufunc with one output blockwise, but hands a ufunc with several outputs to
the function of the same name in ``dask.array.ufunc`` (a TypeError when there is none). For
each flags twin quorvane puts such a function there, evaluating the twin blockwise with
``dask.array.apply_gufunc``: ``quorvane.besselj_flags(nu, z)`` on dask arrays then gives the
pair (values, flags) of dask arrays. This happens when ``dask.array`` is imported (or at once,
when it already is); quorvane itself never imports dask.
"""

import importlib.machinery as _machinery
import sys as _sys

import numpy as np

_TARGET = "dask.array.ufunc"


def _blockwise(ufunc):
    signature = ",".join(["()"] * ufunc.nin) + "->" + ",".join(["()"] * ufunc.nout)

    def evaluate(*args, **kwargs):
        import dask.array as da
        # The output types NumPy gives: the last loop's (complex128) when an argument is
        # complex, else the first loop's.
        kinds = [getattr(a, "dtype", None) or np.asarray(a).dtype for a in args]
        loop = ufunc.types[-1 if any(k.kind == "c" for k in kinds) else 0]
        ndim = max(getattr(a, "ndim", None) or np.ndim(a) for a in args)
        meta = tuple(np.empty((0,) * ndim, dtype=code) for code in loop.split("->")[1])
        return da.apply_gufunc(ufunc, signature, *args, meta=meta, vectorize=False, **kwargs)

    evaluate.__name__ = evaluate.__qualname__ = ufunc.__name__
    evaluate.__doc__ = f"quorvane.{ufunc.__name__} on dask arrays (blockwise)."
    return evaluate


def _register(module, ufuncs):
    for ufunc in ufuncs:
        if not hasattr(module, ufunc.__name__):
            setattr(module, ufunc.__name__, _blockwise(ufunc))


class _Finder:
    """Finds dask.array.ufunc as the path finder does, and registers once it has run."""

    def __init__(self, ufuncs):
        self.ufuncs = ufuncs

    def find_spec(self, fullname, path=None, target=None):
        if fullname != _TARGET:
            return None
        if self in _sys.meta_path:
            _sys.meta_path.remove(self)
        module_spec = _machinery.PathFinder.find_spec(fullname, path)
        loader = getattr(module_spec, "loader", None)
        if loader is None or not hasattr(loader, "exec_module"):
            return module_spec
        run = loader.exec_module
        ufuncs = self.ufuncs

        def exec_module(module):
            run(module)
            _register(module, ufuncs)

        loader.exec_module = exec_module
        return module_spec


def install(ufuncs):
    """Registers the multi-output ufuncs with dask, now or when dask.array is imported."""
    ufuncs = [u for u in ufuncs if u.nout > 1]
    module = _sys.modules.get(_TARGET)
    if module is not None:
        _register(module, ufuncs)
    elif not any(isinstance(finder, _Finder) for finder in _sys.meta_path):
        _sys.meta_path.insert(0, _Finder(ufuncs))
