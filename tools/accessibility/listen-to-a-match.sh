#!/usr/bin/env bash
# Plays into a match through the accessibility tree alone (AT-SPI, as a screen reader
# does) and writes what a screen reader hears to the file given (default heard.txt):
# every alert the game raises (commentary, goals, half time, full time) and focus moves.
#
#   ../../shared/tools/with-desktop.sh --a11y -- tools/accessibility/listen-to-a-match.sh
#
# Needs Debian's python3-pyatspi and at-spi2-core, and a built game (./scripts/play.sh
# builds build/release/mudlarks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
heard=${1:-heard.txt}
game=${MUDLARKS_PROGRAM:-$here/../../build/release/mudlarks}
/usr/bin/python3 "$here/listen.py" "$heard" &
listener=$!
sleep 1
home=$(mktemp -d)
XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data MUDLARKS_TICK_MS=100 "$game" >/dev/null 2>&1 &
player=$!
/usr/bin/python3 "$here/drive.py"
sleep 1
kill "$player" "$listener"
rm -rf "$home"
echo "What a screen reader heard is in $heard"
