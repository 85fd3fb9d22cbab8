#!/usr/bin/env bash
# Starts an installed game from its own tree, as a player would, and checks it finds its
# data and reaches the main menu:
#
#   play-installed.sh PROGRAM
#
# First on the offscreen platform, where it must set a season up (the season is saved the
# moment it is ready, so the save appearing is the sign); then on a throw-away X server,
# where Enter on the title page must bring up the main menu, and Ctrl+Q must end it.
# The player's own season and settings are never touched: the runs have a home of their own.
set -euo pipefail

program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
saves="$XDG_DATA_HOME/Mudlarks/Mudlarks"
mkdir -p "$saves" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Runs the program in the background on the given platform and waits, without polling,
# until its first save lands (the season is set up). Leaves its pid in $game.
start_and_wait_for_the_season() {
  local platform="$1" line
  rm -f "$saves/season.sav"
  coproc watch { exec inotifywait -m -t 120 -e moved_to -e create --format %f "$saves" 2>&1; }
  # The save is linked in whole or renamed into place, never written in place. inotifywait
  # says when it is watching; only then may the game start.
  while read -r line <&"${watch[0]}"; do [[ $line == "Watches established." ]] && break; done
  QT_QPA_PLATFORM="$platform" "$program" &
  game=$!
  while read -r -t 120 line <&"${watch[0]}"; do [[ $line == season.sav ]] && break; done
  kill "$watch_PID" 2>/dev/null || true
  [[ -f "$saves/season.sav" ]] || { echo "play-installed: no season was set up on $platform" >&2; exit 1; }
}

start_and_wait_for_the_season offscreen
kill "$game"
wait "$game" 2>/dev/null || true
echo "offscreen: the data was found and a season set up"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  program="$1" saves="$2"
  '"$(declare -f start_and_wait_for_the_season)"'
  start_and_wait_for_the_season xcb
  window=$(timeout 60 xdotool search --sync --name "^Mudlarks [0-9.]+ — Mudlarks$" | head -1)
  xdotool windowfocus --sync "$window"
  xdotool key Return
  timeout 60 xdotool search --sync --name "^Main Menu — Mudlarks$" >/dev/null
  echo "xcb: Enter on the title page brought up the main menu"
  xdotool key ctrl+q
  wait "$game"
  echo "xcb: Ctrl+Q ended the game"
' play "$program" "$saves"
