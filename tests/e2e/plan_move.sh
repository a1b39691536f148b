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
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool import convert python3
start_session

IN="$WORK/in.scn"
cp "$SCENARIO" "$IN"
start_program "$IN"
wait_for_window "Skirmark Mapping System [in]"
ORIGIN="$(map_origin)"
[ -n "$ORIGIN" ] || fail "the map was not found on the screen"
read -r X0 Y0 <<<"$ORIGIN"
centre() { hex_centre "$@"; }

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
typed "4"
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
