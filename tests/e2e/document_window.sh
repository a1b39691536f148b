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
LIMIT=90  # seconds any one step may take
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool import convert python3
start_session

# The centre of the map frame's first green hex: where a click paints.
map_point() {
  local origin x y
  origin="$(map_origin)"
  [ -n "$origin" ] || return 1
  read -r x y <<<"$origin"
  echo $((x + 80)) $((y + 80))
}

# ---- 1. A sheet is never replaced by a scenario ----

# start_with FILE: the program opened on FILE, its terrain palette shown
# and one hex painted with water (W), which the sheet has nowhere. Each run has settings of its own
# (the palette shown is remembered).
RUN=0
start_with() {
  RUN=$((RUN + 1))
  XDG_CONFIG_HOME="$WORK/config$RUN" start_program "$1"
  wait_for_window "Skirmark Mapping System"
  keys alt+b e
  local at
  at="$(map_point)" || fail "the map was not found on the screen"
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
start_program "$WORK/Crossing.scn"
wait_for_window "Skirmark Mapping System [Crossing]"
shot crossing-before

# The sheets to add lie in the home, where the file dialog starts: typed as
# names, not whole paths (the dialog lists every folder of a typed path).
cp "$EXAMPLES/maps/Riverford.map" "$EXAMPLES/maps/Frostpine.map" "$WORK/"
add_file() {
  keys alt+a
  wait_for_window "Add Map File"
  typed "$1"
  keys Return
  wait_for_window "Create Battlefield"
}
keys ctrl+c
wait_for_window "Create Battlefield"
typed "2"  # the first size of two areas across: 2 x 1
keys alt+n
add_file Riverford.map
add_file Frostpine.map
keys alt+n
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
shot built
echo "a sheet was saved as a scenario beside it, twice; a failed build kept the scenario and reopened the wizard"
