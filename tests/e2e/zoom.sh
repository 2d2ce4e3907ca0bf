#!/usr/bin/env bash
# The main window's zoom driven by its keys, under a window manager (a window goes full screen
# only with one): Ctrl+plus grows the window, its content and its menu bar by a step, Ctrl+0
# brings them back, F11 shows the content full screen at the largest zoom that fits, centred,
# and F11 again restores the window at the zoom it had; the zoom chosen last is there again at
# the next start. Each step waits, up to a deadline, for the very condition it checks.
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

# Waits for the window's client size at $1 %: the content's 800 x 563 zoomed, and the menu bar,
# which grows with the zoom to between its 100-% height and that zoomed (and a pixel).
wait_zoomed() {
  local percent=$1 want_w=$(((800 * $1 + 50) / 100)) want_h=$(((563 * $1 + 50) / 100))
  zoomed_size() {
    local w h
    read -r _ _ w h < <(geometry "$main")
    [ $((w - want_w)) -le 1 ] && [ $((want_w - w)) -le 1 ] &&
      [ "$h" -ge $((want_h + menu)) ] && [ "$h" -le $((want_h + (menu * percent + 99) / 100 + 1)) ]
  }
  wait_until zoomed_size 10
}

start
read -r x0 y0 w0 h0 < <(geometry "$main")
menu=$((h0 - 563))
[ "$w0" = 800 ] || fail "the window starts ${w0} pixels wide, not 800"
wait_drawn start "${w0}x${h0}+${x0}+${y0}" 10 || fail "the main window is not drawn"

# Ctrl+plus: 125 %, the window grows with its content. The screenshot may come between the
# window's growth and the diagram's redraw, so it is taken again until the diagram is as wide as
# 125 % makes it (593 x 1.25), up to a deadline.
xdotool key --window "$main" ctrl+plus
wait_zoomed 125 || fail "after Ctrl+plus the window is $(size), not 1000 x 704 and a menu bar"
read -r x1 y1 w1 h1 < <(geometry "$main")
run=0
diagram_zoomed() {
  local top
  shot zoomed && read -r run _ top < <(diagram_at zoomed $((x1 + 300))) && [ "$run" -ge 738 ] && [ "$run" -le 744 ]
}
wait_until diagram_zoomed 10 || fail "the diagram is ${run} pixels wide at 125 %, not 741"

# Ctrl+0: back to 100 %.
xdotool key --window "$main" ctrl+0
wait_size "800x$h0" || fail "after Ctrl+0 the window is $(size), not 800x$h0"

# Ctrl+plus again, so that leaving full screen has a zoom other than 100 % to give back.
xdotool key --window "$main" ctrl+plus
wait_zoomed 125 || fail "after Ctrl+plus the window is $(size), not 1000 x 704 and a menu bar"
read -r _ _ w125 h125 < <(geometry "$main")

# F11: full screen at the largest zoom at which 793 x 561 and the menu bar fit 1600 x 1200: the
# width sets it, 1600 / 793 (2.018), and the diagram is 593 x 2.018 = 1196 wide, starting
# 18 x 2.018 = 36 pixels from the screen's left edge.
xdotool key --window "$main" F11
wait_size "1600x1200" || fail "after F11 the window is $(size), not the whole screen"
left=0 run=0
full_and_centred() {
  local top
  shot full && read -r run left top < <(diagram_at full 500) &&
    [ "$run" -ge 1192 ] && [ "$run" -le 1198 ] && [ "$left" -ge 34 ] && [ "$left" -le 38 ]
}
wait_until full_and_centred 10 ||
  fail "full screen shows the diagram ${run} pixels wide from x ${left}, not 1196 from 36 (1600 / 793, centred)"

# F11 again: the window and the zoom from before, 125 %.
xdotool key --window "$main" F11
wait_size "${w125}x$h125" || fail "after leaving full screen the window is $(size), not ${w125}x$h125"

# The zoom chosen last (not full screen's) comes back at the next start.
close_and_expect_exit "$main" 10
start
wait_size "${w125}x$h125" || fail "the next start shows $(size), not the remembered 125 %"
close_and_expect_exit "$main" 10
echo "zoom.sh: ok"
