#!/usr/bin/env bash
# run_fuzzer.sh HARNESS SECONDS WORKDIR [SEED...]
# Runs one libFuzzer harness for SECONDS from a fresh corpus made of the
# seeds (files, or folders of files). On a crash, leak, timeout or broken
# invariant it prints the failing input (hex) and how to replay it, and
# exits non-zero.
set -u
harness=$1 seconds=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
if [ "$(basename "$harness")" = fuzz_zip ]; then
  # The archive harness starts from a real archive of the seeds.
  files=()
  for seed in "$@"; do [ -f "$seed" ] && files+=("$seed"); done
  if ((${#files[@]})) && command -v zip >/dev/null; then
    zip -q -j "$work/corpus/seed.zip" "${files[@]}"
  fi
else
  for seed in "$@"; do
    if [ -d "$seed" ]; then
      cp "$seed"/* "$work/corpus/" 2>/dev/null || true
    elif [ -f "$seed" ]; then
      cp "$seed" "$work/corpus/"
    fi
  done
fi

"$harness" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -malloc_limit_mb=1024 \
  -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus"
rc=$?
if [ $rc -ne 0 ]; then
  for f in "$work"/artifacts/*; do
    [ -f "$f" ] || continue
    echo "=== failing input $f ($(stat -c %s "$f") bytes); replay: $harness $f"
    od -A d -t x1 -v "$f" | head -n 200
  done
fi
exit $rc
