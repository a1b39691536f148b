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
SKIRMARK="$1"
SHEET="$2"
SHOTS="${3:-}"
set -uo pipefail
for tool in Xvfb openbox xdotool; do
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
main_active() { [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "Skirmark Mapping System"* ]]; }
wait_for_window() { wait_until "the window '$1'" active_is "$1"; }
has_display() { [ -s "$WORK/display" ]; }
export XDG_STATE_HOME="$WORK/state"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
keys() { xdotool key --delay 40 "$@"; }
settle() { sleep 0.4; }
shot() { [ -n "$SHOTS" ] && import -window root "$SHOTS/$1.png"; }
journals() { find "$XDG_STATE_HOME/skirmark" -name '*.journal' 2>/dev/null | wc -l; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=("$!")
wait_until "the X display" has_display
DISPLAY=":$(head -n1 "$WORK/display")"
export DISPLAY
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=("$!")
if command -v xprop >/dev/null; then wait_until "the window manager" managed; fi

# Starts the program on the sheet (or on nothing) and waits for its window.
start() {
  "$SKIRMARK" "$@" >>"$WORK/program.log" 2>&1 &
  APP=$!
  PIDS+=("$APP")
}
# The five steps: the palette, the elevation tool, five clicks on one hex
# near the map's top-left corner.
five_steps() {
  wait_until "the main window" main_active
  keys alt+b e
  settle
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
  xdotool type --delay 20 "$WORK/$1.map"
  keys Return
  wait_for_window "Save Successful"
  keys Return
  wait_until "the main window" main_active
}

cp "$SHEET" "$WORK/Sheet.map"
cp "$SHEET" "$WORK/Reference.map"

# Without a kill: the five steps, saved as a sheet; the exit question answered No.
start "$WORK/Reference.map"
five_steps
save_sheet reference
quit
[ "$(journals)" -eq 0 ] || fail "a journal was left after the changes were saved"

# With a kill: the same five steps, a second to reach the disk, SIGKILL.
start "$WORK/Sheet.map"
five_steps
sleep 1.2
[ "$(journals)" -eq 1 ] || fail "no journal was written during the changes"
kill -KILL "$APP"
wait_until "the killed program to end" not_running "$APP"
shot killed

# The next start offers the changes back; Yes recovers them.
start
wait_for_window "Recover Changes"
shot offered
keys Return
wait_until "the main window" main_active
shot recovered
[ "$(journals)" -eq 1 ] || fail "the recovered changes have no journal of their own"
save_sheet recovered
cmp -s "$WORK/reference.map" "$WORK/recovered.map" ||
  fail "the recovered sheet differs from the five steps made without a kill"
cmp -s "$SHEET" "$WORK/recovered.map" && fail "nothing was changed"
quit
[ "$(journals)" -eq 0 ] || fail "a journal was left after the recovered changes were saved"
echo "five steps killed with SIGKILL were all recovered at the next start"
