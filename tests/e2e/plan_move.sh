#!/usr/bin/env bash
# The game's rules in the real window: a scenario opened, a measurement
# dragged with the middle button (the fire panel comes up below the map),
# Game > Plan Move (Ctrl+M) on a unit with 4 movement points and a click on
# a hex within reach; the saved scenario has the unit there, turned as its
# last step faced. Edit > Undo puts it back, and saved again the scenario is
# the one opened.
#
#   plan_move.sh SKIRMARK SCENARIO [SHOTS]
#
# SHOTS, when given, is a folder for screenshots of each stage. The unit is
# Grendax Alpha of the example Crossing.scn on (8,2), facing down (4); hexes
# are clicked at their centres from the zoom level's hex size. Exits 77
# (skipped) when Xvfb, openbox, xdotool or ImageMagick is missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
LIMIT=60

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
settle() { sleep 0.4; }
shot() { settle; [ -z "$SHOTS" ] || import -window root "$SHOTS/$1.png"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
wait_until "the X display" has_display
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
if command -v xprop >/dev/null; then wait_until "the window manager" managed; fi

IN="$WORK/in.scn"
cp "$SCENARIO" "$IN"
"$SKIRMARK" "$IN" >"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for_window "Skirmark Mapping System [in]"
settle

# The map's top-left corner: the first pixel of the normal board's green.
import -window root "$WORK/screen.png"
convert "$WORK/screen.png" "ppm:$WORK/screen.ppm"
ORIGIN="$(python3 - "$WORK/screen.ppm" <<'EOF'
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
        print(x, y)
        break
EOF
)"
[ -n "$ORIGIN" ] || fail "the map was not found on the screen"
read -r X0 Y0 <<<"$ORIGIN"
# The centre of hex (X, Y) at zoom level 8: hexes 768 twips across, columns
# 576 apart, even columns 384 lower, 15 twips a pixel.
centre() { python3 -c "print(int($X0 + (($1 - 1) * 576 + 384) / 15), int($Y0 + (($2 - 1) * 768 + 384 + (384 if $1 % 2 == 0 else 0)) / 15))"; }

# A measurement from (8,8) to (13,2), held while the screen is taken.
read -r x y <<<"$(centre 8 8)"
xdotool mousemove "$x" "$y" mousedown 2
settle
read -r x y <<<"$(centre 13 2)"
xdotool mousemove $((x - 8)) $((y + 8)); settle
xdotool mousemove "$x" "$y"
shot measuring
xdotool mouseup 2; settle

# Grendax Alpha on (8,2) chosen with a click, then Plan Move with 4 points.
read -r x y <<<"$(centre 8 2)"
xdotool mousemove "$x" "$y" click 1; settle
keys ctrl+m
wait_for_window "Plan Move"
keys ctrl+a
xdotool type --delay 30 "4"
keys Return
wait_for_window "Skirmark Mapping System [in]"
# Pointing at (11,4): three steps to the lower right after one turn, 4 points.
read -r x y <<<"$(centre 11 4)"
xdotool mousemove $((x - 5)) "$y"; settle
xdotool mousemove "$x" "$y"
shot planning
xdotool click 1
shot moved

# Save Scenario over the file opened: it asks, then says it saved.
save() {
  keys ctrl+s
  wait_for_window "File Already Exists"
  keys Return
  wait_for_window "Save Successful"
  keys Return
  wait_for_window "Skirmark Mapping System [in]"
}
save
grep -q $'^object,11,4,3,Grendax Alpha,grendax,2631880,Advance down the north road\r$' "$IN" ||
  fail "the unit did not move to (11,4) facing 3: $(grep Grendax "$IN")"
grep -q '^object,8,2,' "$IN" && fail "the unit is still on (8,2) as well"
# One step: Edit > Undo puts it back, and the scenario is the one opened.
keys ctrl+z
settle
save
cmp -s "$SCENARIO" "$IN" || {
  diff <(tr -d '\r' <"$SCENARIO") <(tr -d '\r' <"$IN")
  fail "after the undo the saved scenario differs from the one opened"
}

keys ctrl+q
wait_until "the program to end" not_running "$APP"
wait "$APP"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the real window measured, planned a move, moved the unit, undid it and saved as expected"
