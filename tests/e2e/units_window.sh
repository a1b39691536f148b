#!/usr/bin/env bash
# Placing and moving units in the real window: Battlefield > Unit Palette
# shows the palette, its first picture (Strider - Grendax) is dragged onto
# hex (5,5); that unit and Ford Watch on (8,8) are gathered with Ctrl+click
# and dragged together two hexes down, by Ford Watch. The saved scenario
# has both moved; one Edit > Undo puts both back, the new unit on (5,5).
#
#   units_window.sh SKIRMARK SCENARIO [SHOTS]
#
# SHOTS, when given, is a folder for screenshots of each stage. Hexes are
# found from the map's top-left corner at zoom level 8. Exits 77 (skipped)
# when Xvfb, openbox, xdotool or ImageMagick is missing.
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

# Battlefield > Unit Palette: the dock comes up at the left of the map.
keys alt+b p
settle
shot palette-shown

# The map's top-left corner: the first pixel of the normal board's green;
# the palette's first picture: the first short run of that green left of
# the map (each picture stands on the board's colour).
import -window root "$WORK/screen.png"
convert "$WORK/screen.png" "ppm:$WORK/screen.ppm"
FOUND="$(python3 - "$WORK/screen.ppm" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
header = data.split(b'\n', 3)
w, h = map(int, header[1].split())
pixels = header[3]
board = (32, 128, 0)
def runs(y):
    row = pixels[3 * w * y:3 * w * (y + 1)]
    x = 0
    while x < w:
        if tuple(row[3 * x:3 * x + 3]) == board:
            start = x
            while x < w and tuple(row[3 * x:3 * x + 3]) == board:
                x += 1
            yield start, x - start
        else:
            x += 1
map_at = icon_at = None
for y in range(h):
    found = list(runs(y))
    if any(length >= 40 for _, length in found):
        map_at = (found[0][0], y)
        break
for y in range(h) if map_at else ():
    for start, length in runs(y):
        if 30 <= length <= 48 and start + length < map_at[0]:
            icon_at = (start, y)
            break
    if icon_at:
        break
if map_at and icon_at:
    print(map_at[0], map_at[1], icon_at[0] + 24, icon_at[1] + 20)
EOF
)"
[ -n "$FOUND" ] || fail "the map or the palette's first picture was not found on the screen"
read -r X0 Y0 PX PY <<<"$FOUND"
centre() { hex_centre "$@"; }

# The palette's first picture dragged onto hex (5,5), in steps as a hand moves.
read -r x y <<<"$(centre 5 5)"
xdotool mousemove "$PX" "$PY" mousedown 1
for i in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((PX + (x - PX) * i / 8)) $((PY + (y - PY) * i / 8))
  sleep 0.05
done
settle
xdotool mouseup 1
shot unit-dropped

# The new unit (5,5) and Ford Watch (8,8) gathered with Ctrl+click.
read -r x y <<<"$(centre 5 5)"
xdotool mousemove "$x" "$y" keydown ctrl click 1 keyup ctrl
read -r x y <<<"$(centre 8 8)"
xdotool mousemove "$x" "$y" keydown ctrl click 1 keyup ctrl
shot two-selected
# Dragged by Ford Watch to (8,10): both go two hexes down.
read -r x y <<<"$(centre 8 8)"
read -r tx ty <<<"$(centre 8 10)"
xdotool mousemove "$x" "$y" mousedown 1
for i in 1 2 3 4; do
  xdotool mousemove "$x" $((y + (ty - y) * i / 4))
  sleep 0.05
done
settle
xdotool mouseup 1
shot two-moved

save() {
  keys ctrl+s
  wait_for_window "File Already Exists"
  keys Return
  wait_for_window "Save Successful"
  keys Return
  wait_for_window "Skirmark Mapping System [in]"
}
save
grep -q $'^object,5,7,4,Strider - Grendax,grendax,16777215,\r$' "$IN" ||
  fail "the unit from the palette is not on (5,7): $(grep 'Strider - ' "$IN")"
grep -q '^object,8,10,1,Ford Watch,' "$IN" || fail "Ford Watch did not move to (8,10): $(grep 'Ford Watch' "$IN")"
# The two moved as one step: one undo puts both back, the new unit on (5,5).
keys ctrl+z
settle
save
grep -q '^object,8,8,1,Ford Watch,' "$IN" && grep -q $'^object,5,5,4,Strider - Grendax,grendax,16777215,\r$' "$IN" ||
  fail "one undo did not put both units back: $(grep -e 'Ford Watch' -e 'Strider - ' "$IN")"

keys ctrl+q
wait_until "the program to end" not_running "$APP"
wait "$APP"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the real window placed a unit from the palette, moved two units together, undid the move and saved as expected"
