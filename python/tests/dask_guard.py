"""Keeps dask.array's probes for optional libraries out of the test processes.

When dask.array is imported it tries to import optional array and FFT libraries
(dask.array.chunk_types, dask.array.fft) to register what it finds. The tests need none of
them: inside this process (and, as the cluster's preload, in its workers) those probes fail as
if the libraries were absent, which keeps the import of dask.array small and fast.
"""

import sys

_PROBING = ("dask.array.chunk_types", "dask.array.fft")
_NEEDED = ("numpy", "dask", "inspect", "collections")


class _OptionalLibrariesAbsent:
    def find_spec(self, name, path=None, target=None):
        frame = sys._getframe(1)
        while frame is not None and frame.f_code.co_filename.startswith("<frozen"):
            frame = frame.f_back
        importer = frame.f_globals.get("__name__") if frame is not None else None
        if importer in _PROBING and name.split(".")[0] not in _NEEDED:
            raise ImportError(f"{name} is left out of the tests")
        return None


if not any(type(finder).__name__ == "_OptionalLibrariesAbsent" for finder in sys.meta_path):
    sys.meta_path.insert(0, _OptionalLibrariesAbsent())
