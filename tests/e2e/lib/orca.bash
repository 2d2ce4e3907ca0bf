# Orca, the screen reader, for a whole-program test: speech that goes nowhere, Orca with a
# preferences folder of the test's own, and what it says read from its debug file. Sourced by
# tests/e2e/orca.sh after x11.bash, once the test runs in its own D-Bus session with its own
# user ($work, $home from e2e_begin --home).

# Starts speech-dispatcher and Orca and waits, up to $1 seconds, until Orca speaks.
#  - speech-dispatcher runs on a socket of its own with espeak-ng, whose sound goes to libao's
#    null driver: nothing is played;
#  - Orca keeps its preferences in $work/orca and writes what it does to $orca_log, one line as
#    soon as it is written (its customizations file makes the file line-buffered), so that a
#    spoken line can be waited for.
start_orca() {
  local config=$work/speechd
  mkdir -p "$config/modules" "$work/orca" "$work/speechd-log"
  echo "default_driver=null" >"$HOME/.libao"
  cat >"$config/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
  : >"$config/modules/espeak-ng.conf"
  export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
  # In a subshell, which says so in the log should it fail as it is stopped at the end.
  {
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" --communication-method unix_socket \
      --socket-path "$XDG_RUNTIME_DIR/speechd.sock" --log-dir "$work/speechd-log"
  } >"$work/speechd.out" 2>&1 &
  cat >"$work/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
  orca_log=$work/orca.log
  orca --replace --user-prefs "$work/orca" --debug-file "$orca_log" >"$work/orca.out" 2>&1 &
  heard=0
  wait_until '[ -s "$orca_log" ] && grep -q "SPEECH OUTPUT: " "$orca_log"' "$1" || fail "Orca did not start speaking"
  heard=$(wc -l <"$orca_log")
}

# What Orca has said after line $1 of its debug file: "<line number><tab><text>" a line.
spoken_after() {
  tail -n +"$(($1 + 1))" "$orca_log" | { grep -n "SPEECH OUTPUT: '" || true; } |
    sed -n "s/^\([0-9]*\):.*SPEECH OUTPUT: '\(.*\)' \?{.*$/\1\t\2/p" |
    awk -F'\t' -v base="$1" '{ print $1 + base "\t" $2 }'
}

# Waits, up to $3 seconds (60 unless given), until Orca says a line after the last one heard
# that is the text $2 (-x), begins with it (-p) or matches the extended regular expression $2
# (-e); that line is heard then. Orca handles the program's events in its own time, slowly on a
# busy machine: each step of a test waits for what it should say before the next key.
hear() {
  local mode=$1 text=$2 deadline=$((SECONDS + ${3:-60})) found
  while :; do
    found=$(spoken_after "$heard" | awk -F'\t' -v mode="$mode" -v text="$text" '
      (mode == "-x" && $2 == text) || (mode == "-p" && index($2, text) == 1) || (mode == "-e" && $2 ~ text) {
        print $1; exit
      }')
    if [ -n "$found" ]; then
      heard=$found
      return 0
    fi
    if [ $SECONDS -gt "$deadline" ]; then
      echo "orca.sh: Orca said since:" >&2
      spoken_after "$heard" | cut -f2 | tail -25 >&2
      fail "Orca did not say ${mode#-} '$text'"
    fi
    sleep 0.2
  done
}

# How many lines Orca has said after line $1 that contain the text $2.
count_said() { spoken_after "$1" | cut -f2 | grep -cF -- "$2" || true; }

# Sends the keys given to the focused window, one after the other.
press() { xdotool key --delay 50 "$@"; }
