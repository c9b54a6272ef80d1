#!/usr/bin/env bash
# Runs every fuzzing harness for a longer campaign: scripts/fuzz.sh [seconds]
# (default 600 each) [harness...] (default all). Builds them with clang in
# build-san/. The corpus grows in build-san/fuzz-corpus/<harness>/ and is
# kept between campaigns; failing inputs land in build-san/fuzz-artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(text_loaders catalogue records region_maps sprites bmp settings command_line zip)
jobs=$(( $(nproc) < 3 ? $(nproc) : 3 ))

bash "$root/scripts/deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DTRAMVEL_SANITIZE=ON -DTRAMVEL_CORE_ONLY=ON
cmake --build "$root/build-san" --parallel "$jobs" \
      --target tramvel_data $(printf 'fuzz_%s ' "${harnesses[@]}")

status=0
for h in "${harnesses[@]}"; do
  corpus="$root/build-san/fuzz-corpus/$h"
  artifacts="$root/build-san/fuzz-artifacts/$h"
  mkdir -p "$corpus" "$artifacts"
  if [ -z "$(ls -A "$corpus")" ]; then
    # Seed it as the CTest run does.
    work="$root/build-san/fuzz-seed-$h"
    bash "$root/tests/fuzz/run_fuzzer.sh" "$root/build-san/tests/fuzz/fuzz_$h" 1 "$work" \
         $(ctest --test-dir "$root/build-san" -R "^fuzz_$h\$" --show-only=json-v1 \
           | python3 -c 'import json,sys; t=json.load(sys.stdin)["tests"][0]["command"]; print(" ".join(t[5:]))') \
         >/dev/null 2>&1 || true
    cp "$work"/corpus/* "$corpus/" 2>/dev/null || true
  fi
  echo "=== fuzz_$h for $seconds s"
  "$root/build-san/tests/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
      -malloc_limit_mb=1024 -close_fd_mask=2 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" || status=1
done
exit $status
