#!/usr/bin/env bash
# The real program with a real screen reader: Orca, in a D-Bus session of its own with its own
# accessibility bus, speaking through speech-dispatcher to a null audio output, with the program
# driven by keys alone (and the mouse where a step asks for it) under the Openbox window manager.
# What Orca says is read from its debug file ("SPEECH OUTPUT: '…'"), each line waited for with a
# deadline before the next key:
#  1. Tab through every control of every tab: its name, with its unit where it has one;
#  2. a slider's step by key, wheel and click: the setting with its unit and the decimal comma,
#     and the readings the step changed;
#  3. the tab shown at the start, and a tab chosen by Ctrl+Tab, a click or the menu: its name and
#     place ("Obwód RC, 6 z 6"), then the control its page gives the focus;
#  4. a press of "Wykres" (Enter in an edit box, Enter and the space bar on the button): the plot's
#     description; a failed press: its message once, then the edit box where the user was;
#  5. no container that only groups controls is spoken;
#  6. the plot cursor's step: the sample's time and values;
#  7. Enter on "Zapis tabeli": its dialog.
# Then a close request ends the program with status 0.
# Usage: bash orca.sh <path-to-vorneta>. Needs orca, speech-dispatcher with espeak-ng, libao,
# at-spi2-core, dbus-bin, openbox and xdotool.
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
source "$here/lib/x11.bash"
source "$here/lib/orca.bash"
program=$(readlink -f "$1")
run_under_xvfb 1024x768x24 "$program"

e2e_begin orca --home
# A D-Bus session of its own, begun as the test's user so that the accessibility bus it starts
# keeps its socket in the test's runtime folder.
if [ -z "${VORNETA_ORCA_SESSION:-}" ]; then
  exec env VORNETA_ORCA_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A window manager gives the main window the focus back when a dialog closes.
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 30 ||
  fail "the window manager did not start"
start_orca 90

# 3. The start: the tab strip has the focus, and says its tab and the tab's place.
"$program" >"$work/program.log" 2>&1 &
pid=$!
main=$(wait_window '^Vorneta 1\.9$' 60) || fail "no main window"
hear -x "Prawo Ohma, 1 z 6 zakładka strony." 90

# 1 and 5. Every control of every tab, Tab after Tab from the tab strip and back to it; Ctrl+Tab
# on the strip brings the next tab.
value='^(-?[0-9]+(,[0-9]+)? (A|V|Ω)\.|[0-9]+°)$'  # a period after a letter only
tabs=("Prawo Ohma" "I prawo Kirchhoffa" "II prawo Kirchhoffa" "Pomiar mocy" "Ładowanie kondensatora" "Obwód RC")
controls=(
  "suwak|Regulacja prądu;suwak|Regulacja rezystancji"
  "suwak|Regulacja prądu J1;suwak|Regulacja prądu J2;suwak|Regulacja rezystancji R1;suwak|Regulacja rezystancji R2;suwak|Regulacja rezystancji R3"
  "suwak|Regulacja napięcia U1;suwak|Regulacja napięcia U2;suwak|Regulacja rezystancji R1;suwak|Regulacja rezystancji R2;suwak|Regulacja rezystancji R3"
  "suwak|Regulacja siły elektromotorycznej;suwak|Regulacja rezystancji;suwak|Przesunięcie fazowe"
  "napis|Czas ładowania [s];napis|Napięcie U [V];napis|Rezystancja R [Ω];napis|Pojemność C [F];przycisk|Wykres;przycisk|Zapis tabeli;wykres|Wykres ładowania kondensatora;tabela|Tabela wyników ładowania kondensatora"
  "napis|Czas symulacji [s];napis|Rezystancja R [Ω];napis|Pojemność C [F];napis|Nap. początkowe na C [V];napis|Składowa stała [ V ];napis|Składowa zmienna [V];napis|Okres napięcia [Hz];napis|Kąt napięcia [deg];przycisk|Wykres;przycisk|Zapis tabeli;wykres|Wykres napięć w obwodzie RC;tabela|Tabela wyników obwodu RC"
)
for page in 0 1 2 3 4 5; do
  IFS=';' read -r -a walk <<<"${controls[$page]}"
  for control in "${walk[@]}"; do
    role=${control%%|*} name=${control#*|}
    press Tab
    case $role in
      suwak) hear -p "$name suwak" && hear -e "$value" ;;               # the value text with its unit
      napis) hear -p "$name napis" && hear -e '[Jj]ednostka: .* \(.+\)' ;; # the unit in words
      tabela) hear -x "$name." ;;
      *) hear -x "$name $role." ;;
    esac
  done
  press Tab
  hear -x "${tabs[$page]}, $((page + 1)) z 6 zakładka strony."
  if [ "$page" -lt 5 ]; then
    press ctrl+Tab
    hear -x "${tabs[$((page + 1))]}, $((page + 2)) z 6 zakładka strony."
  fi
done

# 3. The menu from an edit box of "Obwód RC": "Prawo Ohma" said, then the slider its page had the
# focus on (the last one of the walk). The menu is opened by a click on its title, its items
# chosen by keys: Orca answers Qt's question about each key in its own time, and Alt+M may then
# reach the program with its Alt let go first, which closes the menu it opened.
read -r wx wy _ _ < <(geometry "$main")
open_menu() { xdotool mousemove $((wx + 22)) $((wy + 10)) click 1; }
press Tab
hear -p "Czas symulacji [s] napis"
open_menu
press Down
hear -x "Prawo Ohma."
press Return
hear -x "Prawo Ohma, 1 z 6."
hear -p "Regulacja rezystancji suwak"

# 2. Steps of the sliders: Page Up, a key, the wheel over the other slider, a click in a channel.
press Page_Up
hear -x "0,2 Ω."
press shift+Tab
hear -p "Regulacja prądu suwak"
press Right
hear -x "0,1 A; Woltomierz U: 0,02 V."
# The tab page's top-left corner on the screen, about: the sliders are 33 pixels high.
tab_x=$((wx + 11)) tab_y=$((wy + 68))
xdotool mousemove $((tab_x + 580)) $((tab_y + 448)) click 4 # the wheel over "Regulacja rezystancji"
hear -x "Regulacja rezystancji: 0,4 Ω; Woltomierz U: 0,04 V."
xdotool mousemove $((tab_x + 356)) $((tab_y + 444)) click 1 # right of the current's thumb: a page up
hear -x "0,3 A; Woltomierz U: 0,12 V."

# 3. Ctrl+Tab from a slider, and a click on a tab: each page gives the focus back to the control
# it had.
press ctrl+Tab
hear -x "I prawo Kirchhoffa, 2 z 6."
hear -p "Regulacja rezystancji R3 suwak"
xdotool mousemove $((tab_x + 348)) $((tab_y - 13)) click 1 # "Pomiar mocy"
hear -x "Pomiar mocy, 4 z 6."
hear -p "Przesunięcie fazowe suwak"

# 4 and 7. "Obwód RC" from the menu; its inputs typed, Enter in the last one presses "Wykres".
open_menu
press Up Up
hear -x "Obwód RC."
press Return
hear -x "Obwód RC, 6 z 6."
hear -p "Czas symulacji [s] napis"
inputs=("1" "1000" "0,0001" "0" "10" "0" "50")
next=("Rezystancja R [Ω]" "Pojemność C [F]" "Nap. początkowe na C [V]" "Składowa stała [ V ]" "Składowa zmienna [V]"
  "Okres napięcia [Hz]" "Kąt napięcia [deg]")
for i in "${!inputs[@]}"; do
  press ctrl+a
  xdotool type --delay 30 "${inputs[$i]}"
  press Tab
  hear -p "${next[$i]} napis"
done
press ctrl+a
xdotool type --delay 30 "0"
described="Napięcia w obwodzie RC w ciągu 1 s: napięcie źródła Uz (krzywa niebieska) w zakresie od 10,000000 do 10,000000 V"
press Return
hear -p "$described"
press Tab
hear -x "Wykres przycisk."
press Return
hear -p "$described"
press space
hear -p "$described"
press Tab
hear -x "Zapis tabeli przycisk."
press Return
hear -x "Zachowaj jako okno dialogowe."
press Escape
hear -x "Zapis tabeli przycisk."

# 6. The plot cursor, from the keyboard.
press Tab
hear -x "Wykres napięć w obwodzie RC wykres."
press Right
hear -x "t = 0,002380 s; Uz = 10,000000 V; Uc = 0,235000 V; Ur = 9,760000 V."
press End
hear -e '^t = 1,000000 s; Uz = 10,000000 V; Uc = [0-9,]+ V; Ur = [0-9,]+ V\.$'

# 4. A press that fails: the message once, then the edit box the user was in.
press shift+Tab shift+Tab shift+Tab
hear -p "Kąt napięcia [deg] napis"
press ctrl+a
xdotool type --delay 30 "x"
before=$heard
press Return
hear -x "alarm Współpraca aplikacji z pomocą Windows: 'x' is not a valid floating point value."
hear -x "OK przycisk."
[ "$(count_said "$before" "is not a valid floating point value")" = 1 ] || fail "the message was said more than once"
press Return
hear -p "Kąt napięcia [deg] napis"

# 5. No container that only groups controls was ever spoken: none by its kind alone.
containers=$(spoken_after 0 | cut -f2 | grep -xE '(obszar warstwowy|ramka|panel|wypełniacz|przewijany panel)\.?' || true)
[ -z "$containers" ] || fail "Orca spoke containers: $containers"

close_and_expect_exit "$main" 30
echo "orca.sh: ok"
