#!/usr/bin/env bash
# Builds the libFuzzer harnesses (preset "fuzz", clang, into build-fuzz/) and runs
# each for a while from its seed corpus in fuzz/corpus/<harness>/.
#   scripts/fuzz.sh [seconds per harness, default 30] [harness ...]
# The harnesses run side by side, one per processor.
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

# Each harness gets its full time on a processor of its own: as many run at once
# as there are processors (LOHMIRA_FUZZ_JOBS sets another number).
jobs="${LOHMIRA_FUZZ_JOBS:-$(nproc)}"
mkdir -p build-fuzz/findings
run_harness() {
  local harness="$1"
  local corpus="build-fuzz/corpus/$harness"
  mkdir -p "$corpus"
  local status=0
  "build-fuzz/bin/${harness}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$harness-" "$corpus" "fuzz/corpus/$harness" \
    >"build-fuzz/$harness.log" 2>&1 || status=$?
  echo "$status" >"build-fuzz/$harness.status"
}
report_harness() {
  local harness="$1"
  echo "== $harness: $seconds s"
  if [ "$(cat "build-fuzz/$harness.status")" != 0 ]; then
    tail -n 40 "build-fuzz/$harness.log"
    failed+=("$harness")
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build-fuzz/$harness.log" || true
  fi
}

failed=()
for ((first = 0; first < ${#harnesses[@]}; first += jobs)); do
  round=("${harnesses[@]:first:jobs}")
  for harness in "${round[@]}"; do
    run_harness "$harness" &
  done
  wait
  for harness in "${round[@]}"; do
    report_harness "$harness"
  done
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
