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
convert "$shots/main.png" -crop "${mw}x${mh}+${mx}+${my}" +repage "$shots/window.png"

# Tesseract reads the whole window; the words it finds are joined into one line.
read_window() { tesseract "$shots/window.png" - -l pol 2>/dev/null | tr -s ' \n' '  '; }
found=$(read_window)
echo "$found" >"$shots/ocr.txt"
for words in "Prawo Ohma" "Regulacja prądu" "Ładowanie kondensatora"; do
  grep -qF "$words" <<<"$found" || fail "OCR did not find \"$words\" (it read: $found)"
done

close_and_expect_exit "$main" 10
echo "scale.sh: ok"
