#!/usr/bin/env bash
# Throughput of `quorvane --batch`: streams LINES lines (default one million) of mixed requests
# through the command and reports the time, lines per second (elapsed and CPU time) and the
# peak memory.
#   bench/batch_million.sh [LINES]        (QUORVANE_BUILD_DIR: the build tree, default build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lines="${1:-1000000}"
build="${QUORVANE_BUILD_DIR:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target quorvane_cli quorvane >/dev/null
input="$(mktemp)"
output="$(mktemp)"
trap 'rm -f "$input" "$output"' EXIT
# Codes J I K Y H1 H2 Ai Bi and 68, orders 0..3.5, arguments over [-8, 8]^2, both scalings.
awk -v n="$lines" 'BEGIN {
  split("74 73 75 89 72 144 65 66 68", codes, " ");
  for (i = 0; i < n; i++) {
    c = codes[i % 9 + 1]; nu = (c == 65 || c == 66) ? i % 2 : (i % 8) / 2;
    printf "%s %s %.17g %.17g %d\n", c, nu, (i % 1601) / 100 - 8, (i % 1597) / 100 - 8, i % 2;
  }
}' >"$input"
start=$(date +%s.%N)
# /usr/bin/time also gives the command's CPU time (user + system), which on a loaded machine
# is the better measure: the elapsed time includes the time spent waiting for a core.
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f "%M %U %S" -o "$output.mem" "$build/cli/quorvane" --batch <"$input" >"$output"
else
  "$build/cli/quorvane" --batch <"$input" >"$output"
  echo "0 0 0" >"$output.mem"
fi
end=$(date +%s.%N)
answered=$(wc -l <"$output")
read -r peak_kb user_s sys_s <"$output.mem"; rm -f "$output.mem"
awk -v n="$lines" -v a="$answered" -v s="$start" -v e="$end" -v m="$peak_kb" -v u="$user_s" -v y="$sys_s" 'BEGIN {
  t = e - s; printf "%d lines in %.2f s (%.0f lines/s), %d answered, peak memory %.1f MB (0: not measured)\n", n, t, n / t, a, m / 1024;
  c = u + y; if (c > 0) printf "CPU time %.2f s (user %.2f, system %.2f): %.0f lines per CPU second\n", c, u, y, n / c;
  if (a != n) { print "line count mismatch"; exit 1 }
}'
