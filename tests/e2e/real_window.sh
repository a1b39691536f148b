#!/usr/bin/env bash
# The program in a real window, driven as a person would with the keyboard:
# on a virtual X display with a window manager, it opens a scenario through
# File > Open Scenario, zooms in, adds an object, saves under a new name with
# Save Scenario As and ends with the desktop's Quit key. The saved file must
# be the scenario opened plus exactly that object, and the settings must
# remember the folder and both files.
#
#   real_window.sh SKIRMARK SCENARIO
#
# Every step waits for what the person would wait for (a window with a given
# title, a file) by polling, with a generous limit, so a slow machine only
# makes the test slower. Exits 77 (skipped) when Xvfb, openbox or xdotool is
# missing.
set -uo pipefail
SKIRMARK="$1"
SCENARIO="$2"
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

# A home of its own: the user's settings are never read or written.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

LIMIT=60  # seconds any one step may take

# wait_until DESCRIPTION COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local what="$1"
  shift
  local deadline=$((SECONDS + LIMIT))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      fail "waited ${LIMIT} s for $what"
    fi
    sleep 0.1
  done
}

fail() {
  echo "FAILED: $*"
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)"
  if command -v import >/dev/null && [ -n "${SCREENSHOT:-}" ]; then
    import -window root "$SCREENSHOT" 2>/dev/null && echo "screen: $SCREENSHOT"
  fi
  echo "--- program output"
  cat "$WORK/program.log" 2>/dev/null
  exit 1
}

active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
# Waits until the window with this title has the keyboard focus.
wait_for_window() { wait_until "the window '$1'" active_is "$1"; }
running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
has_display() { [ -s "$WORK/display" ]; }
# The window manager has taken the root window over.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 30 "$1"; }

# The display: the first free number, told by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
wait_until "the X display" has_display
export DISPLAY=":$(head -n1 "$WORK/display")"
SCREENSHOT="${SKIRMARK_E2E_SCREENSHOT:-}"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
if command -v xprop >/dev/null; then wait_until "the window manager" managed; fi

IN="$WORK/in.scn"
OUT="$WORK/out.scn"
cp "$SCENARIO" "$IN"

"$SKIRMARK" >"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for_window "Skirmark Mapping System"

# File > Open Scenario: the dialog, the path typed, Enter.
keys ctrl+o
wait_for_window "Save Scenario"
typed "$IN"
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
typed "$OUT"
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
