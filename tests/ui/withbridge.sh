#!/usr/bin/env bash
# Runs the widget tests with Qt's bridge to assistive technology active, as a screen reader's
# user has it: on the X platform under a virtual X server of its own, in a D-Bus session of its
# own whose accessibility bus is up before the tests start (Qt's bridge only comes up once that
# bus is there), with a runtime folder of its own for the bus's socket.
# Usage: bash withbridge.sh <ui_tests> [its arguments]
set -euo pipefail

if [ -z "${VORNETA_BRIDGE_INNER:-}" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  status=0
  XDG_RUNTIME_DIR=$runtime VORNETA_BRIDGE_INNER=1 \
    xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1024x768x24 -noreset" \
    dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
