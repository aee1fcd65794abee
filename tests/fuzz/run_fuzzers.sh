#!/bin/bash
# Builds the fuzz preset, then fuzzes each reader for a while, three at a time:
#   tests/fuzz/run_fuzzers.sh [SECONDS] [READER...]
# The growing corpus stays in build-fuzz/corpus/<reader>/; what breaks a reader lands in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
set_up_for_fuzzing
cmake --preset fuzz >/dev/null && cmake --build build-fuzz -j3 --target fuzzers

export seconds=${1:-300}
shift || true
readers=("$@")
((${#readers[@]})) || readers=(preferences outbox remote_config feed house_ad_reply native_ad_message)

fuzz_one() {
  local reader=$1 log=build-fuzz/findings/$1.log
  mkdir -p "build-fuzz/corpus/$reader"
  # The seeds come second, so that libFuzzer adds what it finds to the corpus and leaves the seeds alone.
  "build-fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="tests/fuzz/$reader/dictionary" -artifact_prefix="build-fuzz/findings/$reader-" \
    "build-fuzz/corpus/$reader" "tests/fuzz/$reader/seeds" >"$log" 2>&1 || true
  echo "$reader: $(grep -m1 -o 'Done .* second(s)' "$log" || echo 'stopped at a finding'),"\
    "$(grep -m1 -o 'number_of_executed_units: [0-9]*' "$log")"
}
export -f fuzz_one

mkdir -p build-fuzz/findings
printf '%s\n' "${readers[@]}" | xargs -P 3 -I{} bash -c 'fuzz_one {}'
shopt -s nullglob
findings=(build-fuzz/findings/*-*)
if ((${#findings[@]})); then printf 'Found: %s\n' "${findings[@]}"; else echo "No findings."; fi
