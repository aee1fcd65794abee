# shellcheck shell=bash
# What a machine needs to build the game, as Debian 12 packages. ./play and ./test source this file.

readonly GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libyaml-cpp-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev ca-certificates
  libglm-dev libfmt-dev libcli11-dev librsvg2-dev libstb-dev
  fonts-quicksand fonts-sil-andika
  # SDL loads these at run time; they also let it draw without a display.
  libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri libgles2
)
# The last two check the desktop entry and the software centres' description that the game installs.
readonly TEST_PACKAGES=(
  clang-format libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev desktop-file-utils appstream
)
# Only for the fuzz preset, which tests/fuzz/run_fuzzers.sh builds.
readonly FUZZ_PACKAGES=(clang libclang-rt-14-dev)

set_up_for_playing() { require_packages "${GAME_PACKAGES[@]}"; }
set_up_for_testing() { require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; }
set_up_for_fuzzing() { require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"; }

# Which system this is. A variable, so that the tests can stand in another one.
os_release=${SIMMORA_OS_RELEASE:-/etc/os-release}

# Whether the system is Debian or one made from it (Ubuntu, Mint, Raspberry Pi OS...), whose packages have the same
# names. The file is read, not sourced: it is not ours to run.
is_debian_like() {
  local key value
  while IFS='=' read -r key value || [[ -n $key ]]; do
    [[ $key == ID || $key == ID_LIKE ]] || continue
    value=${value//[\"\']/}
    [[ " $value " == *" debian "* ]] && return 0
  done <"$os_release"
  return 1
} 2>/dev/null

# Whether sudo can run without a password, or has a terminal to ask for one on.
sudo_can_ask() { sudo -n true 2>/dev/null || { : </dev/tty; } 2>/dev/null; }

# Installs those of the given packages that are missing. Other systems name their packages differently, so there it
# only lists them and lets the build try.
require_packages() {
  if ! is_debian_like; then
    echo "This is neither Debian nor made from it, so nothing is installed. The build needs your system's" \
      "equivalents of:" >&2
    echo "$*" | fold -sw 100 | sed 's/^/  /' >&2
    return
  fi

  local package missing=()
  for package; do
    dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    if ! sudo_can_ask; then
      echo "Packages are missing, and sudo cannot ask for a password without a terminal. Run this again from a" \
        "terminal, or as root: apt-get install ${missing[*]}" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}"
  # One unreachable source must not stop an installation that the others can serve.
  "${apt[@]}" update || echo "The package lists could not all be updated; trying with those at hand." >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
