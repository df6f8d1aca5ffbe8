#!/usr/bin/env bash
# Cross-builds the 32-bit Windows binaries into BUILD_DIR (default build-win32/):
#   module/quorvane.dll                     the plug-in module
#   bin/libqvhost.dll, libvq.dll, libkol.dll the host layer and the host's library names
#   bin/quorvane.exe                        the quorvane command
#   bin/test_*.exe, tests/probe/*.dll       the tests run under Wine by tests/win32/win32_check.py
# Needs Debian's g++-mingw-w64-i686 (and googletest for the tests).
#   usage: tools/build-win32.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build-win32}"
shift || true
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
