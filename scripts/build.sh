#!/usr/bin/env bash
# Installs what is missing and builds with the given CMake preset (default: "default").
# LOHMIRA_WERROR=ON in the environment makes every warning an error (as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset" ${LOHMIRA_WERROR:+-DLOHMIRA_WERROR=$LOHMIRA_WERROR} >/dev/null
cmake --build --preset "$preset"
