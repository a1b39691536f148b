#!/usr/bin/env bash
# Crash recovery in a real window on a virtual X display: a map sheet is
# opened and changed in five steps (the elevation tool raises one hex five
# times), the program is killed with SIGKILL a moment later, and the next
# start offers to recover the changes. Saved as a sheet, the recovered
# battlefield must be byte for byte what the same five steps give without a
# kill. The state folder (the journal's) is the test's own.
#
#   recovery_kill.sh SKIRMARK SHEET [SCREENSHOT_FOLDER]
#
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -uo pipefail
SKIRMARK="$1"
SHEET="$2"
SHOTS="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool
start_session
journals() { find "$XDG_STATE_HOME/skirmark" -name '*.journal' 2>/dev/null | wc -l; }
# One journal, holding the five steps.
five_journalled() {
  [ "$(journals)" -eq 1 ] &&
    [ "$(cat "$XDG_STATE_HOME"/skirmark/*.journal | grep -c $'^step\t')" -eq 5 ]
}

# Starts the program on the sheet (or on nothing).
start() { start_program "$@"; }
# The five steps: the palette, the elevation tool, five clicks on one hex
# near the map's top-left corner.
five_steps() {
  wait_for_main
  keys alt+b e
  keys e
  local geometry x y
  geometry="$(xdotool getactivewindow getwindowgeometry --shell)"
  eval "$geometry"
  x=$((X + 120)); y=$((Y + 140))
  for _ in 1 2 3 4 5; do xdotool mousemove "$x" "$y" click 1; settle; done
}
# Ctrl+Q, and No to the save question if it comes (a saved sheet asks nothing).
quit() {
  keys ctrl+q
  local deadline=$((SECONDS + LIMIT))
  while kill -0 "$APP" 2>/dev/null; do
    active_is "Save Scenario?" && keys n
    ((SECONDS >= deadline)) && fail "the program did not end"
    sleep 0.2
  done
}
# Save Map Sheet As NAME.map, the neighbour types as proposed.
save_sheet() {
  keys alt+f m
  wait_for_window "Neighbour Types"
  keys Return
  wait_for_window "Save Map Sheet"
  typed "$1.map"
  keys Return
  wait_for_window "Save Successful"
  keys Return
  wait_for_main
}

cp "$SHEET" "$WORK/Sheet.map"
cp "$SHEET" "$WORK/Reference.map"

# Without a kill: the five steps (all five in the journal, as with the kill),
# saved as a sheet; the exit question answered No.
start "$WORK/Reference.map"
five_steps
wait_until "the journal of the five steps" five_journalled
save_sheet reference
quit
[ "$(journals)" -eq 0 ] || fail "a journal was left after the changes were saved"

# With a kill: the same five steps, their journal on the disk, SIGKILL.
start "$WORK/Sheet.map"
five_steps
wait_until "the journal of the five steps" five_journalled
kill -KILL "$APP"
{ wait "$APP"; } 2>/dev/null  # its end, without the shell's word about it
shot killed

# The next start offers the changes back; Yes recovers them.
start
wait_for_window "Recover Changes"
shot offered
keys Return
wait_for_main
shot recovered
one_journal() { [ "$(journals)" -eq 1 ]; }
wait_until "the recovered changes' own journal (and no other)" one_journal
save_sheet recovered
cmp -s "$WORK/reference.map" "$WORK/recovered.map" ||
  fail "the recovered sheet differs from the five steps made without a kill"
cmp -s "$SHEET" "$WORK/recovered.map" && fail "nothing was changed"
quit
[ "$(journals)" -eq 0 ] || fail "a journal was left after the recovered changes were saved"
echo "five steps killed with SIGKILL were all recovered at the next start"
