"""The package as a user gets it: installed by CMake into a prefix, and the example script."""

import glob
import os
import subprocess
import sys

import pytest


def test_installed_package_works_on_its_own(tmp_path):
    build = os.environ.get("QUORVANE_BUILD_DIR")
    if not build:
        pytest.skip("QUORVANE_BUILD_DIR is not set")
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], check=True,
                   capture_output=True)
    packages = glob.glob(str(prefix / "lib" / "python3*" / "*-packages"))
    assert len(packages) == 1
    script = (
        "import numpy as np, quorvane as qv\n"
        "assert qv.__file__.startswith(%r), qv.__file__\n"
        "assert qv.module_dir().startswith(%r)\n"
        "v = qv.besselj(0.5, np.array([1.0, 3 + 4j]))\n"
        "w = qv.call(74, 0.5, [1.0, 3 + 4j])\n"
        "assert (v.view(np.uint64) == w.ravel().view(np.uint64)).all()\n"
        "try:\n"
        "    qv.call(74, 0)\n"
        "except qv.HostError as error:\n"
        "    print(error)\n") % (packages[0], packages[0])
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("PYTHONPATH", "QUORVANE_MODULE_DIR", "LD_LIBRARY_PATH")}
    environment["PYTHONPATH"] = packages[0]
    result = subprocess.run([sys.executable, "-c", script], env=environment, cwd=tmp_path,
                            text=True, capture_output=True)
    assert result.returncode == 0, result.stderr
    assert result.stdout == "Not enough input arguments.\n"


@pytest.mark.parametrize("script", ["plot_j0.py", "plot_orders.py"])
def test_example_draws_its_picture(tmp_path, script):
    pytest.importorskip("matplotlib")
    source = os.environ.get("QUORVANE_SOURCE_DIR",
                            os.path.join(os.path.dirname(__file__), "..", ".."))
    picture = tmp_path / "picture.png"
    result = subprocess.run([sys.executable, os.path.join(source, "python", "examples", script),
                             str(picture)], check=True, capture_output=True, text=True)
    assert result.stderr == ""          # no flag other than 0 on the way
    with open(picture, "rb") as file:
        assert file.read(8) == b"\x89PNG\r\n\x1a\n"
