#!/usr/bin/env bash
# Installing: `cmake --install` into a staging folder (DESTDIR) puts the program, its help, the
# desktop entry and the icons where they belong; the installed tree, moved away from where it
# was staged, runs under Xvfb on its own: it starts, finds its help beside itself (not the build
# folder's), and ends cleanly. Then the Debian package: its files lie where its desktop entry
# says, lesson files have their MIME type, and it depends on what the program needs at run time.
# Usage: bash install.sh <path-to-vorneta> (the program in its build folder).
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/lib/x11.bash"
program=$(readlink -f "$1")
run_under_xvfb 1280x1024x24 "$program"
build=$(dirname "$program")
project=$(readlink -f "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../..")

e2e_begin install --home

# Checks an installed tree under $1 (the prefix): every file in its place, the desktop entry's
# program and icon present.
check_tree() {
  local prefix=$1 size entry
  [ -x "$prefix/bin/vorneta" ] || fail "no program in $prefix/bin"
  for f in vorneta.qhc vorneta.qch; do
    [ -s "$prefix/share/vorneta/help/$f" ] || fail "no $f in $prefix/share/vorneta/help"
  done
  # The page, once `make web` has built it (`make test` and `make package` do, first).
  if [ -s "$project/build-web/vorneta.html" ]; then
    cmp -s "$project/build-web/vorneta.html" "$prefix/share/vorneta/web/vorneta.html" ||
      fail "the page is not in $prefix/share/vorneta/web"
  fi
  entry=$prefix/share/applications/vorneta.desktop
  [ -f "$entry" ] || fail "no desktop entry"
  desktop-file-validate "$entry" >/dev/null || fail "the desktop entry is not valid: $(desktop-file-validate "$entry")"
  grep -qx 'Type=Application' "$entry" || fail "the desktop entry is no application"
  grep -qx 'Name=Vorneta' "$entry" || fail "the desktop entry has no name"
  grep -q '^Comment=.*obwodów' "$entry" || fail "the desktop entry has no Polish comment"
  grep -qx 'Categories=Education;Science;' "$entry" || fail "the desktop entry's categories"
  # Lesson files: their MIME type for shared-mime-info, and the entry that opens them.
  grep -q 'type="application/x-vorneta-lesson"' "$prefix/share/mime/packages/vorneta.xml" ||
    fail "no MIME type for lesson files in $prefix/share/mime/packages"
  grep -qx 'MimeType=application/x-vorneta-lesson;' "$entry" || fail "the desktop entry does not open lessons"
  grep -qx 'Exec=vorneta %f' "$entry" || fail "the desktop entry does not pass the file it opens"
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$prefix/bin/$exec" ] || fail "the desktop entry runs '$exec', which is not in $prefix/bin"
  for size in 16 32 48 64 128 256; do
    local png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size} px icon '$icon'"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size} px icon has another size"
  done
  # Each size is drawn anew, not one picture scaled: the 16 px icon is not the 256 px one shrunk.
  local scaled
  scaled=$(convert "$prefix/share/icons/hicolor/256x256/apps/$icon.png" -resize 16x16 png:- |
           compare -metric AE - "$prefix/share/icons/hicolor/16x16/apps/$icon.png" null: 2>&1 || true)
  [ "$scaled" != "0" ] || fail "the 16 px icon is the 256 px icon scaled"
}

# 1. Install into a staging folder and check the tree.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr --strip >"$work/install.log" ||
  fail "cmake --install failed: $(tail -5 "$work/install.log")"
check_tree "$work/stage/usr"
# The program must not look for its help in the build folder. (A sanitizer build names its
# generated sources, in the build folder, in its reports; those are no files it opens.)
for made in "$build/help" "$build/icons"; do
  if grep -a -q -F "$made" "$work/stage/usr/bin/vorneta"; then
    fail "the installed program holds the path $made"
  fi
done

# 2. Move the installed tree away and run it there: splash, main window, F1, Koniec.
mkdir -p "$work/elsewhere"
mv "$work/stage/usr" "$work/elsewhere/usr"
prefix=$work/elsewhere/usr
"$prefix/bin/vorneta" >"$work/program.log" 2>&1 &
pid=$!
window=$(wait_window '^Vorneta 1\.9$' 30) || fail "the installed program showed no main window"
read -r wx wy ww wh < <(geometry "$window")
wait_drawn 1-main "${ww}x$((wh / 2))+${wx}+$((wy + wh / 2))" 10 ||
  fail "the installed program's main window was not drawn"
focus_window "$window" 10 || fail "the main window did not take the keyboard focus"
xdotool key F1
wait_until '[ -n "$(pgrep -P "$pid" -x assistant)" ]' 10 || fail "F1 started no help viewer"
viewer=$(pgrep -P "$pid" -x assistant | head -1)
args=$(tr '\0' ' ' < "/proc/$viewer/cmdline")
case "$args" in
  *"-collectionFile $prefix/share/vorneta/help/vorneta.qhc "*) ;;
  *) fail "the installed program's help is not its own: $args" ;;
esac
wait_until '[ -n "$(xdotool search --onlyvisible --pid "$viewer" 2>/dev/null | head -1)" ]' 20 ||
  fail "the help window did not appear"
help=$(xdotool search --onlyvisible --pid "$viewer" 2>/dev/null | head -1)
read -r hx hy hw hh < <(geometry "$help")
wait_drawn 2-help "${hw}x${hh}+${hx}+${hy}" 20 || fail "the help window was not drawn"
kill -0 "$viewer" 2>/dev/null || fail "the help viewer died"
wait_until '[ -f "$XDG_DATA_HOME/vorneta/pomoc/vorneta.qhc" ]' 10 ||
  fail "Assistant did not take the installed collection"
focus_window "$window" 10 || fail "the main window did not take the keyboard focus back"
shot 3-main-again
xdotool key alt+m
wait_changed 4-menu 3-main-again "${ww}x${wh}+${wx}+${wy}" 10 || fail "Alt+M opened no menu"
kill -0 "$viewer" 2>/dev/null || fail "the help viewer died"
xdotool key k
wait_ended "$pid" 15 || fail "the installed program did not end on Koniec"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"
pid=
wait_ended "$viewer" 10 || fail "the help viewer outlived the program"

# 3. The Debian package of the same build.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/vorneta_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no vorneta_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n \
         assistant-qt6 libqt6sql6-sqlite fonts-wine fonts-liberation shared-mime-info; do
  case ", $depends," in *", $p"[,\ ]*) ;; *) fail "the package does not depend on $p: $depends" ;; esac
done
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"

echo "install.sh: OK"
