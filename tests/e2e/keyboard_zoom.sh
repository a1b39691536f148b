#!/usr/bin/env bash
# The keyboard's zoom in a real window, measured in the screen's pixels: with
# the pointer resting on a hex of a scenario, Ctrl++ and then Ctrl+- each
# leave the hex cursor framing the hex under the pointer, just where it
# frames it once the pointer moves, and the two zooms bring the map back to
# where it stood (the hex under the pointer stays in its place).
#
#   keyboard_zoom.sh SKIRMARK SCENARIO [SCREENSHOT_FOLDER]
#
# The cursor blinks: its frame is the part of the screen that changes while
# nothing else does. Exits 77 (skipped) when Xvfb, openbox, xdotool or
# ImageMagick is missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
SHOTS="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require Xvfb openbox xdotool import convert python3
start_session

cp "$SCENARIO" "$WORK/in.scn"
start_program "$WORK/in.scn"
wait_for_window "Skirmark Mapping System [in]"

# cursor_box: "LEFT TOP RIGHT BOTTOM" of what blinks on the screen within
# 200 pixels of the pointer, from a run of screenshots that holds the cursor
# both shown and hidden.
cursor_box() {
  settle
  local frame
  rm -f "$WORK"/frame-*.ppm
  for frame in $(seq -w 1 40); do
    import -window root -crop "400x400+$((PX - 200))+$((PY - 200))" -depth 8 "ppm:$WORK/frame-$frame.ppm"
    # Enough once two frames differ and a few more have been seen.
    if ((10#$frame >= 6)) && ! cmp -s "$WORK/frame-01.ppm" "$WORK/frame-$frame.ppm"; then break; fi
    sleep 0.1
  done
  python3 - $((PX - 200)) $((PY - 200)) "$WORK"/frame-*.ppm <<'EOF'
import sys
left, top = int(sys.argv[1]), int(sys.argv[2])
del sys.argv[1:3]
frames = []
for name in sys.argv[1:]:
    data = open(name, 'rb').read().split(b'\n', 3)
    frames.append(data[3])
w, h = map(int, open(sys.argv[1], 'rb').read().split(b'\n', 3)[1].split())
first = frames[0]
changed = [i for i in range(0, len(first), 3)
           if any(f[i:i + 3] != first[i:i + 3] for f in frames[1:])]
if changed:
    xs = [(i // 3) % w for i in changed]
    ys = [(i // 3) // w for i in changed]
    print(left + min(xs), top + min(ys), left + max(xs), top + max(ys))
EOF
}
# The box once the pointer has moved a pixel and back: where the cursor
# frames the hex under the pointer.
pointer_box() {
  xdotool mousemove_relative 1 0
  settle
  xdotool mousemove_relative -- -1 0
  cursor_box
}
same_box() {  # BOX BOX: the same to within a pixel on every side
  python3 -c "import sys; a, b = sys.argv[1].split(), sys.argv[2].split(); sys.exit(0 if len(a) == 4 and len(b) == 4 and all(abs(int(p) - int(q)) <= 1 for p, q in zip(a, b)) else 1)" "$1" "$2"
}
holds_pointer() {  # BOX: the pointer stands inside it
  read -r l t r b <<<"$1"
  ((l <= PX && PX <= r && t <= PY && PY <= b))
}
width_of() { read -r l t r b <<<"$1"; echo $((r - l + 1)); }

# The pointer on a hex in the middle of the map.
eval "$(xdotool getactivewindow getwindowgeometry --shell)"
PX=$((X + WIDTH / 2 + 7))
PY=$((Y + HEIGHT / 2 - 11))
xdotool mousemove "$PX" "$PY"
before="$(pointer_box)"
[ -n "$before" ] || fail "no blinking cursor on the screen"
holds_pointer "$before" || fail "the cursor ($before) is not under the pointer ($PX, $PY)"
shot zoom-before

for step in in out; do
  if [ "$step" = in ]; then keys ctrl+plus; else keys ctrl+minus; fi
  zoomed="$(cursor_box)"
  shot "zoomed-$step"
  moved="$(pointer_box)"
  echo "zoom $step: the cursor at $zoomed, after the pointer moved at $moved"
  same_box "$zoomed" "$moved" || fail "after the zoom $step the cursor ($zoomed) is not where the pointer's hex is ($moved)"
  holds_pointer "$zoomed" || fail "after the zoom $step the cursor ($zoomed) is not under the pointer ($PX, $PY)"
  if [ "$step" = in ]; then
    (($(width_of "$zoomed") > $(width_of "$before"))) || fail "zooming in did not make the cursor larger ($before, then $zoomed)"
  fi
done
# In and out again: the hex under the pointer never left its place.
same_box "$before" "$zoomed" || fail "in and out again the cursor stands at $zoomed, not at $before"

keys ctrl+q
wait_until "the program to end" not_running "$APP"
echo "after Ctrl++ and Ctrl+- the hex cursor framed the hex under the pointer, and the map came back to its place"
