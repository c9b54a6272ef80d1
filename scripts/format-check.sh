#!/usr/bin/env bash
# Fails when a C++ source of the guide is not in the style of .clang-format.
# The tree is formatted as a whole with clang-format 14 (Debian's), so every
# file must come out of it unchanged:
#   bash scripts/format-check.sh          report the files that differ
#   bash scripts/format-check.sh --fix    format them in place
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "format-check.sh: $formatter is missing (scripts/deps.sh installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                     'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi
# One run over every file; each line it reports begins with the file's name.
mapfile -t bad < <("$formatter" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*-Wclang-format-violations.*/\1/p' | sort -u)
if ((${#bad[@]})); then
  echo "Not formatted with $formatter (run: bash scripts/format-check.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
