#!/usr/bin/env bash
# Resizes, hides and unfocuses the real window in the middle of a drag, and types odd text into a
# line of it, on a display of its own. The game must carry on as if nothing had happened.
# Usage: disturbed_test.sh PLAYTEST
set -euo pipefail

playtest=$1
scratch=$(mktemp -d)
log=$scratch/log
server='' game='' window='' height=0
trap 'kill $game $server 2>/dev/null; wait; rm -rf "$scratch"' EXIT
trap 'echo "Line $LINENO failed. The log:"; cat "$log"' ERR
source "$(dirname "$(readlink -f "$0")")/window.sh"

window_height() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p'; }

# resize WIDTH HEIGHT: and waits until the game has taken the new size.
resize() {
  xdotool windowsize "$window" "$1" "$2"
  await "the size $1x$2" test "$(window_height)" = "$2"
  height=$2
  sleep 0.3
}

# A drag from one point to another arrives whole, as the probe notes it.
drag_lands() {
  : >"$log"
  point "$1" "$2"
  xdotool mousedown 1
  expect "press $1,$2"
  point "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
  expect "drag $1,$2 to $3,$4"
  ! grep -qxF "probe: two fingers" "$log"
}

# Holds a finger down, disturbs the window with the command, and lets go somewhere else. Then the
# next drag must land as it should.
disturb() {
  : >"$log"
  point 3 5
  xdotool mousedown 1
  expect "press 3,5"
  "$@"
  point 8 12
  xdotool mouseup 1
  drag_lands 4 10 9 15
}

hide() { xdotool windowunmap --sync "$window" windowmap --sync "$window"; }
unfocus() {
  xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)" windowfocus "$window"
}

# Clicks the line, and deletes what an earlier entry left on it.
empty_line() {
  point 7 23
  xdotool click 1
  sleep 0.1
  xdotool key End key --repeat 3000 --delay 0 BackSpace
}

# type_line DELAY TEXT [WANTED]: types it into the line and enters it. The probe notes what arrived.
# A character that the keyboard lacks is typed by remapping a key, which needs time to take.
type_line() {
  : >"$log"
  empty_line
  xdotool type --delay "$1" -- "$2"
  xdotool key Return
  expect "${3-$2}"
}

touch "$log"
screen_height=1100
start_display
"$playtest" window --scene TextProbe 2>>"$log" &
game=$!
expect ready
await "the window" find_window
window=$(find_window)
xdotool windowmove "$window" 0 0 windowfocus "$window"
resize 648 960
drag_lands 3 5 11 20

disturb resize 378 560
disturb resize 648 960
disturb hide
disturb unfocus

type_line 200 "héllo 😺 שלום مرحبا ‮abc‬ e$(printf '\u0301\u0301') 猫"
type_line 2 "$(printf 'The longest line yet, %.0s' $(seq 100))"
# Keys that are no characters do their own work, or none.
: >"$log"
empty_line
xdotool type "abc"
xdotool key Tab BackSpace Left Delete Home Insert ctrl+a ctrl+v Return
expect "a"

# A resize and a hide while typing lose nothing.
: >"$log"
empty_line
xdotool type "xy"
resize 378 560
hide
xdotool type "z"
xdotool key Return
expect "xyz"

stop_game() {
  kill "$game"
  wait "$game" || { cat "$log" && exit 1; }
  game=''
  if grep -i "error" "$log"; then
    echo "The game logged an error."
    exit 1
  fi
}
stop_game

# The games' own line, which takes digits only, gets the same; then the game goes on.
"$playtest" window --game 14 2>>"$log" &
game=$!
await "the window" find_window
window=$(find_window)
xdotool windowmove "$window" 0 0 windowfocus "$window"
resize 648 960
sleep 2
point 5 5
xdotool click 1
xdotool type --delay 200 -- "héllo 😺 שלום ‮12‬"
xdotool key BackSpace Return
sleep 1
kill -0 "$game"
stop_game
