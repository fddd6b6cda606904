#!/usr/bin/env bash
# Start-up time and peak memory of the calculator's window beside two baselines
# built the same way: an empty dialog, and a dialog with one text label (the first
# text drawn starts the font system, which every window with text pays for). Each
# program starts, draws its window once into a PNG picture and ends (lohmira with
# --screenshot). The three run in turn, round after round, so that a busy moment
# of the machine falls on all of them alike; the baselines take the size of the
# window's picture. Prints the medians of RUNS rounds (the time until the program
# has ended, the processor time it used, and its peak memory) and the ratios of
# the window to each baseline; the processor time is the steadier figure on a
# busy machine. Without a display the offscreen
# platform draws the windows.
# With --instructions each program runs once under valgrind's callgrind instead,
# which counts the instructions it executes (its own, the libraries' and the
# dynamic loader's): a figure that does not depend on how busy the machine is.
#   bench/startup.sh [RUNS]          (default 11; run after building with the default preset)
#   bench/startup.sh --instructions
set -euo pipefail
cd "$(dirname "$0")/.."
instructions=false
if [ "${1:-}" = --instructions ]; then
  instructions=true
  shift
fi
runs="${1:-11}"
bin=build/bin
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"
cp docs/example/lohmira.INI "$work/lohmira.INI"

# Prints "seconds processor-seconds kilobytes" of one run.
measure() {
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$bin/lohmira" --screenshot "$work/shot.png" >/dev/null 2>&1
size="$(file -b "$work/shot.png" | sed -nE 's/.* ([0-9]+) x ([0-9]+),.*/\1x\2/p')"

if $instructions; then
  # Prints the number of instructions of one run.
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" 2>&1 >/dev/null |
      sed -nE 's/.*Collected : ([0-9]+).*/\1/p'
  }
  lohmira_ir=$(count "$bin/lohmira" --screenshot "$work/shot.png")
  label_ir=$(count "$bin/empty_dialog" --label --size "$size" "$work/shot.png")
  empty_ir=$(count "$bin/empty_dialog" --size "$size" "$work/shot.png")
  echo "window size $size, instructions of one run"
  printf '%-8s %12d\n' lohmira "$lohmira_ir" label "$label_ir" empty "$empty_ir"
  awk -v a="$lohmira_ir" -v b="$label_ir" -v c="$empty_ir" \
    'BEGIN { printf "lohmira / label dialog %.2f\nlohmira / empty dialog %.2f\n", a / b, a / c }'
  exit 0
fi

programs=(lohmira label empty)
for program in "${programs[@]}"; do : >"$work/$program"; done
for _ in $(seq "$runs"); do
  measure "$bin/lohmira" --screenshot "$work/shot.png" >>"$work/lohmira"
  measure "$bin/empty_dialog" --label --size "$size" "$work/shot.png" >>"$work/label"
  measure "$bin/empty_dialog" --size "$size" "$work/shot.png" >>"$work/empty"
done

echo "window size $size, medians of $runs rounds"
for program in "${programs[@]}"; do
  seconds=$(cut -d' ' -f1 "$work/$program" | median)
  cpu=$(cut -d' ' -f2 "$work/$program" | median)
  kilobytes=$(cut -d' ' -f3 "$work/$program" | median)
  printf '%-8s start-up %6.3f s   processor %6.3f s   peak memory %7d KiB\n' "$program" "$seconds" "$cpu" "$kilobytes"
  eval "${program}_s=$seconds ${program}_cpu=$cpu ${program}_kb=$kilobytes"
done
ratio() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v e="$5" -v f="$6" -v name="$7" \
  'BEGIN { printf "%-22s start-up %.2f   processor %.2f   peak memory %.2f\n", name, a / b, c / d, e / f }'; }
ratio "$lohmira_s" "$label_s" "$lohmira_cpu" "$label_cpu" "$lohmira_kb" "$label_kb" "lohmira / label dialog"
ratio "$lohmira_s" "$empty_s" "$lohmira_cpu" "$empty_cpu" "$lohmira_kb" "$empty_kb" "lohmira / empty dialog"
