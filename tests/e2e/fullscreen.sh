#!/usr/bin/env bash
# Full screen on a projector's screen, 1920x1080 and 1280x1024 in turn, under a window manager:
#  1. F11 fills the screen: the content takes the largest zoom at which it and the menu bar fit
#     (any factor, not only a zoom step), and stands in the middle;
#  2. Ctrl+plus on a screen the content fills scrolls the content and keeps the window on it;
#  3. F11 again gives back the zoom from before and the window's place;
#  4. Ctrl+plus in a window grows it only as far as the screen, frame included.
# Each step waits, up to a deadline, for the very condition it checks.
# Usage: bash fullscreen.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a
# temporary folder, named on failure).
set -euo pipefail

if [ -z "${VORNETA_E2E_INNER:-}" ] && [ -z "${FULLSCREEN_SCREEN:-}" ]; then
  for screen in 1920x1080 1280x1024; do
    FULLSCREEN_SCREEN=$screen bash "$0" "$@" || exit 1
  done
  exit 0
fi

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb "${FULLSCREEN_SCREEN}x24" "$program"

e2e_begin "fullscreen-$FULLSCREEN_SCREEN" --home
screen_w=${FULLSCREEN_SCREEN%x*}
screen_h=${FULLSCREEN_SCREEN#*x}
if [ -n "${VORNETA_E2E_SHOTS:-}" ]; then
  shots=$VORNETA_E2E_SHOTS/$FULLSCREEN_SCREEN
  mkdir -p "$shots"
fi

openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 10 ||
  fail "the window manager did not start"

"$program" >"$work/program.log" 2>&1 &
pid=$!
main=$(wait_window '^Vorneta 1\.9$' 30) || fail "no main window"
focus_window "$main" 10 || fail "the main window does not take the keyboard focus"

# The window's frame as the window manager draws it: "left top width height".
frame() {
  local id=$main
  # Openbox puts the window into a frame window of its own, its parent.
  local parent
  parent=$(xwininfo -id "$main" -children 2>/dev/null | awk '/Parent window id:/{print $4}')
  [ -n "$parent" ] && [ "$parent" != "$(xwininfo -root | awk '/Window id:/{print $4}')" ] && id=$parent
  geometry "$id"
}
read -r x0 y0 w0 h0 < <(geometry "$main")
menu=$((h0 - 563))
wait_drawn start "${w0}x${h0}+${x0}+${y0}" 10 || fail "the main window is not drawn"

# The window somewhere of its own, and 125 %: the place and the zoom that leaving full screen
# gives back.
centred=$(frame | cut -d' ' -f1-2)
xdotool windowmove "$main" 60 40
wait_until '[ "$(frame | cut -d" " -f1-2)" != "$centred" ]' 10 || fail "the window did not move from $centred"
xdotool key --window "$main" ctrl+plus
at_125() {
  read -r _ _ w h < <(geometry "$main")
  [ "$w" = 1000 ] && [ "$h" -ge $((704 + menu)) ] && [ "$h" -le $((704 + menu * 125 / 100 + 2)) ]
}
wait_until at_125 10 || fail "after Ctrl+plus the window is $(geometry "$main"), not 1000 wide at 125 %"
read -r px py pw ph < <(frame)
read -r _ _ cw ch < <(geometry "$main")

# 1. F11: the zoom at which 793 x 561 and a menu bar as much taller as the zoom fit the screen,
#    as a thousandth; the diagram (593 wide at 100 %) is that much wider, give or take 1 %.
xdotool key --window "$main" F11
expected=$(awk -v w="$screen_w" -v h="$screen_h" -v m="$menu" \
  'BEGIN { z = w / 793; if (h / (561 + m) < z) z = h / (561 + m); if (z > 3) z = 3; printf "%d", z * 1000 }')
column=$((screen_w / 3))
width=0 left=0
filled() {
  local top
  shot full || return 1
  read -r width left top < <(diagram_at full "$column") || return 1
  local want=$((593 * expected / 1000)) content=$((793 * width / 593))
  # As wide as the zoom makes it, and centred: the diagram starts 18 of the 793 in.
  [ $((width - want)) -le $((want / 100 + 2)) ] && [ $((want - width)) -le $((want / 100 + 2)) ] &&
    [ $((left - (screen_w - content) / 2 - 18 * width / 593)) -le $((screen_w / 100)) ] &&
    [ $(((screen_w - content) / 2 + 18 * width / 593 - left)) -le $((screen_w / 100)) ]
}
wait_until filled 10 ||
  fail "full screen shows the diagram ${width} wide from x ${left}, not $((593 * expected / 1000)) (zoom $expected/1000) centred"
[ "$(geometry "$main" | cut -d' ' -f3-4)" = "$screen_w $screen_h" ] || fail "full screen is $(geometry "$main")"

# 2. Ctrl+plus on full screen: a step larger, which no longer fits; the window stays the
#    screen, and the diagram grows.
xdotool key --window "$main" ctrl+plus
grown() { shot grown && read -r w _ _ < <(diagram_at grown "$column") && [ "$w" -gt $((width + width / 20)) ]; }
wait_until grown 10 || fail "Ctrl+plus on full screen did not zoom the content further"
[ "$(geometry "$main" | cut -d' ' -f3-4)" = "$screen_w $screen_h" ] || fail "Ctrl+plus moved full screen: $(geometry "$main")"

# 3. F11 again: 125 % and the window's place from before.
xdotool key --window "$main" F11
back() { [ "$(frame)" = "$px $py $pw $ph" ] && [ "$(geometry "$main" | cut -d' ' -f3-4)" = "$cw $ch" ]; }
wait_until back 10 || fail "after leaving full screen the window is $(frame) (client $(geometry "$main")), not $px $py $pw $ph"

# 4. Ctrl+plus up to 300 %: the window grows to the screen's free area at the most, its frame
#    included, and the content scrolls inside it.
for _ in 1 2 3 4; do xdotool key --window "$main" ctrl+plus; done
on_screen() {
  local x y w h
  read -r x y w h < <(frame)
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] &&
    [ "$w" -ge $((screen_w - 2)) ]
}
wait_until on_screen 10 || fail "at 300 % the window's frame is $(frame), not within ${screen_w}x${screen_h}"
shot largest
close_and_expect_exit "$main" 10
echo "fullscreen.sh ($FULLSCREEN_SCREEN): ok"
