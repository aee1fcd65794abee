#!/usr/bin/env bash
# The tool's exit codes, its output and its files, on the real content and on a broken copy. Runs in the build folder.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"

expect 2 "There is no recipe 'piza'; the nearest is 'pizza'" ./simmora-tool autoplay piza
expect 2 '--clumsy*' ./simmora-tool autoplay pizza --clumsy 2
expect 2 '*excludes*' ./simmora-tool autoplay pizza --clumsy 0.1 --copy
expect 0 '*pancakes*pizza*' ./simmora-tool list recipes

# Pictures of a scene, at the size asked for, and of a sheet.
expect 2 "There is no scene 'Selecton'; the nearest is 'Selection'" ./simmora-tool shot Selecton -o "$work/menu.png"
expect 0 '' ./simmora-tool shot Selection -o "$work/menu.png" --size 640x480 --after 1
expect 0 ' 00 00 02 80 00 00 01 e0' od -An -tx1 -j16 -N8 "$work/menu.png"
expect 2 "There is no sheet 'kitchn'; the nearest is 'kitchen'" ./simmora-tool sheet kitchn -o "$work/kitchen.png"
expect 0 '' ./simmora-tool sheet kitchen -o "$work/kitchen.png"
expect 0 '*P   N   G*' od -An -c -N4 "$work/kitchen.png"

# A seed repeats a run, whether or not it is drawn; another seed gives another.
for player in 'autoplay pizza' 'autoplay pizza --copy' 'monkey --minutes 3'; do
  ./simmora-tool $player --ads flaky --log --seed 7 &>"$work/first"
  ./simmora-tool $player --ads flaky --log --seed 7 &>"$work/again"
  ./simmora-tool $player --ads flaky --log --seed 8 &>"$work/other"
  expect 0 '' cmp "$work/first" "$work/again"
  expect 1 '*differ*' cmp "$work/first" "$work/other"
done
expect 0 "$(./simmora-tool autoplay pizza --size 320x180)" ./simmora-tool autoplay pizza --size 320x180 --shots "$work/shots"
expect 0 '*' ls "$work"/shots/{pizza.png,pizza/Pizza1-start.png,pizza/Pizza3-middle.png,pizza/Pizza5-end.png}

# A copy of the game with one more recipe, which leads nowhere.
cp simmora-tool "$work"
ln -s "$PWD/baked" "$work"
cp -rs "$PWD/content/." "$work/content"
mkdir "$work/content/Scenes/toast"
echo '- use: Kitchen' >"$work/content/Scenes/toast/Toast1.yaml"
expect 1 'toast: FAILED, 1/1 scenes*in Toast1: dead end*replay: simmora-tool autoplay toast*--seed 5*' \
  "$work/simmora-tool" autoplay toast --seed 5
expect 0 '*' ls "$work/failures/toast-failure-5.png"
expect 1 'toast: FAILED*in Toast1: dead end*replay: simmora-tool autoplay toast --copy --size 1280x720 --seed 1*' \
  "$work/simmora-tool" autoplay toast --copy
expect 1 '*Toast1.yaml:1: no way leads to this scene*' ./simmora-tool check --strict --content "$work/content"

printf '%s\n' '- {sprite: pantry/eg}' '- {Buton: {}}' >"$work/content/Scenes/toast/Toast1.yaml"
expect 1 '*Toast1.yaml:1:*pantry/egg*2 errors*' ./simmora-tool check --content "$work/content"
exit $status
