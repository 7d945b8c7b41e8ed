#!/usr/bin/env bash
# Drives the real window on a display of its own, and checks what reaches a component.
# Usage: input_test.sh PLAYTEST
set -euo pipefail

playtest=$1
scratch=$(mktemp -d)
log=$scratch/log
server='' game=''
trap 'kill $game $server 2>/dev/null; wait; rm -rf "$scratch"' EXIT
trap 'echo "Line $LINENO failed. The log:"; cat "$log"' ERR

source "$(dirname "$(readlink -f "$0")")/window.sh"

# Moves the pointer to a control of the bar beside the picture: its column, 0 or 1, and its height
# from the top in the bar's units, of which the picture is 960 high.
control() {
  xdotool mousemove --window "$window" $(((571 + $1 * 46) * height / 960)) $(($2 * height / 960))
}

# Holds a control down until the probe notes what it did.
hold_control() {
  control "$1" "$2"
  xdotool mousedown 1
  expect "$3"
  xdotool mouseup 1
}

click_control() {
  control "$1" "$2"
  xdotool click 1
  [[ -z ${3-} ]] || expect "$3"
}

# A resize takes effect some time after it is asked for.
tap_lands() {
  point 12 2
  xdotool click 1
  sleep 0.1
  grep -qxF "probe: press 12,2" "$log"
}

try_size() {
  local width=$1 height=$2 window
  : >"$log"
  "$playtest" window --scene Probe 2>>"$log" &
  game=$!
  expect ready
  await "the window" find_window
  window=$(find_window)
  # It opens upright, and no taller than the screen.
  local geometry opened_width opened_height
  geometry=$(xdotool getwindowgeometry --shell "$window")
  opened_width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  opened_height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  if ((opened_height > screen_height || opened_width >= opened_height)); then
    echo "The window opened at ${opened_width}x$opened_height on a screen $screen_height high."
    exit 1
  fi
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height" windowfocus "$window"
  await "the new size" tap_lands

  point 3 5
  xdotool mousedown 1
  expect "press 3,5"
  point 11 20
  xdotool mouseup 1
  expect "drag 3,5 to 11,20"

  point 4 10
  xdotool mousedown 1
  expect "press 4,10"
  xdotool key ctrl mouseup 1
  point 10 10
  xdotool mousedown 1
  expect "press 10,10"
  expect "two fingers"
  xdotool mouseup 1 key ctrl

  xdotool keydown F2
  expect "tilted right"
  xdotool keyup F2 key Tab
  expect shaken

  : >"$log"
  point 6 13
  xdotool click --repeat 4 --delay 10 4
  expect spread
  # Once those fingers have lifted, Shift makes the wheel spread them one above the other.
  sleep 0.6
  xdotool keydown shift click --repeat 4 --delay 10 4 keyup shift
  expect "spread upright"

  # The bar does by a click what the keys do.
  : >"$log"
  hold_control 0 222 "tilted left"
  # Tilted aside, the phone could never lie flat.
  click_control 0 384
  hold_control 0 276 flat
  hold_control 0 330 "turned about"
  hold_control 0 564 blown
  # Long after the shake by the key, which a new one would only have joined.
  click_control 1 384 shaken
  click_control 1 708 torch
  click_control 0 654 quieter
  click_control 1 654 louder
  click_control 0 708 screenshot
  click_control 1 830 later
  click_control 0 830
  click_control 0 830 earlier
  click_control 0 474
  point 4 10
  xdotool click 1
  point 10 10
  xdotool mousedown 1
  expect "two fingers"
  xdotool mouseup 1

  kill "$game"
  wait "$game" || { cat "$log" && exit 1; }
  game=''
}

touch "$log"
screen_height=1100
start_display

try_size 648 960
try_size 378 560
