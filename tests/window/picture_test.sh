#!/usr/bin/env bash
# The real window shows the look kit as playtest draws it, beside the bar.
# Usage: picture_test.sh PLAYTEST
set -euo pipefail

playtest=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# SDL leaves a buffer of the message bus's library behind.
echo 'leak:libdbus-1' >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks

# At this size the picture is 540 x 960, as playtest's are, in the window's top left corner.
PLAYTEST=$playtest "$here/../../scripts/window-picture" "$scratch" LookKit 648x960 >/dev/null
"$playtest" shot Scenes/LookKit "$scratch/drawn.png" --at 2
python3 "$here/compare.py" "$scratch/drawn.png" "$scratch/window-648x960.png"
