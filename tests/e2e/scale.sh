#!/usr/bin/env bash
# The real program on a screen at 200 % (QT_SCALE_FACTOR=2 on a 2560x2048 screen, what a desktop
# set to 200 % gives a Qt program): a screenshot of the main window read back with OCR finds the
# tab captions and a slider caption, which it cannot when the letters are drawn at their 100-%
# size and spread apart.
# Usage: bash scale.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a temporary
# folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 2560x2048x24 "$program"

e2e_begin scale --home

QT_SCALE_FACTOR=2 "$program" &
pid=$!
main=$(wait_window '^Vorneta 1\.9$' 30) || fail "no main window"
read -r mx my mw mh < <(geometry "$main")
[ "$mw" -ge 1600 ] || fail "the main window is ${mw} pixels wide, not twice its 800"
wait_drawn main "${mw}x${mh}+${mx}+${my}" 10 || fail "the main window is not drawn"

# Tesseract reads the whole window; the words it finds are joined into one line. A window is
# drawn in parts, so the screen is read again until every caption is there, up to a deadline.
found=
read_window() {
  shot main
  convert "$shots/main.png" -crop "${mw}x${mh}+${mx}+${my}" +repage "$shots/window.png"
  found=$(tesseract "$shots/window.png" - -l pol 2>/dev/null | tr -s ' \n' '  ')
  echo "$found" >"$shots/ocr.txt"
}
all_found() {
  local words
  read_window
  for words in "Prawo Ohma" "Regulacja prądu" "Ładowanie kondensatora"; do
    grep -qF "$words" <<<"$found" || { missing=$words; return 1; }
  done
}
missing=
wait_until all_found 30 || fail "OCR did not find \"$missing\" (it read: $found)"

close_and_expect_exit "$main" 10
echo "scale.sh: ok"
