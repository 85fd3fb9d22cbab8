#!/usr/bin/env bash
# The Debian package: built from a release build of the game alone, it carries the game's
# tree, names the libraries dpkg-shlibdeps found plus what Qt loads at run time, every one
# of them is a package this machine has, and the game unpacked from it into a fresh root
# finds its data and reaches the main menu.
#
#   debian-package.sh SOURCE_DIR WORK_DIR
set -euo pipefail

source="$1" work="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$work"
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMUDLARKS_TESTS=OFF -DMUDLARKS_BENCH=OFF >/dev/null
cmake --build "$work/build" -j "${JOBS:-2}" >/dev/null
(cd "$work/build" && cpack -G DEB >/dev/null)
deb="$(ls "$work"/build/mudlarks_*_*.deb)"
echo "made $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libcanberra0 libc6 qt6-qpa-plugins fonts-dejavu-core; do
  [[ ",$depends," == *[\ ,]"$needed"[\ ,\(]* ]] || { echo "debian-package: no $needed" >&2; exit 1; }
done
# Every package it depends on is one this machine has, so apt can install it here.
IFS=',' read -ra alternatives <<<"$depends"
for entry in "${alternatives[@]}"; do
  name="$(sed 's/^ *//; s/[ (|].*//' <<<"$entry")"
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    { echo "debian-package: $name is not installed here" >&2; exit 1; }
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]]
contents="$(dpkg-deb -c "$deb")"
for file in usr/bin/mudlarks usr/share/applications/org.mudlarks.Mudlarks.desktop \
  usr/share/mudlarks/data/sl.pxd usr/share/doc/mudlarks/copyright; do
  grep -q "\./$file\$" <<<"$contents" || { echo "debian-package: no $file" >&2; exit 1; }
done

root="$work/root"
rm -rf "$root"
dpkg -x "$deb" "$root"
"$here/play-installed.sh" "$root/usr/bin/mudlarks"
