#!/usr/bin/env bash
# Two players at one shared table, each in a real window of their own under
# one X display, with a Prosody server of the test's own: Alice hosts a new
# game of a scenario from the command line, Bob joins from the command line
# and takes the second chair in the Join Table dialog. Alice drags a unit and
# ends her turn and shows a measurement; Bob's window shows her unit on its
# new hex and her ruler in her red (looked for in the screen's pixels). Bob
# ends his turn, which follows only when his window holds her steps. A watcher on the command line then
# writes the table's game: it has the three steps, in that order.
#
#   table_two_windows.sh SKIRMARK SCENARIO PROSODY_SCRIPT [SCREENSHOT_FOLDER]
#
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo, ImageMagick,
# python3 or prosody is missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
PROSODY="$3"
SHOTS="${4:-}"
LIMIT=30
SCREEN=1600x900x24
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool xwininfo import convert python3 prosody
session_extra_cleanup() { bash "$PROSODY" stop "$WORK/server" >/dev/null 2>&1; }
start_session
# The server reads its folder under the work folder.
chmod 755 "$WORK"
mkdir -p "$WORK/config-alice" "$WORK/config-bob"
unset DBUS_SESSION_BUS_ADDRESS

# The main window of the program with process id $1.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Skirmark Mapping System' | head -n1; }
has_window() { [ -n "$(window_of "$1")" ]; }
activate() { xdotool windowactivate --sync "$1"; }

started=$(bash "$PROSODY" start "$WORK/server" alice:alice-pw bob:bob-pw carol:carol-pw) || fail "prosody did not start"
PORT=${started%% *}
SERVER="127.0.0.1:$PORT"
CA="$WORK/server/ca.crt"
for user in alice bob carol; do echo "$user-pw" >"$WORK/$user.password"; done
ROOM="game@conference.localhost"

cp "$SCENARIO" "$WORK/Crossing.scn"

# Alice hosts: the scenario is no game yet, so New Game asks for the players.
XDG_CONFIG_HOME="$WORK/config-alice" "$SKIRMARK" --host "$ROOM" --jid alice@localhost --server "$SERVER" \
  --ca-file "$CA" --password-file "$WORK/alice.password" "$WORK/Crossing.scn" >"$WORK/program-alice.log" 2>&1 &
ALICE=$!
PIDS+=($ALICE)
wait_for_window "New Game"
keys ctrl+a
typed "Alice"
keys Tab Tab ctrl+a
typed "Bob"
keys Return
wait_until "Alice's window" has_window "$ALICE"
A=$(window_of "$ALICE")
xdotool windowsize --sync "$A" 790 860 windowmove --sync "$A" 0 0

# Bob joins and sits as the second player (the chairs: Watch, Alice, Bob;
# the dialog opens in the room's field, two fields above the chair).
XDG_CONFIG_HOME="$WORK/config-bob" "$SKIRMARK" --join "$ROOM" --jid bob@localhost --server "$SERVER" \
  --ca-file "$CA" --password-file "$WORK/bob.password" >"$WORK/program-bob.log" 2>&1 &
BOB=$!
PIDS+=($BOB)
wait_for_window "Join Table"
keys Tab Tab Down Down
shot table-0-join
keys Return
bob_has_game() { xdotool search --all --onlyvisible --pid "$BOB" --name '^Skirmark Mapping System \[game\]'; }
wait_until "the game in Bob's window" bob_has_game
B=$(window_of "$BOB")
xdotool windowsize --sync "$B" 790 860 windowmove --sync "$B" 805 0

# Where hex (X,Y) stands on the screen in window $W at the zoom level shown
# at start (hexes of 51.2 pixels, columns 38.4 pixels apart, even columns
# half a hex lower), below the menu bar.
MENU=20
place() {
  LEFT=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  TOP=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
}
hex_x() { awk -v x="$1" -v l="$LEFT" 'BEGIN { printf "%d", l + (x - 1) * 38.4 + 25.6 }'; }
hex_y() { awk -v x="$1" -v y="$2" -v t="$TOP" -v m="$MENU" 'BEGIN { printf "%d", t + m + (y - 1) * 51.2 + (x % 2 == 0 ? 25.6 : 0) + 25.6 }'; }
drag() {  # drag X1 Y1 X2 Y2 [modifier]
  xdotool mousemove "$(hex_x "$1")" "$(hex_y "$1" "$2")"
  sleep 0.3
  [ -n "${5:-}" ] && xdotool keydown "$5"
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove "$(hex_x "$3")" "$(hex_y "$3" $((($2 + $4) / 2)))"
  sleep 0.2
  xdotool mousemove "$(hex_x "$3")" "$(hex_y "$3" "$4")"
  sleep 0.2
  xdotool mouseup 1
  [ -n "${5:-}" ] && xdotool keyup "$5"
  sleep 0.3
}

# Whether many pixels within 20 of screen point (X, Y) are Alice's red (her
# unit's picture, or her ruler's outline).
red_near() {
  import -window root "$WORK/screen.png" && convert "$WORK/screen.png" "ppm:$WORK/screen.ppm" || return 1
  python3 - "$WORK/screen.ppm" "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
magic, size, depth, pixels = data.split(b'\n', 3)
w, h = map(int, size.split())
x0, y0 = int(sys.argv[2]), int(sys.argv[3])
n = 0
for y in range(max(0, y0 - 20), min(h, y0 + 21)):
    for x in range(max(0, x0 - 20), min(w, x0 + 21)):
        r, g, b = pixels[3 * (y * w + x):3 * (y * w + x) + 3]
        n += r > 180 and g < 70 and b < 70
sys.exit(0 if n >= 40 else 1)
PY
}
in_bob() {  # in_bob X Y: red near hex (X, Y) of Bob's window
  place "$B"
  red_near "$(hex_x "$1")" "$(hex_y "$1" "$2")"
}
in_bob 8 4 && fail "Bob's window shows a red unit at A0804 before Alice moves"
in_bob 5 7 && fail "Bob's window shows a ruler before Alice measures"

# Alice moves the unit at (8,2) to (8,4), ends her turn, and measures from
# (3,5) to (8,10) with Shift held: Bob's window shows the move, then the
# ruler (which the room carries after her end of turn).
activate "$A"
place "$A"
drag 8 2 8 4
keys ctrl+t
drag 3 5 8 10 shift
wait_until "Alice's move in Bob's window" in_bob 8 4
wait_until "Alice's ruler in Bob's window" in_bob 5 7
shot table-1-both

# Bob ends his turn: his step follows hers only when his window holds them.
activate "$B"
keys ctrl+t
sleep 1.5
shot table-2-bob-ended

# A watcher writes the table's game: Alice's move and end of turn, then Bob's.
XDG_CONFIG_HOME="$WORK/config-carol" "$SKIRMARK" --join "$ROOM" --jid carol@localhost --server "$SERVER" \
  --ca-file "$CA" --password-file "$WORK/carol.password" --seconds 15 -o "$WORK/table.skg" \
  >"$WORK/program-carol.log" 2>&1 || fail "--join did not write the game"
"$SKIRMARK" --record "$WORK/table.skg" >"$WORK/record.txt" 2>&1 || fail "--record: $(cat "$WORK/record.txt")"
cat "$WORK/record.txt"
grep -q $'^1\t1\tAlice\tmove .* from A0802 to A0804$' "$WORK/record.txt" || fail "step 1 is not Alice's move"
grep -qx $'2\t1\tAlice\tend of turn' "$WORK/record.txt" || fail "step 2 is not Alice's end of turn"
grep -q $'^3\t.\tBob\tend of turn$' "$WORK/record.txt" || fail "step 3 is not Bob's end of turn"
[ "$(wc -l <"$WORK/record.txt")" -eq 3 ] || fail "the table's game should have 3 steps"
echo "PASSED"
