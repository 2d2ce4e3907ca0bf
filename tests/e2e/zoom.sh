#!/usr/bin/env bash
# The main window's zoom driven by its keys, under a window manager (a window goes full screen
# only with one): Ctrl+plus grows the window and its content by a step, Ctrl+0 brings them back,
# F11 shows the content full screen at the largest step that fits, centred, and F11 again
# restores the window at the zoom it had; the zoom chosen last is there again at the next start.
# Usage: bash zoom.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a temporary
# folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 1600x1200x24 "$program"

e2e_begin zoom --home

# Openbox with its built-in settings; it puts a window full screen when asked to. The program
# starts once Openbox manages the screen.
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 10 ||
  fail "the window manager did not start"

start() {
  "$program" &
  pid=$!
  main=$(wait_window '^Vorneta 1\.9$' 30) || fail "no main window"
  focus_window "$main" 10 || fail "the main window does not take the focus"
}

size() { geometry "$main" | awk '{print $3 "x" $4}'; }

# Waits for the window's client size to become $1 (as WxH, give or take a pixel each way).
wait_size() {
  local want_w=${1%x*} want_h=${1#*x}
  near() {
    local w h
    read -r _ _ w h < <(geometry "$main")
    [ $((w - want_w)) -le 1 ] && [ $((want_w - w)) -le 1 ] && [ $((h - want_h)) -le 1 ] && [ $((want_h - h)) -le 1 ]
  }
  wait_until near 10
}

# The widest run of white pixels in the rows $2 to $2 + 40 of a screenshot: the diagram's
# picture, whose upper rows hold nothing but white.
white_run() {
  convert "$shots/$1.png" -crop "1600x41+0+$2" +repage -depth 8 txt:- |
    awk -F'[(,:)]' 'NR > 1 { split($1, at, ","); if (at[2] != row) { row = at[2]; run = 0 }
                            white = ($4 == 255 && $5 == 255 && $6 == 255);
                            run = white ? run + 1 : 0; if (run > best) best = run }
                   END { print best + 0 }'
}

start
read -r x0 y0 w0 h0 < <(geometry "$main")
menu=$((h0 - 563))
[ "$w0" = 800 ] || fail "the window starts ${w0} pixels wide, not 800"
wait_drawn start "${w0}x${h0}+${x0}+${y0}" 10 || fail "the main window is not drawn"

# Ctrl+plus: 125 %, the window grows with its content.
xdotool key --window "$main" ctrl+plus
wait_size "1000x$((704 + menu))" || fail "after Ctrl+plus the window is $(size), not 1000x$((704 + menu))"
read -r x1 y1 w1 h1 < <(geometry "$main")
wait_changed zoomed start "${w1}x$((h1 - menu))+${x1}+$((y1 + menu))" 10 || fail "the content did not change"
run=$(white_run zoomed $((y1 + menu + 80)))
[ "$run" -ge 738 ] && [ "$run" -le 744 ] || fail "the diagram is ${run} pixels wide at 125 %, not 741"

# Ctrl+0: back to 100 %.
xdotool key --window "$main" ctrl+0
wait_size "800x$h0" || fail "after Ctrl+0 the window is $(size), not 800x$h0"

# Ctrl+plus again, so that leaving full screen has a zoom other than 100 % to give back.
xdotool key --window "$main" ctrl+plus
wait_size "1000x$((704 + menu))" || fail "after Ctrl+plus the window is $(size), not 1000x$((704 + menu))"

# F11: full screen; 793 x 561 at 200 % is 1586 x 1122, which fits 1600 x 1200 without the menu bar.
xdotool key --window "$main" F11
wait_size "1600x1200" || fail "after F11 the window is $(size), not the whole screen"
# Centred: the diagram starts (1600 - 1586) / 2 = 7 pixels plus its own 2 x 18 from the left.
diagram_left() {
  convert "$shots/full.png" -crop "1600x1+0+170" +repage -depth 8 txt:- |
    awk -F'[(,:)]' 'NR > 1 && !found && $4 == 255 && $5 == 255 && $6 == 255 { split($1, at, ","); print at[1]; found = 1 }'
}
full_and_centred() {
  shot full && [ "$(white_run full 150)" -ge 1180 ] && left=$(diagram_left) && [ "$left" -ge 40 ] && [ "$left" -le 46 ]
}
left=
wait_until full_and_centred 10 ||
  fail "full screen shows the diagram $(white_run full 150) pixels wide from x ${left}, not 1186 from about 43 (200 %, centred)"

# F11 again: the window and the zoom from before, 125 %.
xdotool key --window "$main" F11
wait_size "1000x$((704 + menu))" || fail "after leaving full screen the window is $(size), not 1000x$((704 + menu))"

# The zoom chosen last (not full screen's) comes back at the next start.
close_and_expect_exit "$main" 10
start
wait_size "1000x$((704 + menu))" || fail "the next start shows $(size), not the remembered 125 %"
close_and_expect_exit "$main" 10
echo "zoom.sh: ok"
