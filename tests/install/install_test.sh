#!/usr/bin/env bash
# An installed game, moved to another folder, still finds its pictures and scenes and starts
# without a display; the set holds the launcher entry and its icons, and no test tool.
# Usage: install_test.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Leaks are for the plays to find: SDL's windowless driver leaves buffers of libraries that it has
# unloaded, which no suppression can name.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved

for file in bin/whisker-wits share/whisker-wits/game.db share/applications/whisker-wits.desktop \
  share/icons/hicolor/scalable/apps/whisker-wits.svg share/icons/hicolor/48x48/apps/whisker-wits.png; do
  [[ -f $prefix/$file ]] || fail "the installed set lacks $file"
done
grep -qx 'Exec=whisker-wits' "$prefix/share/applications/whisker-wits.desktop" ||
  fail "the launcher entry does not start whisker-wits"
for tool in playtest content whisker-wits-full; do
  [[ ! -e $prefix/bin/$tool ]] || fail "$tool was installed, though nobody asked for it"
done

# Once the save is made, the title is loading; SDL turns the terminate signal into a quit.
cd "$scratch"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" XDG_DATA_HOME="$scratch/data" \
  XDG_STATE_HOME="$scratch/state" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/bin/whisker-wits" 2>"$scratch/game.log" &
game=$!
for _ in $(seq 600); do
  [[ -f $scratch/data/whisker-wits/save.db ]] || ! kill -0 $game 2>/dev/null && break
  sleep 0.1
done
sleep 2
kill -TERM $game 2>/dev/null || true
status=0
wait $game || status=$?
[[ -f $scratch/data/whisker-wits/save.db ]] || fail "the game made no save: $(cat "$scratch/game.log")"
((status == 0)) || fail "the installed game ended with $status: $(cat "$scratch/game.log")"
! grep '^error: ' "$scratch/game.log" || fail "the installed game logged the errors above"
