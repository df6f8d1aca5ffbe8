#!/usr/bin/env bash
# The install tree as a user gets it: `cmake --install` of the build tree into a scratch prefix,
# then its contents, a CMake consumer (find_package with the version), a pkg-config consumer,
# the installed command (also after the tree is moved), the installed Python package, and that
# every version string is the project's.
#   usage: install_tree.sh BUILD_DIR VERSION [PYTHON PYTHON_DIR]
set -euo pipefail
build_dir="$1"
version="$2"
python="${3:-}"
python_dir="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install_tree: $*" >&2; exit 1; }
unset QUORVANE_MODULE_DIR LD_LIBRARY_PATH PYTHONPATH

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
libdir=$(sed -n 's/^libdir=${prefix}\///p' "$build_dir/quorvane.pc")

# What goes where (README, "Install").
major_minor="${version%.*}"
expected=(bin/quorvane "$libdir/libqvhost.so" "$libdir/quorvane/quorvane.so"
          "$libdir/libquorvane_cpp.so" "$libdir/libquorvane_cpp.so.$major_minor"
          "$libdir/libquorvane_cpp.so.$version"
          include/quorvane/quorvane.hpp include/quorvane/version.hpp
          "$libdir/cmake/quorvane/quorvaneConfig.cmake"
          "$libdir/cmake/quorvane/quorvaneConfigVersion.cmake"
          "$libdir/pkgconfig/quorvane.pc"
          share/doc/quorvane/LICENSE share/doc/quorvane/README.md share/doc/quorvane/CHANGELOG.md)
if [ -n "$python" ]; then
  expected+=("$python_dir/quorvane/__init__.py" "$python_dir/quorvane/_version.py"
             "$python_dir/quorvane/module/quorvane.so")
fi
for file in "${expected[@]}"; do
  [ -e "$prefix/$file" ] || fail "missing $file"
done
# Every header of include/quorvane/ is installed.
for header in "$here"/../../include/quorvane/*.hpp; do
  [ -e "$prefix/include/quorvane/$(basename "$header")" ] || fail "header $(basename "$header") not installed"
done
grep -q "#define QUORVANE_VERSION \"$version\"" "$prefix/include/quorvane/version.hpp" ||
  fail "version.hpp does not say $version"

# The installed command finds its module, from any directory, also after the tree is moved.
reference=$("$build_dir/cli/quorvane" J 0.5 3+4i --flags)
(cd "$work" && "$prefix/bin/quorvane" J 0.5 3+4i --flags) > "$work/command.txt" ||
  fail "the installed command failed: $(cat "$work/command.txt")"
[ "$(cat "$work/command.txt")" = "$reference" ] || fail "installed command printed $(cat "$work/command.txt")"
mv "$prefix" "$work/moved"
prefix="$work/moved"
[ "$(cd / && "$prefix/bin/quorvane" J 0.5 3+4i --flags)" = "$reference" ] ||
  fail "the installed command does not work from a moved tree"
command_version=$("$prefix/bin/quorvane" --version) || fail "quorvane --version failed"
[ "$command_version" = "quorvane $version" ] || fail "quorvane --version printed $command_version"

# A CMake project: find_package(quorvane X.Y) accepts this version, and a later minor version
# is refused (before 1.0 minor versions may break the interface).
cmake -S "$here" -B "$work/cmake-consumer" -DCMAKE_PREFIX_PATH="$prefix" \
      -DQUORVANE_EXPECTED_VERSION="$major_minor" >/dev/null
cmake --build "$work/cmake-consumer" >/dev/null
LD_LIBRARY_PATH="$prefix/$libdir" "$work/cmake-consumer/consumer" > "$work/cmake.txt"
next_minor="${version%%.*}.$(( $(echo "$version" | cut -d. -f2) + 1 ))"
if cmake -S "$here" -B "$work/cmake-refused" -DCMAKE_PREFIX_PATH="$prefix" \
         -DQUORVANE_EXPECTED_VERSION="$next_minor" >/dev/null 2>&1; then
  fail "find_package(quorvane $next_minor) accepted version $version"
fi

# A pkg-config user: the flags alone build and link the program.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion quorvane)" = "$version" ] || fail "pkg-config --modversion: $(pkg-config --modversion quorvane)"
# shellcheck disable=SC2046
g++ -std=c++20 "$here/main.cpp" -o "$work/pc-consumer" $(pkg-config --cflags --libs quorvane) \
    -Wl,-rpath,"$(pkg-config --variable=libdir quorvane)"
"$work/pc-consumer" > "$work/pc.txt"
cmp -s "$work/cmake.txt" "$work/pc.txt" || fail "the two consumers differ"
[ "$(sed -n 2p "$work/pc.txt")" = "$version" ] || fail "quorvane::version() is $(sed -n 2p "$work/pc.txt")"

# The installed Python package imports from its directory alone and says the same version.
if [ -n "$python" ]; then
  PYTHONPATH="$prefix/$python_dir" "$python" -c "
import quorvane
assert quorvane.__file__.startswith('$prefix/$python_dir'), quorvane.__file__
assert quorvane.__version__ == '$version', quorvane.__version__
values, flags = quorvane.besselj_flags(0.5, 3 + 4j)
print('%.17g %.17g %d' % (values.real, values.imag, flags))
print(quorvane.__version__)" > "$work/python.txt"
  cmp -s "$work/cmake.txt" "$work/python.txt" ||
    fail "the installed Python package gave $(cat "$work/python.txt"), the C++ library $(cat "$work/cmake.txt")"
fi
echo "install tree of quorvane $version: ${#expected[@]} files checked, two consumers and the command agree"
