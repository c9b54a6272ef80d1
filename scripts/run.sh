#!/usr/bin/env bash
# Builds the guide and its installation folder, then starts it on the shipped data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel
cd "$root/build/tramvel13_14"
exec "$root/build/src/startup/tramvel13_14" "$@"
