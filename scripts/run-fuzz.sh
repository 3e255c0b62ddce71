#!/usr/bin/env bash
# A bounded run of each fuzz target on its corpus in tests/fixtures/fuzz. What a run finds
# new stays in a scratch folder; a crash, a sanitizer finding or a hang fails the run, and
# the input that did it is kept beside the target.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in text_device connection_string; do
  program="$build/fuzz/fuzz_$target"
  mkdir -p "$scratch/$target"
  echo "fuzz_$target: ${seconds}s"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$(dirname "$program")/$target-" -print_final_stats=1 \
      "$scratch/$target" "$here/tests/fixtures/fuzz/$target" >"$scratch/$target.log" 2>&1; then
    cat "$scratch/$target.log" >&2
    echo "fuzz_$target failed" >&2
    exit 1
  fi
  tail -n 8 "$scratch/$target.log"
done
