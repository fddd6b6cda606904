#!/usr/bin/env bash
# Installs the Debian packages that Lohmira needs, when some are missing.
#   scripts/install-deps.sh [window|tools|package|all]     (default: all)
# window:  building and running the window (scripts/run.sh)
# tools:   the window and the command-line tools
# package: building and checking the Debian package (scripts/package.sh)
# all:     everything: the tools, the tests, the benchmarks, the fuzzing and the package
set -euo pipefail

window=(g++ cmake ninja-build ccache python3 qt6-base-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core libjpeg62-turbo-dev)
tools=("${window[@]}" libcli11-dev libsimdjson-dev python3)
package=("${tools[@]}" dpkg-dev debhelper man-db lintian desktop-file-utils appstream file)
all=("${package[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev
  nlohmann-json3-dev
  locales bsdextrautils
  clang libclang-rt-14-dev
  valgrind
  clang-format
)

case "${1:-all}" in
  window) packages=("${window[@]}") ;;
  tools) packages=("${tools[@]}") ;;
  package) packages=("${package[@]}") ;;
  all) packages=("${all[@]}") ;;
  *) echo "usage: $0 [window|tools|package|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
# sudo drops exported variables, so the setting travels through env.
as_root+=(env DEBIAN_FRONTEND=noninteractive)
# On a machine just booted, unattended upgrades may hold the package lock for a
# while: wait for it (up to ten minutes) instead of failing at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${lock_wait[@]}" update -qq
"${as_root[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
