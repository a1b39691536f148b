#!/usr/bin/env bash
# The map editor's power tools in a real window, driven with the mouse and
# the keyboard on a virtual X display: a new 15 x 17 sheet; a brush of size 3
# of heavy woods at (8,9); W, B and a click at (1,1) to fill every other hex
# with water; a selection of (7,8) to (9,10) copied with Ctrl+Insert and
# pasted with Shift+Insert at (3,3); each step undone. After each step the
# sheet is saved (Save Map Sheet As) and checked: its records, and that
# `skirmark --check` finds nothing to say about it.
#
#   map_editor.sh SKIRMARK [SCREENSHOT_FOLDER]
#
# The map's place on the screen is found in a screenshot (the top-left pixel
# of the board's colour); hexes are clicked at their centres from the zoom
# level's hex size. Exits 77 (skipped) when Xvfb, openbox, xdotool or
# ImageMagick is missing.
set -uo pipefail
SKIRMARK="$1"
SHOTS="${2:-}"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool import convert python3
start_session

start_program
wait_for_window "Skirmark Mapping System"

# File > New Map Sheet: 15 x 17, normal, as the dialog proposes. Then the palette.
keys ctrl+n
wait_for_window "New Map Sheet"
keys Return
wait_for_window "Skirmark Mapping System"
keys alt+b e
ORIGIN="$(map_origin)"
[ -n "$ORIGIN" ] || fail "the map was not found on the screen"
read -r X0 Y0 <<<"$ORIGIN"
centre() { hex_centre "$@"; }
click_hex() { read -r x y <<<"$(centre "$1" "$2")"; xdotool mousemove "$x" "$y" click 1; settle; }

# Save Map Sheet As: the neighbour types as proposed, then the file.
save() {
  keys alt+f m
  wait_for_window "Neighbour Types"
  keys Return
  wait_for_window "Save Map Sheet"
  typed "$1.map"
  keys Return
  wait_for_window "Save Successful"
  keys Return
  wait_for_main
  local messages
  messages="$("$SKIRMARK" --check "$WORK/$1.map" 2>&1)" || fail "--check of $1.map: $messages"
  [ -z "$messages" ] || fail "--check of $1.map says: $messages"
}
count() { grep -c ",$2\$" <(tr -d '\r' <"$WORK/$1.map"); }
expect_count() { local n; n="$(count "$1" "$2")"; [ "$n" -eq "$3" ] || fail "$1.map holds $n $2 hexes, not $3"; }

# A brush of size 3 of heavy woods at (8,9): 19 hexes.
keys h bracketright bracketright
click_hex 8 9
save brush
expect_count brush heavywoods 19

# W, then B (Fill pours water), a click at (1,1): every other hex.
keys w b
click_hex 1 1
save fill
expect_count fill heavywoods 19
expect_count fill water $((15 * 17 - 19))

# S, a drag from (7,8) to (9,10); Ctrl+Insert copies, Shift+Insert pastes,
# a click at (3,3) places it.
keys s
read -r x y <<<"$(centre 7 8)"
xdotool mousemove "$x" "$y" mousedown 1
read -r x y <<<"$(centre 9 10)"
xdotool mousemove $((x - 6)) $((y - 6)); settle
xdotool mousemove "$x" "$y"; settle
xdotool mouseup 1; settle
keys ctrl+Insert shift+Insert
read -r x y <<<"$(centre 3 3)"
xdotool mousemove "$x" "$y"; settle
shot paste-following-the-pointer
xdotool click 1; settle
shot pasted
save paste
expect_count paste heavywoods $((19 + 9))
for dx in 0 1 2; do
  for dy in 0 1 2; do
    grep -q "^terrain,$((3 + dx)),$((3 + dy)),heavywoods"$'\r'"\$" "$WORK/paste.map" ||
      fail "hex ($((3 + dx)),$((3 + dy))) did not get the copied woods"
  done
done

# Each step undone: the paste, the fill, the brush.
keys ctrl+z
save undo-paste
cmp -s "$WORK/fill.map" "$WORK/undo-paste.map" || fail "undoing the paste did not give the filled sheet back"
keys ctrl+z
save undo-fill
cmp -s "$WORK/brush.map" "$WORK/undo-fill.map" || fail "undoing the fill did not give the brushed sheet back"
keys ctrl+z
save undo-brush
[ "$(grep -c '^terrain' "$WORK/undo-brush.map")" -eq 0 ] || fail "undoing the brush left terrain"

keys ctrl+q
wait_until "the program to end" not_running "$APP"
wait "$APP"

# A picture to trace: an example sheet drawn by the program's own export at
# zoom level 8 (a pixel is 15 twips), then scaled to 0.8, turned 3 degrees
# and moved, as a scan would be. Battlefield > Underlay Image... takes it with
# the places of the centres of hexes (3,3) and (12,14) in it, typed into the
# dialog's fields (the dialog's clicks are the unit tests').
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$SKIRMARK" --export-image "$WORK/drawn.png" --zoom 8 "$ROOT/examples/maps/Riverford.map" || fail "the export failed"
convert "$WORK/drawn.png" -background white -virtual-pixel background -distort SRT "0,0 0.8 3 40,20" "$WORK/traced.png"
placed() { python3 -c "
import math
s, a = 0.8, math.radians(3)
x = (($1 - 1) * 576 + 384) / 15
y = (($2 - 1) * 768 + 384 + (384 if $1 % 2 == 0 else 0)) / 15
print('%.2f, %.2f' % (s * (x * math.cos(a) - y * math.sin(a)) + 40, s * (x * math.sin(a) + y * math.cos(a)) + 20))"; }
printf '1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\n' >"$WORK/Traced.map"
start_program "$WORK/Traced.map"
wait_for_main
keys alt+b u
wait_for_window "Underlay Image"
keys alt+p
wait_for_window "Choose the Picture"
typed "traced.png"
keys Return
wait_for_window "Underlay Image"
keys alt+f
typed "3,3"
keys Tab
typed "$(placed 3 3)"
keys Tab
typed "12,14"
keys Tab
typed "$(placed 12 14)"
shot underlay-dialog
keys Return
wait_for_main
shot traced
# Written as the dialog closes.
grep -q 'traced.png, 0.5' "$XDG_CONFIG_HOME/skirmark/skirmark.conf" ||
  fail "the underlay is not in the settings: $(cat "$XDG_CONFIG_HOME/skirmark/skirmark.conf")"
grep -q 'traced' "$WORK/Traced.map" && fail "the underlay went into the map file"
# The traced sheet's water at (8,8) shows through at the centre of our hex (8,8).
settle
import -window root "$WORK/screen.png"
convert "$WORK/screen.png" "ppm:$WORK/screen.ppm"
read -r x y <<<"$(centre 8 8)"
blue="$(python3 -c "
data = open('$WORK/screen.ppm', 'rb').read().split(b'\n', 3)
w = int(data[1].split()[0])
print(data[3][3 * ($y * w + $x) + 2])")"
[ "$blue" -gt 40 ] || fail "no traced water at hex (8,8) (blue $blue)"
keys ctrl+q
wait_until "the program to end" not_running "$APP"
echo "brush, fill, copy and paste worked in the real window, each undone, each sheet checked clean; the traced picture lies under the hexes"
