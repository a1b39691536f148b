#!/usr/bin/env bash
# The program in a real window, driven as a person would with the keyboard:
# on a virtual X display with a window manager, it opens a scenario through
# File > Open Scenario, zooms in, adds an object, saves under a new name with
# Save Scenario As and ends with the desktop's Quit key. The saved file must
# be the scenario opened plus exactly that object, and the settings must
# remember the folder and both files.
#
#   real_window.sh SKIRMARK SCENARIO [SCREENSHOT_FOLDER]
#
# Every step waits for what the person would wait for (a window with a given
# title, the program at rest) by polling, with a generous limit, so a slow
# machine only makes the test slower (see session.sh). Exits 77 (skipped)
# when Xvfb, openbox or xdotool is missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
SHOTS="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool
start_session

IN="$WORK/in.scn"
OUT="$WORK/out.scn"
cp "$SCENARIO" "$IN"

start_program
wait_for_window "Skirmark Mapping System"

# File > Open Scenario: the dialog, the path typed, Enter.
keys ctrl+o
wait_for_window "Save Scenario"
typed "in.scn"
keys Return
wait_for_window "Skirmark Mapping System [in]"

# Zoom in and out and in again with the desktop's keys.
keys ctrl+plus ctrl+minus ctrl+plus

# Battlefield > Add Object...: a name, the fourth hex of the list, Ok.
keys alt+b
keys a
wait_for_window "Add Object"
typed "Scout"
keys Tab Down Down Down alt+o
wait_for_window "Skirmark Mapping System [in]"

# Save Scenario As with the desktop's key, under a new name.
keys ctrl+shift+s
wait_for_window "Save Scenario"
keys ctrl+a
typed "out.scn"
keys Return
wait_for_window "Save Successful"
keys Return
wait_for_window "Skirmark Mapping System [out]"

# Quit with the desktop's key: nothing is unsaved, so the program ends.
keys ctrl+q
wait_until "the program to end" not_running "$APP"
wait "$APP"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# The saved scenario: the one opened, plus the object (column 1, row 4,
# no facing, white), as the writer puts it.
EXPECTED="$WORK/expected.scn"
{ cat "$IN"; printf 'object,1,4,0,Scout,unknown,16777215,\r\n'; } >"$EXPECTED"
if ! cmp -s "$EXPECTED" "$OUT"; then
  diff <(tr -d '\r' <"$EXPECTED") <(tr -d '\r' <"$OUT")
  fail "the saved scenario differs from the expected one"
fi

# Remembered for the next run: the folder and both files, newest first.
CONF="$XDG_CONFIG_HOME/skirmark/skirmark.conf"
grep -qx "LastFolder=$WORK" "$CONF" || fail "the folder was not remembered: $(cat "$CONF")"
grep -qx "Files=$OUT, $IN" "$CONF" || fail "the recent files were not remembered: $(cat "$CONF")"
echo "the real window opened, zoomed, added, saved and quit as expected"
