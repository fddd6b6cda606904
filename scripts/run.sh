#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/lohmira
fi
echo "No display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open."
echo "lohmira-calc computes the same without one; for example:"
echo
example=(--compare --year 2006 --wage 45000 --severance 30000 --service-years 10 --birth 01.01.1960)
echo "  build/bin/lohmira-calc ${example[*]}"
echo
build/bin/lohmira-calc "${example[@]}"
