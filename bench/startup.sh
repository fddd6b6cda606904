#!/usr/bin/env bash
# Start-up time and peak memory of the calculator's window beside an empty dialog
# built the same way: each program starts, draws its window once into a PNG picture
# and ends (lohmira with --screenshot). Prints the medians of RUNS runs and the
# ratios. Without a display the offscreen platform draws the windows.
#   bench/startup.sh [RUNS]     (default 11; run after building with the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-11}"
bin=build/bin
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"
cp docs/example/lohmira.INI "$work/lohmira.INI"

# Prints "seconds kilobytes" of one run.
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1
  cat "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for program in lohmira empty; do
  : >"$work/$program"
  for _ in $(seq "$runs"); do
    if [ "$program" = lohmira ]; then
      measure "$bin/lohmira" --screenshot "$work/shot.png" >>"$work/$program"
    else
      measure "$bin/empty_dialog" "$work/shot.png" >>"$work/$program"
    fi
  done
done

for program in lohmira empty; do
  seconds=$(cut -d' ' -f1 "$work/$program" | median)
  kilobytes=$(cut -d' ' -f2 "$work/$program" | median)
  printf '%-8s start-up %6.3f s   peak memory %7d KiB\n' "$program" "$seconds" "$kilobytes"
  eval "${program}_s=$seconds ${program}_kb=$kilobytes"
done
awk -v a="$lohmira_s" -v b="$empty_s" -v c="$lohmira_kb" -v d="$empty_kb" \
  'BEGIN { printf "ratio    start-up %.2f            peak memory %.2f\n", a / b, c / d }'
