#!/usr/bin/env bash
# Installs what the window needs when it is missing, builds the window and its
# data files (nothing else), and starts it. Without a display it builds
# lohmira-calc instead and shows an example calculation.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  scripts/install-deps.sh window
  cmake --preset window >/dev/null
  cmake --build build --target lohmira lohmira_data
  exec build/bin/lohmira
fi

scripts/install-deps.sh tools
cmake --preset window -DLOHMIRA_BUILD_TOOLS=ON >/dev/null
cmake --build build --target lohmira-calc
echo "No display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open."
echo "lohmira-calc computes the same without one; for example:"
echo
example=(--compare --year 2006 --wage 45000 --severance 30000 --service-years 10 --birth 01.01.1960)
echo "  build/bin/lohmira-calc ${example[*]}"
echo
build/bin/lohmira-calc "${example[@]}"
