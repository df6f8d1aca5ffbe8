#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages), builds, and runs every test:
# once in an optimised build and once under AddressSanitizer + UndefinedBehaviorSanitizer;
# then a short fuzz run of the fuzz targets, and the thread-safety test under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

need=()
for pkg in g++ cmake make binutils pkgconf libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libgsl-dev python3 python3-mpmath \
           python3-dev python3-numpy python3-pytest python3-matplotlib \
           python3-dask python3-distributed python3-xarray \
           python3-venv python3-pip python3-setuptools python3-wheel \
           clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
# Only what is listed: recommended packages are not needed by the build or the tests, and
# would bring numerical libraries the project does not use.
if [ ${#need[@]} -gt 0 ]; then
  echo "test.sh: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# The 32-bit Windows build is tested under Wine (the ctest win32.under_wine): the cross compiler,
# GoogleTest's sources and a 32-bit Wine (wine32 needs the i386 architecture). When they cannot
# be installed the build and the other tests go on and that test reports itself skipped.
win_need=()
for pkg in g++-mingw-w64-i686 googletest wine wine32:i386; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || win_need+=("$pkg")
done
if [ ${#win_need[@]} -gt 0 ]; then
  echo "test.sh: installing ${win_need[*]} (for the Windows build under Wine)"
  export DEBIAN_FRONTEND=noninteractive
  if { dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386; } &&
     timeout 1800 apt-get update -qq &&
     timeout 1800 apt-get install -y -qq "${win_need[@]}" >/dev/null; then
    :
  else
    echo "test.sh: could not install ${win_need[*]}; the Windows test will be skipped"
  fi
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" >/dev/null
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs" >/dev/null
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

# Fuzz smoke: the libFuzzer targets (clang, ASan + UBSan, their own build) run about a minute
# each from the committed corpora (tests/fuzz/corpus); docs/fuzzing.md has the longer run.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_gateway fuzz_literal fuzz_batch fuzz_api \
  >/dev/null
timeout 600 tests/fuzz/smoke.sh build-fuzz "${QUORVANE_FUZZ_SECONDS:-60}"

# The thread-safety test under ThreadSanitizer (its own build; only that test and the module).
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TSAN=ON -DQUORVANE_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target test_threads >/dev/null
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
   ctest --output-on-failure --timeout 600 -R '^Threads\.')
