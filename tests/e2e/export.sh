#!/usr/bin/env bash
# The real program under Xvfb, driven as a user would: on the "Obwód RC" tab the parameters of a
# DC source charging the capacitor are typed in, "Wykres" fills the table, "Zapis tabeli" opens
# the save dialog in the documents folder, a name without extension is typed and confirmed, and
# the file on disk must hold exactly the table as comma-delimited Windows-1250 lines with CR LF.
# A second "Zapis tabeli" offers the same name and replaces the file without a question; a third
# one, cancelled, changes nothing.
# Usage: bash export.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a
# temporary folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
source "$e2e_lib/rctab.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"

e2e_begin export --home
# The table the press below makes, from the closed forms (lib/rctable.py), as the file holds it.
expected="$shots/expected.csv"
python3 "$e2e_lib/rctable.py" csv "$expected"

# A user with a documents folder and Polish numeric settings.
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
unset XDG_DOCUMENTS_DIR
mkdir -p "$home/Documents"

"$program" &
pid=$!
main=$(wait_window '^Vorneta 1\.9$' 30) || fail "no main window"
read -r wx wy ww wh < <(geometry "$main")
window="${ww}x${wh}+${wx}+${wy}"
# The tab page's top-left corner on the screen: the window's contents start below the menu
# bar, the tab control at (8, 24) of them, its page inside the frame and below the tab strip.
# Every click aims at the middle of a control, so a few pixels either way do no harm.
tab_x=$((wx + 11))
tab_y=$((wy + 68))
page_bottom="777x200+${tab_x}+$((tab_y + 300))"   # sliders on the first tab, inputs on "Obwód RC"
grid="209x249+$((tab_x + 568))+$((tab_y + 224))"   # the RC tab's result grid
wait_drawn 0-main "$page_bottom" 10 || fail "the main window was not drawn"
focus_window "$main" 10 || fail "the main window did not take the keyboard focus"

# "Menu" by its access key, then "Obwód RC", the last item but one, with the arrow keys.
xdotool key --window "$main" alt+m
wait_changed 1-menu 0-main "$window" 10 || fail "Alt+M opened no menu"
xdotool key Up Up Return
wait_changed 1-rc-tab 0-main "$page_bottom" 10 || fail "the menu brought no other tab forward"

type_dc_charge
shot 2-typed                   # for the record: the table below shows what the program read
press_wykres
wait_changed 3-pressed 2-typed "$grid" 10 || fail "Wykres filled no table"

# "Zapis tabeli" opens the save dialog, $dialog; waits until it is drawn (screenshot $1, against
# the screenshot $2 from before) and has the keyboard focus. $3 tells the dialogs apart in messages.
open_dialog() {
  local dx dy dw dh
  click_tab $((648 + 37)) $((480 + 12))
  dialog=$(wait_dialog 10) || fail "no save dialog$3"
  read -r dx dy dw dh < <(geometry "$dialog")
  wait_changed "$1" "$2" "${dw}x${dh}+${dx}+${dy}" 10 || fail "the save dialog$3 was not drawn"
  focus_window "$dialog" 10 || fail "the save dialog$3 did not take the keyboard focus"
}

# "Zapis tabeli": the dialog opens in the documents folder with "Dzielony przecinkami" chosen;
# the name is typed without extension.
open_dialog 4-dialog 3-pressed ""
xdotool key ctrl+a
xdotool type --delay 20 "wyniki_rc"
xdotool key Return
wait_gone "$dialog" 10 || fail "the save dialog stayed open"
file="$home/Documents/wyniki_rc.csv"
# The program writes a temporary file and gives it the name when complete.
wait_until '[ -f "$file" ]' 10 || fail "no file $file; documents folder holds: $(ls -A "$home/Documents")"
shot 5-saved
cmp "$expected" "$file" || {
  diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$file") | head -20 >&2
  fail "the file differs from the table"
}
[ "$(ls -A "$home/Documents")" = "wyniki_rc.csv" ] || fail "other files beside the table: $(ls -A "$home/Documents")"

# A second "Zapis tabeli" offers the same name; confirming replaces the file without a question.
printf 'an earlier, longer content %.0s' $(seq 1 2000) >"$file"
open_dialog 6-dialog-again 5-saved " the second time"
xdotool key Return
wait_gone "$dialog" 10 || fail "the second save dialog stayed open (an overwrite question?)"
wait_until 'cmp -s "$expected" "$file"' 10 || fail "the second save did not replace the file with the table"

# A cancelled dialog changes nothing: looked at once the program has ended, after which it
# cannot change anything any more.
printf 'kept' >"$file"
shot 7-before-third
open_dialog 8-dialog-third 7-before-third " the third time"
xdotool key Escape
wait_gone "$dialog" 10 || fail "the cancelled dialog stayed open"
close_request "$main"
wait_ended "$pid" 15 || fail "the program did not end when its window was closed"
pid=
[ "$(cat "$file")" = kept ] || fail "a cancelled dialog changed the file"
[ "$(ls -A "$home/Documents")" = "wyniki_rc.csv" ] || fail "a cancelled dialog left files: $(ls -A "$home/Documents")"

echo "export.sh: ok"
