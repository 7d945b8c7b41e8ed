#!/usr/bin/env bash
# The installed game answers its command line as a desktop program does, and tells the player of a
# broken install, or of no font at all, in place of a blank screen or a window that just closes.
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

# play NAME [ARGUMENTS...]: runs that copy without a display, on a save of its own, in place of the
# shell that it is called in.
play() {
  local name=$1
  shift
  exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home-$name" XDG_DATA_HOME="$scratch/home-$name/data" \
    XDG_STATE_HOME="$scratch/home-$name/state" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$scratch/$name/bin/whisker-wits" "$@" >"$scratch/out" 2>"$scratch/err"
}

# expect_exit STATUS NAME [ARGUMENTS...]
expect_exit() {
  local expected=$1 status=0
  shift
  (play "$@") || status=$?
  ((status == expected)) ||
    fail "whisker-wits ${*:2} ended with $status, not $expected: $(cat "$scratch/out" "$scratch/err")"
}

broken plain
expect_exit 0 plain --help
grep -q '^usage: whisker-wits \[--help | --version\]$' "$scratch/out" || fail "--help gave no usage"
[[ ! -s $scratch/err ]] || fail "--help complained: $(cat "$scratch/err")"
expect_exit 0 plain --version
grep -qx 'whisker-wits [0-9]*\.[0-9]*\.[0-9]*' "$scratch/out" || fail "--version: $(cat "$scratch/out")"
for wrong in --fullscreen stage8 '--help --version'; do
  # shellcheck disable=SC2086
  expect_exit 2 plain $wrong
  [[ ! -s $scratch/out ]] || fail "$wrong printed to the standard output"
  grep -q '^usage: ' "$scratch/err" || fail "$wrong was not answered with the usage"
done
grep -qx 'whisker-wits: unknown option --help' "$scratch/err" || fail "two options: $(cat "$scratch/err")"

# Before a window opens: one line, and the program ends with a failure.
broken bare
rm -r "$scratch/bare/share/whisker-wits"
expect_exit 1 bare
grep -q "share/whisker-wits, which is missing" "$scratch/err" || fail "no resources: $(cat "$scratch/err")"

mkdir "$scratch/no-fonts"
XDG_DATA_DIRS=$scratch/no-fonts expect_exit 1 plain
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
