#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default
# The dialog is not built yet: show what the command-line tools do.
build/bin/lohmira-engine --help
echo
build/bin/lohmira-calc --help
