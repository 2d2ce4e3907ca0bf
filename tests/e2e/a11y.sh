#!/usr/bin/env bash
# The real program under Xvfb as a screen reader meets it: in a D-Bus session of its own with the
# AT-SPI registry, a11y.py walks the program's accessibility tree and drives it with keys alone
# (names of every focusable control, sliders' value texts with units, no grouping frame, the tabs
# with their places, a slider moved by key, its readouts and its step announced, "Wykres" on both
# transient tabs and its result announced, each edit box's focus told before its caret, a
# reading, a saved table, the error box); then a close request ends the program with status 0.
# What Orca itself says is heard in orca.sh.
# Usage: bash a11y.sh <path-to-vorneta>. Needs at-spi2-core, dbus-bin and python3-pyatspi.
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
source "$here/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"
# A session bus of its own, which the accessibility bus and registry start on and end with.
if [ -z "${VORNETA_A11Y_SESSION:-}" ]; then
  exec env VORNETA_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

e2e_begin a11y --home

# A user with a documents folder and Polish settings, whose desktop asks for accessibility.
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset XDG_DOCUMENTS_DIR
mkdir -p "$home/Documents"

# The checker listens before the program starts; the program ends once it is through.
ready="$home/listening"
/usr/bin/python3 "$here/a11y.py" "$ready" "$home/Documents" &  # Debian's python3, with pyatspi
checker=$!
wait_until '[ -e "$ready" ] || ! kill -0 $checker 2>/dev/null' 30 || fail "the checker did not start listening"
[ -e "$ready" ] || fail "the checker ended before it listened"
"$program" &
pid=$!
status=0
wait "$checker" || status=$?
[ "$status" = 0 ] || fail "see above"
main=$(visible '^Vorneta 1\.9$')
[ -n "$main" ] || fail "no main window at the end"
close_and_expect_exit "$main" 15
echo "a11y.sh: ok"
