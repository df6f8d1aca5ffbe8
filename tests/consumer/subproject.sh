#!/usr/bin/env bash
# quorvane inside another project (add_subdirectory) needs a compiler and CMake only, builds only
# the C++ library and installs only the library, its headers, CMake package, pkg-config file and
# licence; and a top-level configure without GoogleTest or Google Benchmark goes through with the
# tests and benchmarks left out.
#   usage: subproject.sh SOURCE_DIR EXPECTED_OUTPUT_PROGRAM
set -euo pipefail
source_dir="$1"
reference_program="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "subproject: $*" >&2; exit 1; }
without="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"

# shellcheck disable=SC2086
cmake -S "$here/subproject" -B "$work/build" -DQUORVANE_SOURCE_DIR="$source_dir" $without \
      -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >/dev/null
targets=$(cmake --build "$work/build" --target help | sed -n 's/^\.\.\. //p' | sed 's/ .*//' | sort)
# The library's targets (the core it is built from, the version header) and the parent's own.
unexpected=$(echo "$targets" | grep -vxE 'all|clean|depend|edit_cache|rebuild_cache|install|install/local|install/strip|list_install_components|consumer|quorvane_core|quorvane_api|quorvane_version|.*\.(o|i|s)' || true)
[ -z "$unexpected" ] || fail "targets beyond the library: $(echo $unexpected)"
cmake --build "$work/build" -j2 >/dev/null
"$work/build/consumer" > "$work/out.txt"
"$reference_program" > "$work/reference.txt"
cmp -s "$work/out.txt" "$work/reference.txt" || fail "the consumer printed $(cat "$work/out.txt")"

cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
unexpected=$(echo "$installed" | grep -vE '^(include/quorvane/[^/]+\.hpp|lib[^/]*(/[^/]+)?/(libquorvane_cpp\.so[.0-9]*|cmake/quorvane/[^/]+\.cmake|pkgconfig/quorvane\.pc)|share/doc/quorvane/(LICENSE|README\.md|CHANGELOG\.md))$' || true)
[ -z "$unexpected" ] || fail "installed beyond the library: $(echo $unexpected)"

# The top level without GoogleTest and Google Benchmark: the configure succeeds, no tests.
# shellcheck disable=SC2086
cmake -S "$source_dir" -B "$work/top" $without -DQUORVANE_PYTHON=OFF -DQUORVANE_WIN32_CHECK=OFF \
      > "$work/top.log" 2>&1 || { cat "$work/top.log"; fail "the top-level configure without GoogleTest failed"; }
grep -q "GoogleTest not found" "$work/top.log" || fail "no message about the missing GoogleTest"
if cmake --build "$work/top" --target help | grep -q '^\.\.\. test_'; then
  fail "test targets configured without GoogleTest"
fi
echo "add_subdirectory: $(echo "$targets" | grep -c .) targets, $(echo "$installed" | grep -c .) files installed, the library only"
