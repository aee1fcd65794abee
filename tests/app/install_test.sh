#!/usr/bin/env bash
# `cmake --install` gives a game that starts from wherever it lies, with a desktop entry, its icons and a description
# for software centres that their own checkers accept. Runs in the build folder.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=absent
source "$(dirname "$0")/../support/expect.sh"
fail() {
  echo "FAILED: $*"
  status=1
}

# A space in the prefix, because the entry must name the program so that a desktop still finds it.
prefix="$work/a prefix"
expect 0 '*' cmake --install . --prefix "$prefix"

entry="$prefix/share/applications/com.kestrova.simmora.desktop"
if [[ ! -f $entry ]]; then
  fail "there is no desktop entry"
else
  key() { sed -n "s/^$1=//p" "$entry"; }
  [[ $(key Exec) == "\"$prefix/bin/simmora\"" ]] || fail "the entry runs $(key Exec), not the installed game"
  [[ $(key TryExec) == "$prefix/bin/simmora" ]] || fail "the entry tries $(key TryExec)"
  [[ $(key Type) == Application && -n $(key Name) && $(key Categories) == *Game\;* ]] || fail "the entry is incomplete"
  icon=$(key Icon)
  for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
    # A PNG's width and height are the two big-endian words after its signature and the header's length and type.
    read -ra words < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null)
    ((${#words[@]} == 8)) || { fail "there is no $png"; continue; }
    width=$(((words[0] << 24) + (words[1] << 16) + (words[2] << 8) + words[3]))
    height=$(((words[4] << 24) + (words[5] << 16) + (words[6] << 8) + words[7]))
    ((width == size && height == size)) || fail "$png is $width x $height"
  done
fi

# tools/setup.sh installs both checkers. The tree's check also finds the entry that the description names.
for checker in desktop-file-validate appstreamcli; do
  command -v $checker >/dev/null || fail "there is no $checker to check the desktop's files with"
done
expect 0 '' desktop-file-validate "$entry"
expect 0 '*Validation was successful*' appstreamcli validate-tree --no-net --strict "$prefix"

# Runs the installed game from another folder until it shows the title, then asks it to close.
starts() {
  local program=$1 log=$XDG_DATA_HOME/com.kestrova.simmora/simmora.log
  local icon
  icon="$(readlink -f "$(dirname "$program")/..")/share/icons/hicolor/128x128/apps/com.kestrova.simmora.png"
  rm -rf "$XDG_DATA_HOME"
  (cd / && exec "$program" 2>"$work/errors") &
  local game=$! tries=0
  until grep -qs 'SceneLoaded => Intro' "$log" || ! kill -0 "$game" 2>/dev/null || ((++tries > 300)); do sleep 0.1; done
  kill -TERM "$game" 2>/dev/null
  wait "$game" || fail "$program exited with $?: $(cat "$work/errors")"
  grep -qs 'SceneLoaded => Intro' "$log" || fail "$program did not reach the title; its log: $(cat "$log")"
  [[ ! -s $work/errors ]] || fail "$program complained: $(cat "$work/errors")"
  # The window shows the entry's picture.
  grep -qsF "The window's icon is $icon" "$log" || fail "$program's window does not show $icon: $(grep -i icon "$log")"
}
starts "$prefix/bin/simmora"

# Moved elsewhere, it still starts: nothing in it holds the path that it was installed to.
mv "$prefix" "$work/moved"
starts "$work/moved/bin/simmora"

# The README's way of removing an installed copy leaves none of its files.
expect 0 '*' cmake --install . --prefix "$prefix"
xargs -d '\n' rm -f <install_manifest.txt
expect 0 '' find "$prefix" -type f
exit $status
