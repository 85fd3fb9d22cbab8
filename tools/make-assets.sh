#!/usr/bin/env bash
# Rebuilds the asset tools and regenerates every picture and sound of the game,
# and the desktop icon set.
#
#   tools/make-assets.sh [OUTDIR [ICONDIR]]
#
# OUTDIR defaults to data/, ICONDIR to packaging/icons/; when only OUTDIR is
# given the icons go to OUTDIR/icons, so a trial run elsewhere leaves the
# checkout alone.
#
# The results are committed, so building the game needs none of this.
# Running it twice gives the same bytes.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
out="${1:-$repo/data}"
if [[ $# -ge 1 ]]; then
  icons="${2:-$out/icons}"
else
  icons="$repo/packaging/icons"
fi

# What the tools themselves need (Debian 12 package names).
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libpng-dev fonts-dejavu-core python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Pictures: a small Qt program, built on its own (kept out of the game's build).
build="$here/art/build"
cmake -S "$here/art" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${JOBS:-2}"
mkdir -p "$out"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$build/draw-art" "$out"
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$build/draw-art" --icons "$icons"

# Sounds: Python's standard library only.
python3 "$here/sound/make-sounds.py" "$out"

echo "Assets written to $out, the desktop icons to $icons"
