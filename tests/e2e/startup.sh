#!/usr/bin/env bash
# The real program under Xvfb, driven as a user would: the lime splash screen first, after about
# five seconds the main window "Vorneta 1.9" with the splash gone, a slider moved with the
# keyboard, and the window closed by a close request, after which the program ends with status 0;
# then a second start whose splash screen is closed at once, which ends it without the main window.
# Usage: bash startup.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a
# temporary folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"

e2e_begin startup

# The splash screen's timer starts with the splash screen, after the exec and before it shows
# (the main window is built while the splash screen is on the screen): the main window comes no sooner than five seconds after the
# exec, and no later than five seconds and a little after the splash screen appeared. A slow
# start (a sanitizer build, a busy machine) delays the splash screen by up to a second, which
# moves neither bound; from the splash screen the main window takes 4.4 to 5.3 s either way.
earliest_ms=4500   # a coarse Qt timer may fire up to 5 % early
latest_ms=6000     # or late, and the main window has to be mapped
started=$(now_ms)
"$program" &
pid=$!

# 1. The splash screen: a 409 x 402 lime square.
splash=$(wait_window '^Vorneta$' 30) || fail "no splash screen"
splash_shown=$(now_ms)
read -r sx sy sw sh < <(geometry "$splash")
[ "$sw" = 409 ] && [ "$sh" = 402 ] || fail "splash is ${sw}x${sh}, not 409x402"
# Screenshots until the splash screen is drawn: lime at all four points.
lime() {
  local point px py
  for point in "3 200" "408 5" "200 401" "12 4"; do
    read -r px py <<<"$point"
    [ "$(pixel 1-splash $((sx + px)) $((sy + py)))" = "0,255,0" ] || { off="$px,$py"; return 1; }
  done
}
off=
wait_until 'shot 1-splash && lime' 4 || fail "splash not lime at $off"
if visible '^Vorneta 1\.9$' >/dev/null && [ -n "$(visible '^Vorneta 1\.9$')" ]; then
  fail "main window shown together with the splash"
fi

# 2. About five seconds later: the main window, exactly "Vorneta 1.9", and no splash.
main=$(wait_window '^Vorneta 1\.9$' 30) || fail "no main window"
main_shown=$(now_ms)
after_exec=$((main_shown - started))
after_splash=$((main_shown - splash_shown))
timing="main window ${after_exec} ms after the exec, ${after_splash} ms after the splash screen,"
timing+=" which showed $((splash_shown - started)) ms after the exec"
[ "$after_exec" -ge "$earliest_ms" ] && [ "$after_splash" -le "$latest_ms" ] ||
  fail "$timing; not about 5 s"
[ "$(xdotool getwindowname "$main")" = "Vorneta 1.9" ] || fail "caption is '$(xdotool getwindowname "$main")'"
[ -z "$(visible '^Vorneta$')" ] || fail "splash still visible"

# 3. A slider moved with the keyboard: the focus starts on the tab strip; Tab reaches the
# current slider of "Prawo Ohma", End moves it to its far end, and the readouts over the
# diagram follow. The diagram's area lies below the menu bar and the tab strip.
read -r mx my mw mh < <(geometry "$main")
window="${mw}x${mh}+${mx}+${my}"
diagram="560x360+$((mx + 24))+$((my + 80))"
wait_drawn 2-main "$diagram" 10 || fail "the first tab shows no diagram"
convert "$shots/2-main.png" -crop "$diagram" +repage "$shots/diagram-0.png"
focus_window "$main" 10 || fail "the main window did not take the keyboard focus"
xdotool key --window "$main" Tab
wait_changed 3-focus 2-main "$window" 10 || fail "Tab showed no focus on the slider"
xdotool key --window "$main" End
wait_changed 4-slider 3-focus "$diagram" 10 || fail "moving the slider changed no readout"
convert "$shots/3-focus.png" -crop "$diagram" +repage "$shots/diagram-1.png"
convert "$shots/4-slider.png" -crop "$diagram" +repage "$shots/diagram-2.png"

# 4. A close request to the main window ends the program with status 0.
close_and_expect_exit "$main" 15

# 5. Closing the splash screen before its timer ends the program without the main window.
"$program" &
pid=$!
splash=$(wait_window '^Vorneta$' 30) || fail "no splash screen on the second start"
close_request "$splash"
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null; do
  [ -z "$(visible '^Vorneta 1\.9$')" ] || fail "main window shown after the splash was closed"
  [ $SECONDS -le "$deadline" ] || fail "program still running after its splash screen was closed"
  sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "exit status $status after closing the splash screen"
echo "startup.sh: ok ($timing)"
