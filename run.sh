#!/usr/bin/env bash
# Builds what is needed (quietly, into build/) and runs the quorvane command with the arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$here/build" -j"$(nproc)" --target quorvane_cli quorvane >/dev/null
exec "$here/build/cli/quorvane" "$@"
