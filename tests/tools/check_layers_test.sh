#!/usr/bin/env bash
# Gives the layering check one include at a time and compares its verdict.
set -euo pipefail
check=$(dirname "$0")/../../tools/check-layers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cases=0 failures=0
while read -r file header complaint; do
  root=$scratch/$((++cases))
  mkdir -p "$root/$(dirname "$file")"
  printf '// A fixture.\n#include %s\n' "$header" >"$root/$file"

  expected="0 "
  [[ -z $complaint ]] || expected="1 $file:2: $header: $complaint"
  status=0
  output=$("$check" "$root") || status=$?
  if [[ "$status $output" != "$expected" ]]; then
    echo "$file including $header: expected '$expected', got '$status $output'"
    failures=$((failures + 1))
  fi
done <<'CASES'
app/main.cpp        "host/window.h"
game/kit/a.cpp      "engine/scene/object.h"
game/kit/a.cpp      <string_view>
platform/local/a.h  <curl/curl.h>
host/a.cpp          <SDL.h>
tools/a.cpp         <SDL.h>
tests/engine/a.cpp  "game/kit/a.h"
engine/scene/a.h    "platform/ads.h"      engine/ may not include platform/
platform/a.h        "sdk/core/a.h"        platform/ may not include sdk/
sdk/ads/native/a.h  "framework/a.h"       sdk/ may not include framework/
framework/a.cpp     "game/a.h"            framework/ may not include game/
game/a.cpp          "app/a.h"             game/ may not include app/
game/a.cpp          "host/window.h"       game/ may not include host/
host/a.cpp          "platform/ads.h"      host/ may not include platform/
app/main.cpp        "tools/a.h"           app/ may not include tools/
game/a.cpp          <fmt/format.h>        game/ may include only standard and project headers
framework/a.cpp     <pugixml.hpp>         framework/ may include only standard and project headers
sdk/a.cpp           <unistd.h>            sdk/ may include only standard and project headers
engine/a.cpp        <SDL2/SDL.h>          only host/ knows SDL
app/main.cpp        <SDL_mixer.h>         only host/ knows SDL
engine/a.cpp        <game/a.h>            write project headers in quotes
engine/a.cpp        "engine/../game/a.h"  write project headers from the root, and others in <>
game/a.cpp          "fmt/format.h"        write project headers from the root, and others in <>
CASES

echo "$((cases - failures)) of $cases cases hold"
((failures == 0))
