#!/usr/bin/env bash
# Start-up of the calculator's window beside two baselines built the same way: an
# empty dialog, and a dialog with one text label (the first text drawn starts the
# font system, which every window with text pays for). With the environment
# variable LOHMIRA_EXIT_AFTER_FIRST_PAINT each program starts, maps its window,
# paints it once and ends: what is timed is the start until the window is first on
# screen, and the exit, nothing else (no picture is written). The three run in
# turn, round after round, so that a busy moment of the machine falls on all of
# them alike; the baselines take the size of the window. Prints the medians of
# RUNS rounds (the time until the program has ended, the processor time it used,
# and its peak memory) and the ratios of the window to each baseline; the
# processor time is the steadier figure on a busy machine.
# The windows are drawn on the display there is; without one, by the offscreen
# platform; with --xvfb, on a virtual X server of their own (Xvfb, Debian package
# xvfb), so that the window system's part of a start (the connection, mapping,
# handing the picture over) is in the figures too.
# With --instructions each program runs once under valgrind's callgrind instead,
# which counts the instructions it executes (its own, the libraries' and the
# dynamic loader's, not the X server's): a figure that does not depend on how busy
# the machine is.
#   bench/startup.sh [--xvfb] [--instructions] [RUNS]   (default 11; after building with the default preset)
# Figures of 17 December 2026 on a shared two-core machine (load 1.5 to 2.5),
# medians of 21 rounds; lohmira / label dialog:
#                  offscreen                     Xvfb with a session bus
#   start-up       1.38 (0.084 s / 0.061 s)      1.12 (0.154 s / 0.137 s)
#   processor      1.42                          1.31
#   instructions   1.96 (98.3 / 50.2 million)    1.82 (109.2 / 60.2 million)
# The difference is the window's own content: some sixty controls whose texts are
# shaped and whose glyphs are rendered (one line of text in the label dialog), the
# style's frames, a second and a bold font, and the banner's first picture decoded.
set -euo pipefail
cd "$(dirname "$0")/.."
instructions=false
xvfb=false
while [ $# -gt 0 ]; do
  case "$1" in
  --instructions) instructions=true ;;
  --xvfb) xvfb=true ;;
  *) break ;;
  esac
  shift
done
runs="${1:-11}"
bin=build/bin
work="$(mktemp -d)"
server=
bus=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if $xvfb; then
  command -v Xvfb >/dev/null || { echo "startup.sh: --xvfb needs Xvfb (apt-get install xvfb)" >&2; exit 1; }
  # The server picks a free display number and writes it once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do
    grep -q . "$work/display" && break
    sleep 0.1
  done
  grep -q . "$work/display" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # A desktop session has a message bus; without one the toolkit would try to
  # start one for each program.
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus-pid"
    bus="$(cat "$work/bus-pid")"
    export DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"
  fi
fi
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
platform="${QT_QPA_PLATFORM:-display ${DISPLAY:-$WAYLAND_DISPLAY}}"
! $xvfb || platform="Xvfb $DISPLAY"
export XDG_CONFIG_HOME="$work"
cp docs/example/lohmira.INI "$work/lohmira.INI"

# Prints "seconds processor-seconds kilobytes" of one run: the time from the
# start until the program has ended, the processor time it used and its peak
# memory, to the microsecond (wait4; /usr/bin/time rounds to hundredths).
measure() {
  python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
if status != 0:
    sys.exit(sys.argv[1] + " ended with status " + str(status))
print("%.4f %.4f %d" % (time.perf_counter() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss))
' "$@"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$bin/lohmira" --screenshot "$work/shot.png" >/dev/null 2>&1
size="$(file -b "$work/shot.png" | sed -nE 's/.* ([0-9]+) x ([0-9]+),.*/\1x\2/p')"
export LOHMIRA_EXIT_AFTER_FIRST_PAINT=1

if $instructions; then
  # Prints the number of instructions of one run, of the program's own process
  # (a process it forks is counted apart and left out).
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" "$@" 2>"$work/valgrind" >/dev/null
    local main
    main="$(sed -nE '1s/^==([0-9]+)==.*/\1/p' "$work/valgrind")"
    sed -nE "s/^==$main== Collected : ([0-9]+).*/\1/p" "$work/valgrind"
  }
  lohmira_ir=$(count "$bin/lohmira")
  label_ir=$(count "$bin/empty_dialog" --label --size "$size")
  empty_ir=$(count "$bin/empty_dialog" --size "$size")
  echo "$platform, window size $size, instructions until the first paint and the exit"
  printf '%-8s %12d\n' lohmira "$lohmira_ir" label "$label_ir" empty "$empty_ir"
  awk -v a="$lohmira_ir" -v b="$label_ir" -v c="$empty_ir" \
    'BEGIN { printf "lohmira / label dialog %.2f\nlohmira / empty dialog %.2f\n", a / b, a / c }'
  exit 0
fi

programs=(lohmira label empty)
for program in "${programs[@]}"; do : >"$work/$program"; done
for _ in $(seq "$runs"); do
  measure "$bin/lohmira" >>"$work/lohmira"
  measure "$bin/empty_dialog" --label --size "$size" >>"$work/label"
  measure "$bin/empty_dialog" --size "$size" >>"$work/empty"
done

echo "$platform, window size $size, medians of $runs rounds until the first paint and the exit"
for program in "${programs[@]}"; do
  seconds=$(cut -d' ' -f1 "$work/$program" | median)
  cpu=$(cut -d' ' -f2 "$work/$program" | median)
  kilobytes=$(cut -d' ' -f3 "$work/$program" | median)
  printf '%-8s start-up %7.4f s   processor %7.4f s   peak memory %7d KiB\n' "$program" "$seconds" "$cpu" "$kilobytes"
  eval "${program}_s=$seconds ${program}_cpu=$cpu ${program}_kb=$kilobytes"
done
ratio() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v e="$5" -v f="$6" -v name="$7" \
  'BEGIN { printf "%-22s start-up %.2f   processor %.2f   peak memory %.2f\n", name, a / b, c / d, e / f }'; }
ratio "$lohmira_s" "$label_s" "$lohmira_cpu" "$label_cpu" "$lohmira_kb" "$label_kb" "lohmira / label dialog"
ratio "$lohmira_s" "$empty_s" "$lohmira_cpu" "$empty_cpu" "$lohmira_kb" "$empty_kb" "lohmira / empty dialog"
