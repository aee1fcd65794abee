#!/usr/bin/env bash
# The game's exit codes and its words on the terminal. Runs in the build folder.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$data SDL_AUDIODRIVER=absent
source "$(dirname "$0")/../support/expect.sh"

build=$PWD

# The command between the backticks of what the game printed.
suggested() { "$@" 2>&1 | sed -n 's/.*`\(.*\)`.*/\1/p'; }

# Laid out as an installed game, with one more scene that does nothing.
mkdir -p "$data"/{bin,share/simmora/content/Scenes}
cp simmora "$data/bin"
cp -rs "$PWD/content/." "$data/share/simmora/content"
ln -s "$PWD/baked" "$data/share/simmora"
echo '- {name: Nothing}' >"$data/share/simmora/content/Scenes/Still.yaml"
cd "$data/bin" || exit 1

expect 0 '*--promo-server HOST*' ./simmora --help
expect 2 '--size*' ./simmora --size 0x10
expect 2 '--size: expected WxH, from 320x180 (a quarter of the stage)*' ./simmora --size 160x120
expect 2 '--size: expected WxH, from 320x180*' ./simmora --size 1280x179
expect 2 '--size: expected WxH*and from 4:3 to 21:9 in shape*' ./simmora --size 1440x360
expect 2 '--ads*' ./simmora --ads some
if [[ ! -d /dev/dri ]]; then # With a card, a bare console is a display.
  # Installed, there is no tool to offer; from the build folder, the one offered is built and plays.
  expect 1 'There is no display to open a window on: the game needs a desktop session.' ./simmora
  expect 1 "There is no display*\`cmake --build '$build' --target simmora-tool && *\`" "$build/simmora"
  expect 0 '*' bash -c "cd ${data@Q} && $(suggested "$build/simmora")"
  [[ -f $data/pancakes/pancakes.png ]] || { echo "FAILED: the tool that the game offers drew nothing" && status=1; }
fi

# Where OpenGL fails, or where asked to, the game draws with SDL's own renderer. The title turns large sprites.
expect 0 '' timeout --preserve-status -s TERM 8 env SDL_VIDEODRIVER=dummy ./simmora --scene Intro

export SDL_VIDEODRIVER=offscreen
expect 2 "There is no scene 'Stil'; the nearest is 'Still'.*" ./simmora --scene Stil
expect 0 "*/share/simmora/content/Scenes/Still.yaml*" bash -c "$(suggested ./simmora --scene Nowhere)"
expect 0 '' timeout --preserve-status -s TERM 3 ./simmora --scene Still
expect 0 '*Starting*' cat "$data/com.kestrova.simmora/simmora.log"
expect 0 'warning: cannot write*kept' timeout --preserve-status -s INT 3 ./simmora --scene Still --data-dir /dev/null/x
exit $status
