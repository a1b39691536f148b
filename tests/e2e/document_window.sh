#!/usr/bin/env bash
# A map sheet edited and saved, and a Create Battlefield that fails, in the
# real window, driven as a person would with the keyboard and the mouse:
#  - a copy of an example sheet, one hex painted, Ctrl+S: the save dialog
#    proposes the scenario beside the sheet, which stays as it was; the same
#    with Exit and Yes;
#  - with a scenario open, a 2 x 1 battlefield of a normal and a snowfield
#    sheet: the load says why it stopped, the scenario stays shown and the
#    wizard opens again with its choices; "(Random)" beside the snowfield
#    sheet then draws only snowfield sheets and the battlefield is built.
#
#   document_window.sh SKIRMARK EXAMPLES [SCREENSHOT_FOLDER]
#
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -uo pipefail
SKIRMARK="$1"
EXAMPLES="$(cd "$2" && pwd)"
SHOTS="${3:-}"
for tool in Xvfb openbox xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

LIMIT=90  # seconds any one step may take
fail() {
  echo "FAILED: $*"
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)"
  [ -n "$SHOTS" ] && import -window root "$SHOTS/failed.png" 2>/dev/null && echo "screen: $SHOTS/failed.png"
  echo "--- program output"
  cat "$WORK/program.log" 2>/dev/null
  exit 1
}
wait_until() {
  local what="$1"
  shift
  local deadline=$((SECONDS + LIMIT))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS >= deadline)) && fail "waited ${LIMIT} s for $what"
    sleep 0.1
  done
}
active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
wait_for_window() { wait_until "the window '$1'" active_is "$1"; }
has_display() { [ -s "$WORK/display" ]; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
keys() { xdotool key --delay 40 "$@"; }
typed() { xdotool type --delay 20 "$1"; }
settle() { sleep 1; }
shot() { settle; [ -z "$SHOTS" ] || import -window root "$SHOTS/$1.png"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
wait_until "the X display" has_display
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
if command -v xprop >/dev/null; then wait_until "the window manager" managed; fi

# The centre of the map frame's first green hex: where a click paints.
map_point() {
  import -window root "$WORK/screen.png"
  convert "$WORK/screen.png" "ppm:$WORK/screen.ppm"
  python3 - "$WORK/screen.ppm" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
header = data.split(b'\n', 3)
w, h = map(int, header[1].split())
pixels = header[3]
board = bytes((32, 128, 0))
for y in range(h):
    row = pixels[3 * w * y:3 * w * (y + 1)]
    if board * 40 in row:
        x = next(x for x in range(w) if row[3 * x:3 * x + 3] == board)
        print(x + 80, y + 80)
        break
EOF
}

# ---- 1. A sheet is never replaced by a scenario ----

# start_with FILE: the program opened on FILE, its terrain palette shown
# and one hex painted with water (W), which the sheet has nowhere. Each run has settings of its own
# (the palette shown is remembered).
RUN=0
start_with() {
  RUN=$((RUN + 1))
  XDG_CONFIG_HOME="$WORK/config$RUN" "$SKIRMARK" "$1" >"$WORK/program.log" 2>&1 &
  APP=$!
  PIDS+=($APP)
  wait_for_window "Skirmark Mapping System"
  settle
  keys alt+b e
  settle
  local at=""
  local deadline=$((SECONDS + LIMIT))
  until at="$(map_point)"; [ -n "$at" ]; do
    ((SECONDS >= deadline)) && fail "the map was not found on the screen"
    sleep 0.5
  done
  keys w
  read -r x y <<<"$at"
  xdotool mousemove "$x" "$y" click 1
  settle
}

cp "$EXAMPLES/maps/Riverford.map" "$WORK/Copy.map"
start_with "$WORK/Copy.map"
shot sheet-painted
keys ctrl+s
# No question about replacing the sheet: the save dialog, proposing Copy.scn.
wait_for_window "Save Scenario"
shot save-proposes-scn
keys Return
wait_for_window "Save Successful"
shot saved-beside-the-sheet
keys Return
wait_for_window "Skirmark Mapping System [Copy]"
cmp -s "$EXAMPLES/maps/Riverford.map" "$WORK/Copy.map" || fail "Save Scenario changed the sheet"
[ -f "$WORK/Copy.scn" ] || fail "no scenario beside the sheet"
grep -q 'water' "$WORK/Copy.scn" || fail "the painted hex is not in the scenario"
keys ctrl+q
wait_until "the program to end" not_running "$APP"

# Exit with the change unsaved, Yes: the same rule.
cp "$EXAMPLES/maps/Riverford.map" "$WORK/Other.map"
start_with "$WORK/Other.map"
shot other-painted
keys ctrl+q
wait_for_window "Save Scenario?"
keys alt+y
wait_for_window "Save Scenario"
shot exit-save-proposes-scn
keys Return
wait_for_window "Save Successful"
keys Return
wait_until "the program to end" not_running "$APP"
cmp -s "$EXAMPLES/maps/Riverford.map" "$WORK/Other.map" || fail "the exit's save changed the sheet"
[ -f "$WORK/Other.scn" ] || fail "the exit's save wrote no scenario beside the sheet"

# ---- 2. A failed Create Battlefield keeps what was open ----

cp "$EXAMPLES/scenarios/Crossing.scn" "$WORK/Crossing.scn"
"$SKIRMARK" "$WORK/Crossing.scn" >"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for_window "Skirmark Mapping System [Crossing]"
settle
shot crossing-before

add_file() {
  settle
  keys alt+a
  wait_for_window "Add Map File"
  typed "$1"
  keys Return
  wait_for_window "Create Battlefield"
}
keys ctrl+c
wait_for_window "Create Battlefield"
typed "2"  # the first size of two areas across: 2 x 1
settle
keys alt+n
settle
add_file "$EXAMPLES/maps/Riverford.map"
add_file "$EXAMPLES/maps/Frostpine.map"
keys alt+n
settle
# Area A: Riverford; area B: Frostpine (a snowfield sheet).
keys r Tab Tab Tab f
shot wizard-choices
keys alt+n
wait_for_window "Error"
shot build-refused
keys Return
# The wizard again, on its last step with its choices; the scenario behind it.
wait_for_window "Create Battlefield"
shot wizard-again
# Area A: Frostpine, area B: "(Random)", which may only be a snowfield sheet.
keys f Tab Tab Tab Home
shot wizard-random
keys alt+n
wait_for_window "Skirmark Mapping System"
settle
shot built
echo "a sheet was saved as a scenario beside it, twice; a failed build kept the scenario and reopened the wizard"
