# Helpers the whole-program tests share: their start and end, their own X server, windows
# found by title, close requests, screenshots and screen pixels. Sourced by the scripts in
# tests/e2e, which keep their screenshots in $shots.

# Runs the calling script again under a fresh Xvfb whose screen is $1 (as 1024x768x24), with
# the remaining arguments; in that inner run it returns at once. The server does not reset when
# its last client leaves: while it resets it refuses a client now and then, such as a program
# started again right after the first one ended.
run_under_xvfb() {
  local screen=$1
  shift
  [ -n "${VORNETA_E2E_INNER:-}" ] && return 0
  # A random first display number: concurrent runs of xvfb-run -a may otherwise race for one.
  exec env VORNETA_E2E_INNER=1 xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 $screen -noreset" \
    bash "$0" "$@"
}

# This folder, where the tests' helpers lie.
e2e_lib=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

# Begins the whole-program test $1 (it names itself "$1.sh" in its messages), once it runs
# under its own X server:
#  - $work, a folder of its own for what the test makes: removed when the test passes, kept
#    when it fails; a test that runs itself again (in a D-Bus session of its own) keeps the
#    same folder and user in the run it execs;
#  - $shots, the screenshots' folder: $VORNETA_E2E_SHOTS, or $work/shots;
#  - with --home, a user of its own: HOME=$home, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
#    and XDG_RUNTIME_DIR, all under $work, so that neither the program's settings nor Assistant's
#    copy of the help touch the real user's, or another test's;
#  - $pid, for the program the script starts;
#  - fail MESSAGE, which takes the screenshot "failure", says what failed and where the
#    screenshots are (with the end of $work/program.log, where the program's output went there)
#    and ends the test with status 1;
#  - at the end, whatever the test started in the background and is still running (the
#    program, a checker, a window manager) is ended, with its children (Assistant).
e2e_begin() {
  e2e_name=$1
  work=${VORNETA_E2E_WORK:-$(mktemp -d)}
  export VORNETA_E2E_WORK=$work
  shots=${VORNETA_E2E_SHOTS:-$work/shots}
  mkdir -p "$shots"
  pid=
  if [ "${2:-}" = --home ]; then
    home=$work/home
    export HOME=$home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    export XDG_RUNTIME_DIR=$work/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
  fi
  trap e2e_end EXIT
}

fail() {
  shot failure 2>/dev/null || true
  echo "$e2e_name.sh: FAIL: $*" >&2
  echo "$e2e_name.sh: screenshots in $shots" >&2
  if [ -s "$work/program.log" ]; then
    echo "$e2e_name.sh: the program said:" >&2
    tail -20 "$work/program.log" >&2
  fi
  exit 1
}

e2e_end() {
  local status=$? job
  for job in $(jobs -pr); do
    pkill -P "$job" 2>/dev/null || true
    kill "$job" 2>/dev/null || true
  done
  if [ "$status" = 0 ]; then
    rm -rf "$work" || true
  fi
  exit "$status"
}

shot() { import -window root "$shots/$1.png"; }

# The colour of one screen pixel of a screenshot, as "r,g,b".
pixel() {
  convert "$shots/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Left, top, width and height of a window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                           /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# The first visible window whose title matches $1.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# Waits up to $2 seconds for a visible window whose title matches $1; prints its id.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -le "$deadline" ]; do
    id=$(visible "$1") && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for the window $1 to be no longer shown.
wait_gone() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -le "$deadline" ]; do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for the command $1 to succeed.
wait_until() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ $SECONDS -le "$deadline" ] || return 1
    sleep 0.2
  done
}

# Milliseconds since the epoch. EPOCHREALTIME writes the locale's decimal separator, so only
# its digits are taken: the microseconds.
now_ms() {
  local micro=${EPOCHREALTIME//[!0-9]/}
  echo $((10#$micro / 1000))
}

# Whether the region $3 of the screen (as WxH+X+Y) differs between the screenshots $1 and $2.
region_differs() {
  local difference
  difference=$(compare -metric AE "$shots/$1.png[$3]" "$shots/$2.png[$3]" null: 2>&1) && return 1
  [[ ${difference%% *} =~ ^[0-9]+$ ]] || { echo "compare: $difference" >&2; return 1; }
  [ "${difference%% *}" != 0 ]
}

# Takes the screenshot $1 again and again, up to $4 seconds, until its region $3 (as WxH+X+Y)
# differs from that region of the screenshot $2: a key or a click shows on the screen only
# once the program has handled it and drawn the result.
wait_changed() {
  local deadline=$((SECONDS + $4))
  while :; do
    shot "$1"
    region_differs "$2" "$1" "$3" && return 0
    [ $SECONDS -le "$deadline" ] || return 1
    sleep 0.1
  done
}

# Takes the screenshot $1 again and again, up to $3 seconds, until its region $2 (as WxH+X+Y)
# shows more than two colours: a window is mapped before the program has drawn it.
wait_drawn() {
  local deadline=$((SECONDS + $3))
  until shot "$1" && [ "$(convert "$shots/$1.png[$2]" -format %k info:)" -gt 2 ]; do
    [ $SECONDS -le "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits up to $2 seconds for the process $1 to end.
wait_ended() { wait_until "! kill -0 $1 2>/dev/null" "$2"; }

# Gives the window $1 the keyboard focus and waits, up to $2 seconds, until it has it; keys
# typed before then would go to another window.
focus_window() { timeout "$2" xdotool windowfocus --sync "$1" >/dev/null 2>&1; }

# A close request as a title-bar close button sends it: WM_DELETE_WINDOW.
close_request() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
window = int(sys.argv[1])
e = Event()
e.message.type = 33  # ClientMessage
e.message.window = window
e.message.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.message.format = 32
e.message.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
e.message.data[1] = 0  # CurrentTime
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
PY
}

# Closes the program's main window $1 as its close button does and expects the program $pid to
# end within $2 seconds with status 0.
close_and_expect_exit() {
  local status=0
  close_request "$1"
  wait_ended "$pid" "$2" || fail "program still running after its window was closed"
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "exit status $status"
}

# The visible windows of the program $pid other than its main window $main, one id a line.
others() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$id" != "$main" ] && echo "$id"
  done
  return 0
}
# Waits up to $1 seconds for a popup menu of the program (a window the window manager leaves
# alone); prints its id.
wait_menu() {
  local deadline=$((SECONDS + $1)) id
  while [ $SECONDS -le "$deadline" ]; do
    for id in $(others); do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Waits up to $1 seconds for a dialog of the program (a window with a title); prints its id.
wait_dialog() {
  local deadline=$((SECONDS + $1)) id
  while [ $SECONDS -le "$deadline" ]; do
    for id in $(others); do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' \
        && [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# The main window's content read off a screenshot, for the zoom tests. The first tab's diagram
# is a white picture 593 pixels wide at 100 %, whose upper rows hold nothing but white: its
# width tells the zoom, its left edge where the content stands.
#
# The first row, from the top, of a run of ten white pixels in the column $2 of screenshot $1.
white_top() {
  convert "$shots/$1.png" -crop "1x$(identify -format %h "$shots/$1.png")+$2+0" +repage -depth 8 txt:- |
    awk -F'[(,:)]' 'NR > 1 { white = ($4 == 255 && $5 == 255 && $6 == 255);
                            run = white ? run + 1 : 0; if (run == 10) { print $2 - 9; exit } }'
}
# The widest run of white pixels, and where it starts, in the rows $2 to $2 + $3 of screenshot
# $1: "width left".
white_run_at() {
  convert "$shots/$1.png" -crop "$(identify -format %w "$shots/$1.png")x$3+0+$2" +repage -depth 8 txt:- |
    awk -F'[(,:)]' 'NR > 1 { if ($2 != row) { row = $2; run = 0 }
                            white = ($4 == 255 && $5 == 255 && $6 == 255);
                            run = white ? run + 1 : 0; if (run > best) { best = run; left = $1 - run + 1 } }
                   END { print best + 0, left + 0 }'
}
# The diagram in screenshot $1, found in its column $2: "width left top", or nothing.
diagram_at() {
  local top width left
  top=$(white_top "$1" "$2")
  [ -n "$top" ] || return 1
  read -r width left < <(white_run_at "$1" "$top" 12)
  echo "$width $left $top"
}
