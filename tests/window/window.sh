# Shared by the tests of the real window, which source it. They set `log`, `scratch`, `server` and
# `window`, and `height` for `point`.

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS > deadline)); then
      echo "Gave up waiting for $what. The log:"
      cat "$log"
      exit 1
    fi
    sleep 0.05
  done
}

# The game's window, once X answers for it: on a busy machine one can be found a moment before it is
# ready, or the game may have gone, and either way it is looked for again.
find_window() {
  local found
  found=$(xdotool search --onlyvisible --name "Whisker Wits" 2>/dev/null | head -n 1) || return 1
  [[ $found ]] && xdotool getwindowgeometry "$found" >/dev/null 2>&1 && echo "$found"
}

expect() { await "\"$1\"" grep -qxF "probe: $1" "$log"; }

# Moves the pointer to a point of the game's screen, given in hundreds of units. The window is as
# high as the picture and no wider than it needs to be, so the picture starts at its corner.
point() {
  xdotool mousemove --window "$window" $(($1 * 100 * height / 2560)) \
    $((height - $2 * 100 * height / 2560))
}

# Starts a display of its own, 1280 wide and screen_height high, and the environment for the game.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x${screen_height}x24 -nolisten tcp -noreset 3>"$scratch/display" 2>>"$log" &
  server=$!
  await "the display" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  # No sound device at all, which the game plays through in silence.
  export DISPLAY SDL_AUDIODRIVER=none
  # SDL leaves a buffer of the message bus's library behind.
  echo 'leak:libdbus-1' >"$scratch/leaks"
  export LSAN_OPTIONS=suppressions=$scratch/leaks
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}
