#!/usr/bin/env bash
# A game in the real window, played as a person would: on a copy of a
# scenario, Game > New Game with Alice and Bob, the unit at (8,2) dragged to
# (8,4) and turned right from its popup, 2d6 rolled in the dice roller, End
# Turn, Save Game As. The command line then lists those steps and replays
# the game to step 0 (the scenario itself) and step 1 (the unit moved). The
# game is opened again by a second player (Bob, with settings of his own),
# who is asked who he is and is shown the battlefield before Alice's steps;
# the replay bar steps through them.
#
#   game_window.sh SKIRMARK SCENARIO [SCREENSHOT_FOLDER]
#
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xwininfo is missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
SHOTS="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool xwininfo
start_session
export XDG_CONFIG_HOME="$WORK/config-alice"
mkdir -p "$XDG_CONFIG_HOME"

cp "$SCENARIO" "$WORK/Crossing.scn"
GAME="$WORK/G.skg"

start_program "$WORK/Crossing.scn"
wait_for_window "Skirmark Mapping System [Crossing]"

# Where hex (X,Y) of the map stands on the screen at the zoom level shown at
# start (8: hexes of 51.2 pixels, columns 38.4 pixels apart, even columns half
# a hex lower), below the menu bar.
WINDOW=$(xdotool getactivewindow)
LEFT=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}')
TOP=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}')
MENU=20
hex_x() { awk -v x="$1" -v l="$LEFT" 'BEGIN { printf "%d", l + (x - 1) * 38.4 + 25.6 }'; }
hex_y() { awk -v x="$1" -v y="$2" -v t="$TOP" -v m="$MENU" 'BEGIN { printf "%d", t + m + (y - 1) * 51.2 + (x % 2 == 0 ? 25.6 : 0) + 25.6 }'; }

# Game > New Game: Alice and Bob, Enter starts.
keys alt+g n
wait_for_window "New Game"
keys ctrl+a
typed "Alice"
keys Tab Tab ctrl+a
typed "Bob"
shot 1-new-game
keys Return
wait_for_window "Skirmark Mapping System [Crossing]"

# The unit at (8,2) dragged to (8,4), then turned right from its popup.
xdotool mousemove "$(hex_x 8)" "$(hex_y 8 2)"
settle
xdotool mousedown 1
settle
xdotool mousemove "$(hex_x 8)" "$(hex_y 8 3)"
settle
xdotool mousemove "$(hex_x 8)" "$(hex_y 8 4)"
settle
xdotool mouseup 1
settle
xdotool click 3
settle  # the popup is up
keys r r

# 2d6 in the dice roller, which is closed again.
keys ctrl+d
wait_for_window "Dice Roller"
typed "2d6"
keys Return
shot 2-dice
keys alt+c
wait_for_window "Skirmark Mapping System [Crossing]"

# End Turn, the replay bar, Save Game As.
keys ctrl+t
keys ctrl+r
shot 3-alice-replay
keys alt+g a
wait_for_window "Save Game"
keys ctrl+a
typed "G.skg"
keys Return
wait_for_window "Skirmark Mapping System [G]"
wait_until "the game file" exists "$GAME"
keys ctrl+q
wait_until "Alice's program to end" not_running "$APP"

# The command line: the steps, and the battlefield at steps 0 and 1.
"$SKIRMARK" --record "$GAME" >"$WORK/record.txt" 2>"$WORK/record.err" || fail "--record: $(cat "$WORK/record.err")"
cat "$WORK/record.txt"
[ "$(wc -l <"$WORK/record.txt")" -eq 4 ] || fail "--record should list 4 steps"
grep -qx $'1\t1\tAlice\tmove Grendax Alpha from A0802 to A0804' "$WORK/record.txt" || fail "step 1 is not the move"
grep -qx $'2\t1\tAlice\tturn Grendax Alpha from facing 4 to 5' "$WORK/record.txt" || fail "step 2 is not the turn"
grep -q $'^3\t1\tAlice\troll 2d6 = [1-6] + [1-6] = [0-9]*$' "$WORK/record.txt" || fail "step 3 is not the roll"
grep -qx $'4\t1\tAlice\tend of turn' "$WORK/record.txt" || fail "step 4 is not the end of the turn"
"$SKIRMARK" --replay "$GAME" --step 0 -o "$WORK/a.scn" || fail "--replay --step 0"
cmp -s "$WORK/a.scn" "$WORK/Crossing.scn" || fail "step 0 is not Crossing's battlefield"
"$SKIRMARK" --replay "$GAME" --step 1 -o "$WORK/b.scn" || fail "--replay --step 1"
grep -q '^object,8,4,4,Grendax Alpha,' "$WORK/b.scn" || fail "after step 1 the unit is not at (8,4)"
grep -q '^object,8,2,4,Grendax Alpha,' "$WORK/b.scn" && fail "after step 1 the unit is still at (8,2)"
"$SKIRMARK" --replay "$GAME" --step 5 -o "$WORK/c.scn"
[ $? -eq 64 ] || fail "a step past the end should give status 64"

# Bob opens the game with settings of his own: he is asked who he is.
export XDG_CONFIG_HOME="$WORK/config-bob"
mkdir -p "$XDG_CONFIG_HOME"
start_program "$GAME"
wait_for_window "Open Game"
keys Down Return
wait_for_window "Skirmark Mapping System [G]"
shot 4-bob-opens
keys ctrl+r
shot 5-bob-replay-start
# Forward through Alice's steps with the replay bar's keys: its list has the focus.
keys End
shot 6-bob-replay-end
keys ctrl+q
wait_until "Bob's program to end" not_running "$APP"
echo "a game was played, saved, listed, replayed and opened by the other player as expected"
