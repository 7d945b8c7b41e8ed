#!/usr/bin/env bash
# The installed game tells the player of a broken install, or of no font at all, in place of a blank
# screen or a window that just closes.
# Usage: broken_test.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1 build=$2
scratch=$(mktemp -d)
game=''
trap '[[ -z $game ]] || kill $game 2>/dev/null; rm -rf "$scratch"' EXIT
# As for install_test.sh: SDL's windowless driver leaves buffers that no suppression can name.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$scratch/whole" >/dev/null

# broken NAME: a copy of the install to spoil, of links that a spoilt file must first be freed from.
broken() {
  cp -rl "$scratch/whole" "$scratch/$1"
  share=$scratch/$1/share/whisker-wits
}

# play NAME: runs that copy without a display, on a save of its own, in place of the shell that it
# is called in.
play() {
  local home=$scratch/home-$1
  exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_STATE_HOME="$home/state" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$scratch/$1/bin/whisker-wits" >"$scratch/out" 2>"$scratch/err"
}

# fails NAME: runs it, which must end at once with a failure.
fails() {
  local status=0
  (play "$1") || status=$?
  ((status == 1)) || fail "$1 ended with $status, not 1: $(cat "$scratch/err")"
}

# Before a window opens: one line, and the program ends with a failure.
broken bare
rm -r "$scratch/bare/share/whisker-wits"
fails bare
grep -q "share/whisker-wits, which is missing" "$scratch/err" || fail "no resources: $(cat "$scratch/err")"

mkdir "$scratch/no-fonts"
XDG_DATA_DIRS=$scratch/no-fonts fails whole
grep -q "No font was found" "$scratch/err" || fail "no font: $(cat "$scratch/err")"

# In the game: the line is on the screen, and in the log while the game waits to be closed.
told() {
  local name=$1 cause=$2
  play "$name" &
  game=$!
  for _ in $(seq 300); do
    grep -q "^error: The game's files are damaged or incomplete: $cause" "$scratch/err" && break
    kill -0 $game 2>/dev/null || fail "$name closed: $(cat "$scratch/err")"
    sleep 0.1
  done
  grep -q "$cause" "$scratch/err" || fail "$name was not told: $(cat "$scratch/err")"
  kill -0 $game 2>/dev/null || fail "$name closed after telling"
  kill -TERM $game
  wait $game || fail "$name ended with $? when it was closed"
  game=''
}

broken no-main
rm "$share/Scenes/MainScene.cbor"
told no-main "there is no scene MainScene"

broken junk-data
rm "$share/game.db"
head -c 20000 /dev/urandom >"$share/game.db"
told junk-data ".*game.db is damaged"

broken cut-data
cp --remove-destination "$scratch/whole/share/whisker-wits/game.db" "$share/game.db"
truncate -s 300000 "$share/game.db"
told cut-data ".*game.db is damaged"
