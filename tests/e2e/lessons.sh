#!/usr/bin/env bash
# Lesson files and the command line, with the real program under Xvfb:
#  1. --help and --version answer on the terminal without a display; an unknown option gets a
#     message and status 2, and no window.
#  2. `vorneta --no-splash lekcja.vorneta` brings the main window up with no splash screen, with
#     the lesson in it: Ctrl+S saves it back byte for byte the same (the lesson names every
#     control, in the order the program writes them).
#  3. A bad lesson on the command line: the error box over the main window, and the program goes
#     on and ends normally.
#  4. Installed (staged with DESTDIR), the package's MIME type and desktop entry make a lesson a
#     file of its own type that a double click in a file manager (`gio open`, the launcher file
#     managers use) opens through the entry's Exec line: the program starts, with its splash
#     screen, and shows the lesson.
# Usage: bash lessons.sh <path-to-vorneta>. Screenshots stay in $VORNETA_E2E_SHOTS (or a
# temporary folder, named on failure).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"
build=$(dirname "$program")

e2e_begin lessons --home
# A program a launcher started is not this shell's child: it is ended on the way out too.
launched=
trap 'status=$?; [ -z "$launched" ] || kill "$launched" 2>/dev/null || true; (exit $status); e2e_end' EXIT

# A lesson that sets every control, in the order the program writes them, with the power tab in
# front; texts with spaces, "=" and Polish letters.
lesson=$work/lekcja.vorneta
cat >"$lesson" <<'EOF'
# Vorneta 1
PageControl1=TabSheet4
TrackBar1=12
TrackBar2=33
TrackBar3=-7
TrackBar4=25
TrackBar5=47
TrackBar6=100
TrackBar7=10
TrackBar10=-123
TrackBar11=250
TrackBar12=15
TrackBar13=77
TrackBar14=99
TrackBar8=64
TrackBar9=35
TrackBar15=45
Czas=4,2
Napiecie=10
Rezystancja=1000
pojemnosc=0,001
CzasRC=0,06
RezystancjaRC=1000
PojemnoscRC=1E-5
Nap_PoczRC=0
Sklad_StalaRC=10
Sklad_ZmiennaRC= 5 
OkresRC=50
KatRC=ką = 1
EOF

# 1. The terminal answers.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --help) || fail "--help ended with status $?"
grep -qx 'Użycie: vorneta \[OPCJE\] \[PLIK_LEKCJI\]' <<<"$help" || fail "--help printed: $help"
grep -q -- '--no-splash' <<<"$help" || fail "--help does not name --no-splash: $help"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --version) || fail "--version ended with status $?"
[ "$version" = "Vorneta 1.9" ] || fail "--version printed '$version'"
status=0
timeout 30 "$program" --bez-sensu >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with status $status, not 2"
[ "$(head -1 "$work/err.txt")" = "vorneta: nieznana opcja „--bez-sensu”" ] ||
  fail "an unknown option said: $(cat "$work/err.txt")"
[ ! -s "$work/out.txt" ] || fail "an unknown option printed to standard output: $(cat "$work/out.txt")"

# The main window of the program $pid as it comes up; fails if the splash screen shows first
# while $2 is "no-splash".
main_window() {
  local deadline=$((SECONDS + 30)) id
  while [ $SECONDS -le "$deadline" ]; do
    if [ "$1" = no-splash ] && [ -n "$(visible '^Vorneta$')" ]; then
      fail "the splash screen showed with --no-splash"
    fi
    id=$(visible '^Vorneta 1\.9$')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no main window"
}

# Saves the lesson in the main window $1 with Ctrl+S under the name $2 (screenshots $3-*).
save_lesson() {
  local dialog
  saved=$2
  focus_window "$1" 10 || fail "the main window did not take the keyboard focus"
  xdotool key --window "$1" ctrl+s
  dialog=$(wait_dialog 10) || fail "Ctrl+S opened no save dialog"
  read -r dx dy dw dh < <(geometry "$dialog")
  wait_drawn "$3-dialog" "${dw}x${dh}+${dx}+${dy}" 10 || fail "the save dialog was not drawn"
  focus_window "$dialog" 10 || fail "the save dialog did not take the keyboard focus"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_gone "$dialog" 10 || fail "the save dialog stayed open"
  wait_until '[ -f "$saved" ]' 10 || fail "Ctrl+S wrote no file $saved"
}

# 2. Straight into the main window, with the lesson in it.
"$program" --no-splash "$lesson" >"$work/program.log" 2>&1 &
pid=$!
main=$(main_window no-splash)
read -r wx wy ww wh < <(geometry "$main")
wait_drawn 1-lesson "${ww}x$((wh / 2))+${wx}+$((wy + wh / 2))" 10 || fail "the main window was not drawn"
save_lesson "$main" "$work/kopia.vorneta" 2
cmp "$lesson" "$work/kopia.vorneta" || {
  diff "$lesson" "$work/kopia.vorneta" | head -20 >&2
  fail "the lesson saved back differs from the one opened"
}
close_and_expect_exit "$main" 15

# 3. A bad lesson: the error box over the main window; the program goes on.
printf '# Vorneta 1\nTrackBar1=5\nTrackBar99=1\n' >"$work/zla.vorneta"
"$program" --no-splash "$work/zla.vorneta" >"$work/program.log" 2>&1 &
pid=$!
box=$(wait_window '^Współpraca aplikacji z pomocą Windows$' 30) || fail "a bad lesson showed no error box"
main=$(wait_window '^Vorneta 1\.9$' 10) || fail "the error box came without the main window"
focus_window "$box" 10 || fail "the error box did not take the keyboard focus"
xdotool key Return
wait_gone "$box" 10 || fail "Enter did not close the error box"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the error box"
save_lesson "$main" "$work/po-bledzie.vorneta" 3
grep -qx 'TrackBar1=0' "$work/po-bledzie.vorneta" || fail "a bad lesson changed the window: $(head -3 "$work/po-bledzie.vorneta")"
close_and_expect_exit "$main" 15

# 4. Installed, a lesson is a file of its own type, and a double click opens it.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install failed: $(tail -5 "$work/install.log")"
prefix=$work/stage/usr
# What Debian's triggers do for the package.
export XDG_DATA_DIRS=$prefix/share:/usr/share PATH=$prefix/bin:$PATH
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
cp "$lesson" "$work/podwojne klikniecie"   # the type comes from the header too, not only from the name
for f in "$lesson" "$work/podwojne klikniecie"; do
  type=$(gio info -a standard::content-type "$f" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-vorneta-lesson ] || fail "$f is of type '$type'"
done
gio open "$lesson" >"$work/gio.log" 2>&1 || fail "gio open failed: $(cat "$work/gio.log")"
splash=$(wait_window '^Vorneta$' 30) || fail "the double click started no program"
launched=$(xdotool getwindowpid "$splash")
pid=$launched   # whose windows the dialog helpers look among
[ "$(readlink -f "/proc/$launched/exe")" = "$(readlink -f "$prefix/bin/vorneta")" ] ||
  fail "the double click started $(readlink -f "/proc/$launched/exe"), not the installed program"
main=$(main_window splash)
read -r wx wy ww wh < <(geometry "$main")
wait_drawn 4-double-click "${ww}x$((wh / 2))+${wx}+$((wy + wh / 2))" 10 || fail "the main window was not drawn"
save_lesson "$main" "$work/z-podwojnego.vorneta" 5
cmp "$lesson" "$work/z-podwojnego.vorneta" || fail "the double-clicked lesson did not open whole"
close_request "$main"
wait_ended "$launched" 15 || fail "the program did not end when its window was closed"
launched=
pid=

echo "lessons.sh: ok"
