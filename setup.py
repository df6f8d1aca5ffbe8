"""Builds the Python package with CMake for `pip install .` (pyproject.toml).

The package is built and installed by this tree's CMake build (python/CMakeLists.txt, the
install component `python`) into a staging directory, and the staged package directory (the
pure-Python files, the extension, the C++ library and the host layer beside it, the plug-in
module in module/) becomes the wheel's content. The version is CMake's project version.

Environment: QUORVANE_CMAKE_ARGS, extra arguments for the CMake configure (split like a shell
would, e.g. "-DCMAKE_CXX_COMPILER=g++-12"); CMAKE_BUILD_PARALLEL_LEVEL, the build's jobs.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py

HERE = os.path.dirname(os.path.abspath(__file__))


def project_version():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as cmake:
        match = re.search(r"project\(quorvane VERSION (\d+\.\d+\.\d+)", cmake.read())
    if match is None:
        raise RuntimeError("no project(quorvane VERSION ...) in CMakeLists.txt")
    return match.group(1)


class BinaryDistribution(Distribution):
    """A wheel for this platform and interpreter (it holds compiled code)."""

    def has_ext_modules(self):
        return True


class CMakeBuild(build_py):
    """build_py that builds the package with CMake and copies the staged package directory."""

    def run(self):
        build_temp = os.path.abspath(os.path.join(self.build_lib, "..", "cmake-build"))
        stage = os.path.abspath(os.path.join(self.build_lib, "..", "cmake-stage"))
        configure = [
            "cmake", "-S", HERE, "-B", build_temp,
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DQUORVANE_PYTHON=ON", "-DQUORVANE_TESTS=OFF", "-DQUORVANE_BENCH=OFF",
            "-DQUORVANE_EXAMPLES=OFF",
            "-DPython3_EXECUTABLE=" + sys.executable,
            "-DQUORVANE_INSTALL_PYTHONDIR=python",
        ] + shlex.split(os.environ.get("QUORVANE_CMAKE_ARGS", ""))
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", build_temp, "--target", "quorvane_python"], check=True)
        if os.path.isdir(stage):
            shutil.rmtree(stage)
        subprocess.run(["cmake", "--install", build_temp, "--component", "python",
                        "--prefix", stage], check=True)
        target = os.path.join(self.build_lib, "quorvane")
        if os.path.isdir(target):
            shutil.rmtree(target)
        staged = os.path.join(stage, "python", "quorvane")
        # A wheel holds no symbolic links: the library goes in under the name the extension
        # loads (its soname, a link in the stage) and its fully versioned file is left out.
        link_targets = set()
        for name in os.listdir(staged):
            path = os.path.join(staged, name)
            if os.path.islink(path):
                link_targets.add(os.path.basename(os.path.realpath(path)))
        shutil.copytree(staged, target, symlinks=False,
                        ignore=lambda directory, names: [
                            n for n in names
                            if directory == staged and n in link_targets])


setup(
    version=project_version(),
    packages=["quorvane"],
    package_dir={"quorvane": "python/quorvane"},
    distclass=BinaryDistribution,
    cmdclass={"build_py": CMakeBuild},
    options={"build": {"build_base": "build-pip"}},
    zip_safe=False,
)
