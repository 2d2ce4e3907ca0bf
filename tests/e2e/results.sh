#!/usr/bin/env bash
# The real program under Xvfb, driven as a user would: on the "Obwód RC" tab the parameters of a
# DC source charging the capacitor are typed in and "Wykres" draws the plot. A right click on the
# plot opens its menu; "Zapisz wykres jako…" opens the picture dialog in the documents folder,
# where a name typed without extension becomes a PNG file of the plot's pixels: its size, its
# curve and axis, and no cursor in it. "Kopiuj wykres" puts the same picture on the clipboard,
# and "Kopiuj całą tabelę" in the table's menu the whole table, read back with xclip as
# tab-separated text and as an HTML table.
# Usage: bash results.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a
# temporary folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
source "$e2e_lib/rctab.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"

e2e_begin results --home
# The colour of a screen pixel given in the tab's coordinates, as "r,g,b", from a new screenshot.
tab_pixel() {
  shot now
  pixel now "$((tab_x + $1))" "$((tab_y + $2))"
}
# Opens the context menu at a point of the tab, and picks its entry number $3 (from 1).
menu_entry() {
  local menu
  click_tab "$1" "$2" 3
  menu=$(wait_menu 10) || fail "no context menu at $1,$2"
  shot "menu-$1-$2"
  xdotool key $(printf 'Down %.0s' $(seq 1 "$3")) Return
  wait_gone "$menu" 10 || fail "the context menu stayed open"
}
clipboard() { xclip -o -selection clipboard -t "$1" 2>/dev/null; }

# A user with a documents folder and Polish numeric settings.
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
unset XDG_DOCUMENTS_DIR
mkdir -p "$home/Documents"

"$program" &
pid=$!
main=$(wait_window '^Vorneta 1\.9$' 20) || fail "no main window"
focus_window "$main" 10 || fail "the main window did not take the keyboard focus"

# The tab page's top-left corner on the screen, about as in export.sh; found to the pixel below.
read -r wx wy _ _ < <(geometry "$main")
tab_x=$((wx + 11))
tab_y=$((wy + 68))
# Finds the empty RC plot's axes within a few pixels of where they should be and corrects the
# tab's corner by them: the value axis at x = 40 of the plot, the time axis at y = 195.
find_axes() {
  local d
  shot now
  for d in 0 -1 1 -2 2 -3 3; do
    if [ "$(pixel now $((tab_x + 8 + 40 + d)) $((tab_y + 8 + 100)))" = "0,0,0" ] \
      && [ "$(pixel now $((tab_x + 8 + 41 + d)) $((tab_y + 8 + 100)))" = "255,255,255" ]; then
      tab_x=$((tab_x + d))
      for d in 0 -1 1 -2 2 -3 3; do
        if [ "$(pixel now $((tab_x + 8 + 300)) $((tab_y + 8 + 195 + d)))" = "0,0,0" ]; then
          tab_y=$((tab_y + d))
          return 0
        fi
      done
    fi
  done
  return 1
}

# The keyboard focus starts on the tab strip: Right five times brings "Obwód RC", whose empty
# plot shows its axes.
xdotool key Right Right Right Right Right
wait_until find_axes 10 || fail "the RC tab did not come up"

type_dc_charge
press_wykres
# Uz = 10 V is the full scale: its line runs along the top tick, y = 30 of the plot.
wait_until '[ "$(tab_pixel $((8 + 200)) $((8 + 30)))" = "0,0,255" ]' 10 || fail "no source curve after Wykres"
shot 1-pressed

# "Zapisz wykres jako…", the second entry of the plot's menu, right-clicked below the curves.
menu_entry $((8 + 300)) $((8 + 300)) 2
dialog=$(wait_dialog 10) || fail "no picture dialog"
shot 2-dialog
focus_window "$dialog" 10 || true
xdotool key ctrl+a
xdotool type --delay 20 "wykres_rc"
xdotool key Return
wait_gone "$dialog" 10 || fail "the picture dialog stayed open"
picture="$home/Documents/wykres_rc.png"
wait_until '[ -s "$picture" ]' 10 || fail "no file $picture; documents hold: $(ls -A "$home/Documents")"
[ "$(ls -A "$home/Documents")" = "wykres_rc.png" ] || fail "other files: $(ls -A "$home/Documents")"
[ "$(identify -format '%m %wx%h' "$picture")" = "PNG 553x377" ] || fail "picture is $(identify -format '%m %wx%h' "$picture")"
cp "$picture" "$shots/wykres_rc.png"
png_pixel() { pixel wykres_rc "$1" "$2"; }
[ "$(png_pixel 200 30)" = "0,0,255" ] || fail "no source curve in the picture: $(png_pixel 200 30)"
[ "$(png_pixel 40 100)" = "0,0,0" ] || fail "no value axis in the picture"
[ "$(png_pixel 300 250)" = "255,255,255" ] || fail "the picture is not white below the curves"
# On screen the cursor stands where the menu was opened; the picture leaves it out.
# The part of the plot the dialog covered is drawn again after it has gone.
wait_until '[ "$(tab_pixel $((8 + 300)) $((8 + 250)))" != "255,255,255" ]' 10 || fail "no cursor on screen"
shot 3-saved

# "Kopiuj wykres": the same picture on the clipboard.
menu_entry $((8 + 300)) $((8 + 300)) 1
wait_until 'clipboard TARGETS | grep -qx image/png' 10 || fail "no picture on the clipboard"
clipboard image/png >"$shots/clipboard.png"
[ "$(identify -format '%wx%h' "$shots/clipboard.png")" = "553x377" ] || fail "clipboard picture is $(identify -format '%wx%h' "$shots/clipboard.png")"
[ "$(compare -metric AE "$shots/clipboard.png" "$picture" null: 2>&1)" = 0 ] || fail "the clipboard's picture differs from the file"

# "Kopiuj całą tabelę", the second entry of the table's menu.
menu_entry $((568 + 60)) $((224 + 60)) 2
wait_until '[ "$(clipboard text/plain | wc -l)" = 420 ]' 10 || fail "no table on the clipboard: $(clipboard text/plain | head -3)"

# The table the press made, from the closed forms (lib/rctable.py), as the clipboard's text.
expected="$shots/expected.txt"
python3 "$e2e_lib/rctable.py" text "$expected"
clipboard text/plain >"$shots/clipboard.txt"
cmp "$expected" "$shots/clipboard.txt" || {
  diff "$expected" "$shots/clipboard.txt" | head -20 >&2
  fail "the clipboard's text differs from the table"
}
clipboard text/html >"$shots/clipboard.html"
grep -q '<th>Uz \[V\]</th>' "$shots/clipboard.html" || fail "no heading row in the clipboard's HTML"
[ "$(grep -c '<tr>' "$shots/clipboard.html")" = 420 ] || fail "the clipboard's HTML has not 420 rows"
grep -q "<tr><td>$(sed -n 2p "$expected" | sed 's#\t#</td><td>#g')</td></tr>" "$shots/clipboard.html" \
  || fail "the clipboard's HTML lacks the first row"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
echo "results.sh: ok"
