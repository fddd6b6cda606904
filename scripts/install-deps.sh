#!/usr/bin/env bash
# Installs the Debian packages that building and testing Lohmira needs, when some are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-translations-l10n fonts-dejavu-core
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev
  nlohmann-json3-dev libcli11-dev
  libsimdjson-dev
  locales
  clang libclang-rt-14-dev
  ccache
  python3
)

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
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
