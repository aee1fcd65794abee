#!/bin/bash
# Fuzzes each reader for a while, three at a time:  tests/fuzz/run_fuzzers.sh [SECONDS] [READER...]
# Build first with: cmake --preset fuzz && cmake --build build-fuzz -j3 --target fuzzers
# The growing corpus stays in build-fuzz/corpus/<reader>/; what breaks a reader lands in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(preferences outbox remote_config feed house_ad_reply native_ad_message)
mkdir -p build-fuzz/findings
for reader in "${readers[@]}"; do
  mkdir -p "build-fuzz/corpus/$reader"
  # The seeds come second, so that libFuzzer adds what it finds to the corpus and leaves the seeds alone.
  echo "build-fuzz/fuzz_$reader -max_total_time=$seconds -timeout=10 -print_final_stats=1 -dict=tests/fuzz/$reader/dictionary \
    -artifact_prefix=build-fuzz/findings/$reader- build-fuzz/corpus/$reader tests/fuzz/$reader/seeds \
    > build-fuzz/findings/$reader.log 2>&1; echo \"$reader: \$(grep -E 'stat::number_of_executed_units|Done' \
    build-fuzz/findings/$reader.log | tr '\n' ' ')\""
done | xargs -P 3 -I{} bash -c {}
ls build-fuzz/findings | grep -v '\.log$' || echo "No findings."
