#!/usr/bin/env bash
# Short fuzz run of every target from its committed corpus: SECONDS_PER_TARGET seconds each
# (default 60), the four targets side by side. Usage: tests/fuzz/smoke.sh BUILD_DIR [SECONDS]
# where BUILD_DIR was configured with -DQUORVANE_FUZZ=ON. New inputs go to a scratch copy of
# the corpus; crashes, invariant violations, leaks and timeouts (10 s for one input) fail the
# run and leave the input in BUILD_DIR/fuzz/artifacts.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
artifacts="$build/fuzz/artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"
pids=()
for target in gateway literal batch api; do
  mkdir -p "$work/$target"
  cp "$here/corpus/$target/"* "$work/$target/"
  timeout $((seconds + 120)) "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$work/$target" >"$work/$target.log" 2>&1 &
  pids+=($!)
done
status=0
i=0
for target in gateway literal batch api; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz smoke: $target ok, $runs executions in ${seconds}s"
  else
    echo "fuzz smoke: $target FAILED; log:"
    grep -v '^#[0-9]' "$work/$target.log" | tail -n 40
    status=1
  fi
  i=$((i + 1))
done
exit $status
