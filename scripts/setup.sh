# Shared by ./play, ./check and .ci/run, which source it from the repository's root.

GAME_PACKAGES=(
  ca-certificates ccache cmake g++ mold ninja-build pkgconf
  fonts-dejavu-core fonts-nanum fonts-noto-cjk fonts-symbola
  libbenchmark-dev libbox2d-dev libcli11-dev libfmt-dev libfreetype-dev libglm-dev libgmock-dev libgtest-dev
  libnotify-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsqlite3-dev libvorbis-dev
  libyaml-cpp-dev nlohmann-json3-dev
)
TEST_PACKAGES=(python3 xauth xdotool xvfb)

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# quietly LOG COMPLAINT COMMAND...: keeps the command's output in build/LOG.log.
quietly() {
  local log="build/$1.log" complaint=$2
  shift 2
  mkdir -p build || fail "cannot write to $PWD."
  "$@" >"$log" 2>&1 || fail "$complaint; see $PWD/$log."
}

install_packages() {
  local missing=() package as_root=()
  if ! command -v dpkg-query >/dev/null; then
    command -v cmake >/dev/null || fail "this is not Debian, so please install the likes of: $*"
    return
  fi
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # Old lists may still serve, so only the installation itself has to succeed.
  "${as_root[@]}" apt-get update >/dev/null 2>&1 || true
  quietly packages "could not install the Debian packages" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# set_up [MORE PACKAGES...]
set_up() {
  local packages=("${GAME_PACKAGES[@]}" "$@") has_props=true
  [[ -f node_modules/@iconify-json/fluent-emoji-flat/icons.json ]] || has_props=false
  $has_props || command -v npm >/dev/null || packages+=(npm)
  install_packages "${packages[@]}"
  $has_props && return
  echo "Installing the props"
  quietly props "could not install the props with npm" npm ci --ignore-scripts --no-audit --no-fund
}

# One compiler for each core, but no more than the memory holds.
job_count() {
  local cores gibibytes
  cores=$(nproc)
  gibibytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gibibytes ? cores : gibibytes))}"
}

# build PRESET [TARGET]
build() {
  [[ -f build/$1/build.ninja ]] ||
    quietly "configure-$1" "could not configure the build" cmake --preset "$1"
  cmake --build --preset "$1" -j "$(job_count)" ${2:+--target "$2"} || fail "the build failed."
}

# run_tests PRESET [CTEST OPTIONS...]
run_tests() {
  build "$1"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    ctest --preset "$1" -j "$(job_count)" "${@:2}"
}
