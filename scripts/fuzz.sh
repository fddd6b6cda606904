#!/usr/bin/env bash
# Builds the libFuzzer harnesses (preset "fuzz", clang, into build-fuzz/) and runs
# each for a while from its seed corpus in fuzz/corpus/<harness>/.
#   scripts/fuzz.sh [seconds per harness, default 30] [harness ...]
# New interesting inputs collect in build-fuzz/corpus/<harness>/; an input that
# makes a harness fail is written to build-fuzz/findings/ and the script fails.
# Copy such an input into fuzz/corpus/<harness>/ with the fix: every test run
# replays that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
scripts/install-deps.sh
cmake --preset fuzz ${LOHMIRA_WERROR:+-DLOHMIRA_WERROR=$LOHMIRA_WERROR} >/dev/null
cmake --build --preset fuzz

if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  harnesses=()
  for program in build-fuzz/bin/*_fuzzer; do
    name="$(basename "$program")"
    harnesses+=("${name%_fuzzer}")
  done
fi

mkdir -p build-fuzz/findings
failed=()
for harness in "${harnesses[@]}"; do
  corpus="build-fuzz/corpus/$harness"
  mkdir -p "$corpus"
  echo "== $harness: $seconds s"
  if ! "build-fuzz/bin/${harness}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$harness-" "$corpus" "fuzz/corpus/$harness" \
      >"build-fuzz/$harness.log" 2>&1; then
    tail -n 40 "build-fuzz/$harness.log"
    failed+=("$harness")
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build-fuzz/$harness.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
