#!/usr/bin/env bash
# An install into a throw-away folder holds exactly the game's tree, its launcher entry
# and metadata pass the desktop's own validators, and the installed game, started from
# that tree, finds its data and reaches the main menu.
#
#   install-tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build="$1" source="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

id=org.mudlarks.Mudlarks
expected="$(mktemp)"
{
  echo usr/bin/mudlarks
  echo "usr/share/applications/$id.desktop"
  echo "usr/share/metainfo/$id.metainfo.xml"
  for size in 16 24 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo usr/share/man/man6/mudlarks.6
  echo usr/share/doc/mudlarks/copyright
  echo usr/share/doc/mudlarks/changelog.gz
  # Only what the game reads: the readable squad source stays behind.
  for file in "$source"/data/*; do
    [[ $(basename "$file") == squad.txt ]] || echo "usr/share/mudlarks/data/$(basename "$file")"
  done
} | sort >"$expected"
if ! diff -u "$expected" <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort); then
  echo "install-tree: the installed files differ from the list above" >&2
  exit 1
fi
rm -f "$expected"
echo "the install holds exactly the game's tree"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
man --warnings -l "$root/usr/share/man/man6/mudlarks.6" >/dev/null
[[ "$("$root/usr/bin/mudlarks" --version)" == "Mudlarks $(sed -n 's/^project(Mudlarks VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")" ]]
echo "the launcher entry, the metadata and the manual page are valid; --version is right"

"$here/play-installed.sh" "$root/usr/bin/mudlarks"
