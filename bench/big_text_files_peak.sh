#!/usr/bin/env bash
# Peak resident memory and time of a start up to the home screen, first on
# the installation as compiled, then with each text file the guide reads in
# turn replaced by 63 MiB of two-character lines (just under the largest
# file the readers accept). Prints one line per file: name, peak MB, seconds.
#   bench/big_text_files_peak.sh [BUILD_DIR [FILE...]]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
guide=$build/tests/startup/answering_guide
install=$build/tramvel13_14
[ -x "$guide" ] || { echo "no $guide: build the target answering_guide" >&2; exit 1; }
files=("$@")
if ((${#files[@]} == 0)); then
  files=(fracortas fralargas profesio familias fami_estad.txt grados.txt master.txt
         artesplas musica informa_l materias_l carreran itinerar fp cualidad interes textos)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/locks"
run() {   # name
  rm -rf "$work/guide" && mkdir "$work/guide" && cp -rL "$install/." "$work/guide/"
  if [ "$1" != "-" ]; then
    (yes $'1\r' || true) | head -c $((63 * 1024 * 1024)) > "$work/guide/$1"
  fi
  (cd "$work/guide" && QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M %e' -o "$work/time" \
      "$guide" "$work/locks" >/dev/null 2>&1) || true
  read -r kb seconds < "$work/time"
  printf '%-16s %6d MB %6s s\n' "$1" $((kb / 1024)) "$seconds"
}
run -
for f in "${files[@]}"; do run "$f"; done
