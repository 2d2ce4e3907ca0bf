# Mouse and keyboard on the "Obwód RC" tab of the running program, whose page's top-left corner
# on the screen is ($tab_x, $tab_y). Sourced after x11.bash.

# A click at a point given in the tab's coordinates: click_tab x y [button, 1 unless given].
# Clicks and keys reach the program in the order they are sent, so the keys typed after a click
# go where it put the focus; only what the program shows or writes in its own time is waited for.
click_tab() { xdotool mousemove "$((tab_x + $1))" "$((tab_y + $2))" click "${3:-1}"; }

# Replaces the text of the edit box whose top-left corner is at ($1, $2) on the tab.
type_into() {
  click_tab "$(($1 + 36))" "$(($2 + 10))"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$3"
}

# Types the inputs of the table in rctable.py: a DC source of 10 V charging 1000 ohms and
# 0.0001 F from 0 V over 1 s.
type_dc_charge() {
  type_into 136 400 "1"          # CzasRC
  type_into 408 400 "1000"       # RezystancjaRC
  type_into 136 425 "0,0001"     # PojemnoscRC
  type_into 408 425 "0"          # Nap_PoczRC
  type_into 136 450 "10"         # Sklad_StalaRC
  type_into 408 450 "0"          # Sklad_ZmiennaRC
  type_into 136 475 "50"         # OkresRC
  type_into 408 475 "0"          # KatRC
}

# Presses "Wykres".
press_wykres() { click_tab $((568 + 37)) $((480 + 12)); }
