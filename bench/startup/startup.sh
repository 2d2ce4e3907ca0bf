#!/usr/bin/env bash
# Start-up against a bare Qt 6 Widgets program (an application object and one label, built here
# with the same optimisation as the program), both under one Xvfb, runs interleaved:
# - exec to the first window mapped (the splash screen; the label);
# - resident-memory high-water once the main window is shown (the label, for the bare program).
# Prints the medians and their ratios. Usage: bash bench/startup/startup.sh [build/vorneta] [runs]
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
program=$(readlink -f "${1:-$here/../../build/vorneta}")
runs=${2:-9}

if [ -z "${VORNETA_STARTUP_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -g -fPIC "$here/minimal.cpp" -o "$work/minimal" \
    $(pkg-config --cflags --libs Qt6Widgets)
  gcc -O2 "$here/firstmap.c" -o "$work/firstmap" -lX11
  VORNETA_STARTUP_INNER=1 WORK=$work xvfb-run -a -n $((100 + RANDOM % 4000)) \
    -s "-screen 0 1280x1024x24" bash "$0" "$program" "$runs"
  exit
fi

export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$WORK/bare" && : >"$WORK/ours"
for _ in $(seq "$runs"); do
  "$WORK/firstmap" 1 300 "$WORK/minimal" >>"$WORK/bare"
  "$WORK/firstmap" 2 300 "$program" >>"$WORK/ours"
done
bare_map=$(cut -d' ' -f1 "$WORK/bare" | median)
ours_map=$(cut -d' ' -f1 "$WORK/ours" | median)
bare_mem=$(cut -d' ' -f3 "$WORK/bare" | median)
ours_mem=$(cut -d' ' -f3 "$WORK/ours" | median)
awk -v bm="$bare_map" -v om="$ours_map" -v bk="$bare_mem" -v ok="$ours_mem" -v n="$runs" 'BEGIN {
  printf "start-up, medians of %d interleaved runs\n", n
  printf "  first window mapped: bare %.1f ms, Vorneta %.1f ms, ratio %.2f (goal <= 1.30)\n", bm / 1000, om / 1000, om / bm
  printf "  memory high-water:   bare %.1f MiB, Vorneta %.1f MiB, ratio %.2f (goal <= 1.30)\n", bk / 1024, ok / 1024, ok / bk
}'
