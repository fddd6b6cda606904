#!/usr/bin/env bash
# The house style of the C++ sources (.clang-format).
#   scripts/format.sh          reformats every tracked C++ source in place
#   scripts/format.sh check    changes nothing; fails and lists the places that differ
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/install-deps.sh all
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
case "${1:-apply}" in
  apply) clang-format -i "${sources[@]}" ;;
  check) clang-format --dry-run --Werror "${sources[@]}" ;;
  *) echo "usage: $0 [check]" >&2; exit 2 ;;
esac
