#!/usr/bin/env bash
# Builds everything and runs the tests; then, built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs the core tests again
# and every fuzzing harness for a short while (label "fuzz";
# TRAMVEL_FUZZ_SECONDS each, 20 by default; scripts/fuzz.sh runs longer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel "$jobs"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DTRAMVEL_SANITIZE=ON -DTRAMVEL_CORE_ONLY=ON \
      -DTRAMVEL_FUZZ_SECONDS="${TRAMVEL_FUZZ_SECONDS:-20}"
cmake --build "$root/build-san" --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-san" --output-on-failure --parallel "$jobs" -L 'core|fuzz'
