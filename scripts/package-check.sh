#!/usr/bin/env bash
# Installs the package that scripts/package.sh built on this machine, runs each
# installed program once, purges the package and checks that nothing of it is
# left. Needs root (or sudo); the package must not be installed already.
#   scripts/package-check.sh [build-package/lohmira_<version>_<arch>.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-build-package/lohmira_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if dpkg-query -W -f='${Status}' lohmira 2>/dev/null | grep -q 'ok installed'; then
  echo "package-check.sh: lohmira is installed already; remove it first (dpkg -P lohmira)" >&2
  exit 1
fi

work="$(mktemp -d)"
purge() { "${as_root[@]}" dpkg -P lohmira >/dev/null 2>&1 || true; rm -rf "$work"; }
trap purge EXIT
dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's:/$::' | sort >"$work/files"

echo "== install $deb"
# apt brings what the package depends on when it is missing, as for any user.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$PWD/$deb" \
  >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

echo "== run the installed programs"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
/usr/bin/lohmira-calc --help | head -n 1
/usr/bin/lohmira-calc --year 2006 --wage 45000 --severance 30000 --service-years 10 --birth 01.01.1960 | tail -n 1
echo '{"Year": 2026, "LZZ": 2, "STKL": 1, "RE4": 400000, "KVZ": 2.9, "PVZ": 1}' | /usr/bin/lohmira-engine
QT_QPA_PLATFORM=offscreen /usr/bin/lohmira --screenshot "$work/window.png"
file "$work/window.png"
MANWIDTH=80 man lohmira-calc | head -n 4
# The installed window finds its data files in /usr/share/lohmira: without them
# it would have ended with status 1 before its picture.
[ -s "$work/window.png" ]

echo "== purge and look for leftovers"
"${as_root[@]}" dpkg -P lohmira >/dev/null
left=()
while read -r path; do
  [ -z "$path" ] && continue
  # Folders that other packages share (usr/share/man/man1, ...) stay.
  if [ -e "/$path" ] && ! [ -d "/$path" ] || [[ -d "/$path" && "$path" == *lohmira* ]]; then
    left+=("/$path")
  fi
done <"$work/files"
if [ ${#left[@]} -gt 0 ]; then
  echo "left after purging: ${left[*]}" >&2
  exit 1
fi
echo "installed, ran and purged without leftovers"
