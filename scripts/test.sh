#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, checks the
# formatting, and runs every test (installing what is missing first); then builds the
# fuzz targets of the game core and gives each a short run on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
