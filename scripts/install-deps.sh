#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian 12.
# Idempotent: apt-get runs only when a package is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libcanberra-dev libcanberra-pulse
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format fonts-dejavu-core
  # the fuzz build: clang and its runtimes (libFuzzer, AddressSanitizer, UBSan)
  clang-14 libclang-rt-14-dev
  # checking the install and the Debian package
  dpkg-dev desktop-file-utils appstream man-db xvfb xauth xdotool inotify-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
