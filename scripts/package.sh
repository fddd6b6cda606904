#!/usr/bin/env bash
# Builds the Debian package lohmira_<version>_<arch>.deb with dpkg-buildpackage and
# checks it with lintian (no errors, no warnings), desktop-file-validate and
# appstreamcli. The build runs on a copy of the source tree in
# build-package/lohmira-<version>/, so that neither its build folder nor its
# output lands in the source tree or beside it; the package lands in build-package/.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

version="$(dpkg-parsechangelog -S Version)"
project_version="$(sed -nE 's/^project\(Lohmira VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
if [ "$version" != "$project_version" ]; then
  echo "package.sh: debian/changelog says $version, CMakeLists.txt says $project_version" >&2
  exit 1
fi
arch="$(dpkg --print-architecture)"
out="$PWD/build-package"
source="$out/lohmira-$version"

# The tracked files and the new ones that are not ignored, as they are now.
rm -rf "$source"
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source" --
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$source"
fi

# debhelper gives the build its own HOME: keep the compiler cache and its settings
# where they are.
if command -v ccache >/dev/null; then
  CCACHE_DIR="${CCACHE_DIR:-$(ccache -k cache_dir)}"
  export CCACHE_DIR
  config="${XDG_CONFIG_HOME:-$HOME/.config}/ccache/ccache.conf"
  if [ -z "${CCACHE_CONFIGPATH:-}" ] && [ -f "$config" ]; then
    export CCACHE_CONFIGPATH="$config"
  fi
fi
(cd "$source" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log"
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
rm -rf "$source"

deb="$out/lohmira_${version}_${arch}.deb"
echo "== lintian"
lintian --fail-on error,warning --info "$out/lohmira_${version}_${arch}.changes"

echo "== desktop entry and AppStream data"
contents="$(mktemp -d)"
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml

echo "Package: $deb"
