#!/usr/bin/env bash
# `pip install .` of a copy of the source tree, offline, into a scratch virtual environment
# that sees the system's packages (setuptools, wheel, NumPy), as README "Install" describes; then
# the package imports from the environment, says the project version and gives the C++
# library's values. Exit status 77 (skipped) when venv or pip is not available.
#   usage: pip_install.sh SOURCE_DIR PYTHON EXPECTED_OUTPUT_PROGRAM
set -euo pipefail
source_dir="$1"
python="$2"
reference_program="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "pip_install: $*" >&2; exit 1; }
unset PYTHONPATH QUORVANE_MODULE_DIR LD_LIBRARY_PATH

if ! "$python" -m venv --system-site-packages "$work/env" >/dev/null 2>&1 ||
   ! "$work/env/bin/python" -m pip --version >/dev/null 2>&1; then
  echo "pip_install: skipped: $python -m venv or pip is not available (Debian: python3-venv python3-pip)"
  exit 77
fi
# The tree without build directories, version control and the test data.
mkdir "$work/source"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=./tests -cf - . |
  tar -C "$work/source" -xf -
# Unoptimised, to keep the test short; the values must not depend on it.
(cd "$work/source" &&
 QUORVANE_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0" \
 CMAKE_BUILD_PARALLEL_LEVEL=2 PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 \
   "$work/env/bin/python" -m pip install --no-build-isolation . > "$work/pip.log" 2>&1) ||
  { tail -30 "$work/pip.log"; fail "pip install failed"; }

(cd "$work" && "$work/env/bin/python" -c "
import quorvane, sys
assert quorvane.__file__.startswith(sys.prefix), quorvane.__file__
values, flags = quorvane.besselj_flags(0.5, 3 + 4j)
print('%.17g %.17g %d' % (values.real, values.imag, flags))
print(quorvane.__version__)
assert quorvane.call('J', 0.5, 3 + 4j)[0, 0] == values
") > "$work/python.txt" || fail "the installed package does not work"
"$reference_program" > "$work/reference.txt"
cmp -s "$work/python.txt" "$work/reference.txt" ||
  fail "the pip-installed package printed $(cat "$work/python.txt"), the C++ library $(cat "$work/reference.txt")"
license=$("$work/env/bin/python" -m pip show quorvane | sed -n 's/^License: //p')
[ "$license" = "BSD-3-Clause" ] || fail "the package metadata says licence '$license'"
echo "pip install: quorvane $(sed -n 2p "$work/python.txt") in a scratch venv, values of the C++ library"
